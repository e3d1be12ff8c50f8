# Build-time check that the MySQL grammar's keyword codes agree with the MySQL lexer's
# keyword list (the same check as the MSSQL grammar's).
set(qs_mysql_grammar ${CMAKE_CURRENT_LIST_DIR}/mysql.y)
set(qs_mysql_keywords ${PROJECT_SOURCE_DIR}/src/lexer/mysql/lzlexmysql_keywords.def)
set(qs_mysql_stamp ${CMAKE_CURRENT_BINARY_DIR}/mysql_tokens.checked)
add_custom_command(
  OUTPUT ${qs_mysql_stamp}
  COMMAND ${CMAKE_COMMAND} -DGRAMMAR=${qs_mysql_grammar} -DKEYWORDS=${qs_mysql_keywords}
          -P ${CMAKE_CURRENT_LIST_DIR}/../mssql/check_tokens.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${qs_mysql_stamp}
  DEPENDS ${qs_mysql_grammar} ${qs_mysql_keywords}
          ${CMAKE_CURRENT_LIST_DIR}/../mssql/check_tokens.cmake
  COMMENT "Checking the MySQL grammar's keyword codes"
  VERBATIM)
add_custom_target(qs_mysql_token_check DEPENDS ${qs_mysql_stamp})
add_dependencies(qs_parse qs_mysql_token_check)
