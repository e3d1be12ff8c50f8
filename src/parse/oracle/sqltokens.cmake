# Build-time check that the Oracle SQL grammar's keyword codes agree with the Oracle lexer's
# keyword list (the same check as the MSSQL grammar's).
set(qs_oraclesql_grammar ${CMAKE_CURRENT_LIST_DIR}/oraclesql.y)
set(qs_oraclesql_keywords ${PROJECT_SOURCE_DIR}/src/lexer/oracle/lzlexoracle_keywords.def)
set(qs_oraclesql_stamp ${CMAKE_CURRENT_BINARY_DIR}/oraclesql_tokens.checked)
add_custom_command(
  OUTPUT ${qs_oraclesql_stamp}
  COMMAND ${CMAKE_COMMAND} -DGRAMMAR=${qs_oraclesql_grammar} -DKEYWORDS=${qs_oraclesql_keywords}
          -P ${CMAKE_CURRENT_LIST_DIR}/../mssql/check_tokens.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${qs_oraclesql_stamp}
  DEPENDS ${qs_oraclesql_grammar} ${qs_oraclesql_keywords}
          ${CMAKE_CURRENT_LIST_DIR}/../mssql/check_tokens.cmake
  COMMENT "Checking the Oracle SQL grammar's keyword codes"
  VERBATIM)
add_custom_target(qs_oraclesql_token_check DEPENDS ${qs_oraclesql_stamp})
add_dependencies(qs_parse qs_oraclesql_token_check)
