# Small helpers so that each folder declares its target in one line and new
# source files are picked up without editing CMake.

# Targets of many files parse the common headers once (cmake/precompiled.h), from one header
# built for all of them: a copy per target took a quarter of the build's time and 110 MB each.
function(kiln_precompile target)
  if(NOT TARGET kiln_precompiled)
    file(WRITE ${CMAKE_BINARY_DIR}/kiln_precompiled.cpp "// Only the precompiled header.\n")
    add_library(kiln_precompiled STATIC ${CMAKE_BINARY_DIR}/kiln_precompiled.cpp)
    target_link_libraries(kiln_precompiled PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
    kiln_apply_warnings(kiln_precompiled)
    target_precompile_headers(kiln_precompiled PRIVATE
      "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/precompiled.h>")
  endif()
  target_precompile_headers(${target} REUSE_FROM kiln_precompiled)
endfunction()

function(kiln_apply_warnings target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
      -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wshadow=local)
      if(KILN_UNITY)
        # In a batch every file but the first reads as a header: a test fixture in an anonymous
        # namespace then looks like a header's, and GCC 12 at -O3 sees a vector insertion inlined
        # across files as an overflow (a false positive of its own).
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage -Wno-stringop-overflow)
      endif()
    endif()
    if(KILN_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()

if(KILN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang 14 cannot emit the function-type check for coroutines in templates and inline
    # functions ("Cannot represent a difference across sections").
    add_compile_options(-fno-sanitize=function)
  endif()
endif()
if(KILN_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Coverage counters everywhere, so the fuzz targets see into the libraries they call; except in
  # files with coroutines, which clang 14 cannot instrument ("Cannot represent a difference
  # across sections").
  file(GLOB_RECURSE _kiln_all_sources ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  set(_kiln_ignore "")
  foreach(_kiln_file IN LISTS _kiln_all_sources)
    file(STRINGS ${_kiln_file} _kiln_hits REGEX "co_await|co_return|co_yield|coroutine_handle" LIMIT_COUNT 1)
    if(_kiln_hits)
      string(APPEND _kiln_ignore "src:${_kiln_file}\n")
    endif()
  endforeach()
  # Coverage of the tests' own code guides no fuzzer; leaving it out lets the tests compile in
  # batches (the list names a batch's file, not the files in it).
  string(APPEND _kiln_ignore "src:${PROJECT_SOURCE_DIR}/tests/*\nsrc:${CMAKE_BINARY_DIR}/tests/*\n")
  file(WRITE ${CMAKE_BINARY_DIR}/coverage-ignore.txt "${_kiln_ignore}")
  add_compile_options(-fsanitize=fuzzer-no-link
    -fsanitize-coverage-ignorelist=${CMAKE_BINARY_DIR}/coverage-ignore.txt)
endif()

# kiln_add_subfolders(): add_subdirectory for every direct subfolder that has a CMakeLists.txt,
# so that a new module needs no edit of its parent.
macro(kiln_add_subfolders)
  file(GLOB _kiln_children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_kiln_child IN LISTS _kiln_children)
    if(IS_DIRECTORY ${_kiln_child} AND EXISTS ${_kiln_child}/CMakeLists.txt)
      add_subdirectory(${_kiln_child})
    endif()
  endforeach()
endmacro()

# kiln_library(NAME DIR <folder> [DEPS targets...])
# A static library of every .cpp below <folder>; includes are rooted at src/.
function(kiln_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  foreach(skip IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${skip}")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kiln_apply_warnings(${name})
  kiln_precompile(${name})
endfunction()

# kiln_unit_tests(MODULE DEPS targets...), called from tests/unit/<module>/CMakeLists.txt:
# one test program of every .cpp in that folder, each TEST a CTest case named <module>.*.
function(kiln_unit_tests module)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target unit_${module})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} kiln_test_support GTest::gmock GTest::gtest_main)
  kiln_apply_warnings(${target})
  kiln_precompile(${target})
  # The folders tests read, compiled in (a test's ENVIRONMENT can carry only one variable
  # through test discovery; KILN_SOURCE_DIR stays there for the tests that read it).
  target_compile_definitions(${target} PRIVATE KILN_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KILN_TEST_ASSETS_DIR="${KILN_ASSETS_DIR}" KILN_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  gtest_discover_tests(${target} TEST_PREFIX "${module}." DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "KILN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  add_dependencies(kiln_tests ${target})
endfunction()
