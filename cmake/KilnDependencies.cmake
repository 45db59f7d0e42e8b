# Every library the game links against comes from Debian's packages (tools/debian-packages.txt);
# in the browser, from their Debian sources built by tools/web/deps.sh.
if(EMSCRIPTEN)
  include(cmake/KilnWebDependencies.cmake)
  return()
endif()
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(msgpack REQUIRED CONFIG)  # msgpack-cxx: target msgpackc-cxx
find_package(yaml-cpp REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(PHYSFS REQUIRED IMPORTED_TARGET physfs)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(UNIBREAK REQUIRED IMPORTED_TARGET libunibreak)
pkg_check_modules(MD REQUIRED IMPORTED_TARGET libmd)
add_library(Kiln::Md5 ALIAS PkgConfig::MD)
# SDL's compile flags carry glibc feature macros (-pthread's _REENTRANT; ncurses's through
# fluidsynth), which change nothing in C++ (g++ defines _GNU_SOURCE; threads are in libc) but
# would make the targets above SDL differ from the rest and so unable to share the one
# precompiled header. SDL's link flags stay as they are.
foreach(_kiln_sdl SDL2::SDL2 PkgConfig::SDL2_IMAGE PkgConfig::SDL2_TTF PkgConfig::SDL2_MIXER)
  foreach(_kiln_property INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(_kiln_flags ${_kiln_sdl} ${_kiln_property})
    if(_kiln_flags)
      list(REMOVE_ITEM _kiln_flags -pthread -D_REENTRANT _REENTRANT -D_DEFAULT_SOURCE
        -D_XOPEN_SOURCE=600)
      set_target_properties(${_kiln_sdl} PROPERTIES ${_kiln_property} "${_kiln_flags}")
    endif()
  endforeach()
endforeach()
if(KILN_TESTS)
  find_package(GTest REQUIRED)
endif()
if(KILN_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
