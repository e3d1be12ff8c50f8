# Runs qs-tokens (or qs-format, which takes the same arguments) once and checks it (a ctest
# script):
#   cmake -DEXE=<program> -DDIALECT=<d> -DINPUT=<file> -DEXPECTED_RC=<n>
#         [-DEXPECTED=<file with the expected output>] [-DSTDERR_REGEX=<regex>] -P this file
execute_process(
  COMMAND ${EXE} --dialect ${DIALECT} ${INPUT}
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
get_filename_component(name ${EXE} NAME)
if(NOT rc STREQUAL EXPECTED_RC)
  message(FATAL_ERROR "${name} exited with ${rc}, expected ${EXPECTED_RC}; stderr: ${err}")
endif()
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} want)
  if(NOT out STREQUAL want)
    message(FATAL_ERROR "${name} output differs from ${EXPECTED}:\n${out}")
  endif()
endif()
if(DEFINED STDERR_REGEX AND NOT err MATCHES "${STDERR_REGEX}")
  message(FATAL_ERROR "stderr does not match '${STDERR_REGEX}': ${err}")
endif()
