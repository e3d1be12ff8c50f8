# Build-time check that the PL/SQL grammar's keyword codes are the Oracle lexer's.
set(qs_plsql_grammar ${CMAKE_CURRENT_LIST_DIR}/plsql.y)
set(qs_plsql_keywords ${PROJECT_SOURCE_DIR}/src/lexer/oracle/lzlexoracle_keywords.def)
set(qs_plsql_stamp ${CMAKE_CURRENT_BINARY_DIR}/plsql_tokens.checked)
add_custom_command(
  OUTPUT ${qs_plsql_stamp}
  COMMAND ${CMAKE_COMMAND} -DGRAMMAR=${qs_plsql_grammar} -DKEYWORDS=${qs_plsql_keywords}
          -P ${CMAKE_CURRENT_LIST_DIR}/check_tokens.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${qs_plsql_stamp}
  DEPENDS ${qs_plsql_grammar} ${qs_plsql_keywords} ${CMAKE_CURRENT_LIST_DIR}/check_tokens.cmake
  COMMENT "Checking the PL/SQL grammar's keyword codes"
  VERBATIM)
add_custom_target(qs_plsql_token_check DEPENDS ${qs_plsql_stamp})
add_dependencies(qs_parse qs_plsql_token_check)
