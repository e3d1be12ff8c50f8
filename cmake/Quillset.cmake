# Each area of src/ is an object library, so a test links only the areas it needs;
# quillset_core gathers every area into the one static library the application links.
set(QS_AREAS "" CACHE INTERNAL "")

function(qs_area name)
  cmake_parse_arguments(A "" "" "DIRS;FILES;EXCLUDE;LIBS" ${ARGN})
  set(srcs "")
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  foreach(f ${A_FILES})
    list(APPEND srcs ${PROJECT_SOURCE_DIR}/src/${f})
  endforeach()
  foreach(x ${A_EXCLUDE})
    list(REMOVE_ITEM srcs ${PROJECT_SOURCE_DIR}/src/${x})
  endforeach()
  if(NOT srcs)
    return()  # an area whose folder is still empty
  endif()
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
  set(QS_AREAS ${QS_AREAS} ${name} CACHE INTERNAL "")
endfunction()

# qs_test(name AREAS a b ...): one test executable from tests/<name>/*.cpp.
function(qs_test name)
  cmake_parse_arguments(T "" "" "AREAS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE ${T_AREAS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE
    QS_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

# qs_program_allocator(target): a program (not the library) allocates through jemalloc where it is
# installed, with the options in src/programs/allocator_options.cpp. The sanitized builds keep the
# system allocator, which the sanitizers replace.
option(QS_JEMALLOC "Link the programs with jemalloc where it is installed" ON)
function(qs_program_allocator target)
  if(QS_SANITIZE OR NOT QS_JEMALLOC)
    return()
  endif()
  find_library(QS_JEMALLOC_LIBRARY NAMES jemalloc)
  if(NOT QS_JEMALLOC_LIBRARY)
    message(STATUS "jemalloc not found: ${target} uses the system allocator")
    return()
  endif()
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/programs/allocator_options.cpp)
  target_link_libraries(${target} PRIVATE ${QS_JEMALLOC_LIBRARY})
endfunction()
