# Runs the command given after "--" and checks its exit code (a ctest script):
#   cmake -DEXPECTED_RC=<n> -P this file -- <command> [<argument>...]
# The command's output passes through untouched for the test's PASS_REGULAR_EXPRESSION, which
# makes ctest ignore exit codes; such a test also sets FAIL_REGULAR_EXPRESSION to
# "unexpected exit code" so that a wrong one still fails it.
set(cmd)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND cmd "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()
if(NOT cmd OR NOT DEFINED EXPECTED_RC)
  message(FATAL_ERROR "usage: cmake -DEXPECTED_RC=<n> -P expect_exit_code.cmake -- <command>")
endif()
execute_process(COMMAND ${cmd} RESULT_VARIABLE rc)
if(NOT rc STREQUAL EXPECTED_RC)
  message(FATAL_ERROR "unexpected exit code ${rc}, expected ${EXPECTED_RC}")
endif()
