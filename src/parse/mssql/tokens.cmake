# Build-time check that the grammar's keyword codes agree with the MSSQL lexer's keyword list.
set(qs_mssql_grammar ${CMAKE_CURRENT_LIST_DIR}/mssql.y)
set(qs_mssql_keywords ${PROJECT_SOURCE_DIR}/src/lexer/mssql/lzlexmssql_keywords.def)
set(qs_mssql_stamp ${CMAKE_CURRENT_BINARY_DIR}/mssql_tokens.checked)
add_custom_command(
  OUTPUT ${qs_mssql_stamp}
  COMMAND ${CMAKE_COMMAND} -DGRAMMAR=${qs_mssql_grammar} -DKEYWORDS=${qs_mssql_keywords}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_tokens.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${qs_mssql_stamp}
  DEPENDS ${qs_mssql_grammar} ${qs_mssql_keywords} ${CMAKE_CURRENT_LIST_DIR}/check_tokens.cmake
  COMMENT "Checking the MSSQL grammar's keyword codes"
  VERBATIM)
add_custom_target(qs_mssql_token_check DEPENDS ${qs_mssql_stamp})
add_dependencies(qs_parse qs_mssql_token_check)
