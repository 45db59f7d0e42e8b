# The browser build's libraries: the ones tools/web/deps.sh built with emcc into KILN_WEB_DEPS,
# and Debian's header-only libraries, under the target names the native build uses so that no
# folder's CMakeLists.txt tells the two apart.
set(KILN_WEB_DEPS "${PROJECT_SOURCE_DIR}/build-web/deps" CACHE PATH "Prefix of the libraries built for the browser")

# Only the header-only libraries' own folders from /usr/include: the rest of it is the host's C
# library, which must not stand in for emscripten's.
set(_kiln_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${_kiln_headers})
foreach(_kiln_entry fmt spdlog nlohmann msgpack msgpack.hpp)
  file(CREATE_LINK /usr/include/${_kiln_entry} ${_kiln_headers}/${_kiln_entry} SYMBOLIC)
endforeach()

function(kiln_web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES;LINK" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(_kiln_libs "")
  foreach(_kiln_lib IN LISTS ARG_LIBS)
    list(APPEND _kiln_libs ${KILN_WEB_DEPS}/lib/lib${_kiln_lib}.a)
  endforeach()
  target_link_libraries(${target} INTERFACE ${_kiln_libs} ${ARG_LINK})
  target_include_directories(${target} SYSTEM INTERFACE ${ARG_INCLUDES})
  target_compile_definitions(${target} INTERFACE ${ARG_DEFINES})
endfunction()

kiln_web_library(fmt::fmt INCLUDES ${_kiln_headers} DEFINES FMT_HEADER_ONLY)
kiln_web_library(spdlog::spdlog INCLUDES ${_kiln_headers} LINK fmt::fmt)
kiln_web_library(nlohmann_json::nlohmann_json INCLUDES ${_kiln_headers})
kiln_web_library(msgpackc-cxx INCLUDES ${_kiln_headers}
  DEFINES MSGPACK_NO_BOOST MSGPACK_DEFAULT_API_VERSION=3)
kiln_web_library(Threads::Threads)
# Coroutines under the names of the C++20 header, from the toolchain's experimental one.
kiln_web_library(Kiln::WebCompat INCLUDES ${PROJECT_SOURCE_DIR}/cmake/web/include)
kiln_web_library(SQLite::SQLite3 LIBS sqlite3 INCLUDES ${KILN_WEB_DEPS}/include)
kiln_web_library(ZLIB::ZLIB LIBS z INCLUDES ${KILN_WEB_DEPS}/include)
kiln_web_library(Kiln::Md5 LIBS md INCLUDES ${KILN_WEB_DEPS}/include)
kiln_web_library(PkgConfig::PHYSFS LIBS physfs INCLUDES ${KILN_WEB_DEPS}/include)
kiln_web_library(PkgConfig::UNIBREAK LIBS unibreak INCLUDES ${KILN_WEB_DEPS}/include)
kiln_web_library(SDL2::SDL2 LIBS SDL2 INCLUDES ${KILN_WEB_DEPS}/include/SDL2)
kiln_web_library(PkgConfig::SDL2_IMAGE LIBS SDL2_image LINK SDL2::SDL2)
kiln_web_library(PkgConfig::SDL2_TTF LIBS SDL2_ttf freetype LINK SDL2::SDL2)
kiln_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer LINK SDL2::SDL2)
link_libraries(Kiln::WebCompat)
# A coroutine hands over to the next one with a tail call (clang's symmetric transfer), which
# WebAssembly has only with its tail-call feature; every browser the page targets has it.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)
