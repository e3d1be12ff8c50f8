# Build-time check that the MS Access grammar's keyword codes agree with the MS Access
# lexer's keyword list (the same check as the MSSQL grammar's).
set(qs_msaccess_grammar ${CMAKE_CURRENT_LIST_DIR}/msaccess.y)
set(qs_msaccess_keywords ${PROJECT_SOURCE_DIR}/src/lexer/msaccess/lzlexmsaccess_keywords.def)
set(qs_msaccess_stamp ${CMAKE_CURRENT_BINARY_DIR}/msaccess_tokens.checked)
add_custom_command(
  OUTPUT ${qs_msaccess_stamp}
  COMMAND ${CMAKE_COMMAND} -DGRAMMAR=${qs_msaccess_grammar} -DKEYWORDS=${qs_msaccess_keywords}
          -P ${CMAKE_CURRENT_LIST_DIR}/../mssql/check_tokens.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${qs_msaccess_stamp}
  DEPENDS ${qs_msaccess_grammar} ${qs_msaccess_keywords}
          ${CMAKE_CURRENT_LIST_DIR}/../mssql/check_tokens.cmake
  COMMENT "Checking the MS Access grammar's keyword codes"
  VERBATIM)
add_custom_target(qs_msaccess_token_check DEPENDS ${qs_msaccess_stamp})
add_dependencies(qs_parse qs_msaccess_token_check)
