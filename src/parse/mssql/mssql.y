/* The Transact-SQL grammar: a batch of statements, each reported while the parse runs.
   Rules keep the numbering of the parse tables (bison's own $accept rule comes first, so
   grammar rule r is bison rule r + 1). Sections follow the statement kinds; each opens with
   the syntax it covers. */

%code top {
#include <cstdlib>
#include <string>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/mssql/lzparsemssql.h"
#include "parse/mssql/mssqlsqlstatement.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"
}

%code {
namespace {
// The token list of a node: the keywords an action keeps with it.
inline void Keep(qs::TLz_Node* Node, qs::TSourceToken* Token) {
  if (Node && Token) Node->Tokens->Add(Token);
}
template <class T>
T* As(qs::TLz_Node* Node) {
  return static_cast<T*>(Node);
}
inline qs::TLz_SelectStmt* Sel(qs::TLz_Node* Node) { return static_cast<qs::TLz_SelectStmt*>(Node); }
inline qs::TLzCustomExpression* Ex(qs::TLz_Node* Node) {
  return static_cast<qs::TLzCustomExpression*>(Node);
}
}  // namespace
}

%define api.parser.class {TLzParserMssqlSql}
%define api.value.type {mssqlYYSType}
%define lr.default-reduction consistent

/* Keywords and system variables: the codes of the MSSQL lexer's keyword list
   (src/lexer/mssql/lzlexmssql_keywords.def); the build checks that they agree. */
%token <Token> ABSOLUTE 904 ACCOUNT 496 ACTION 831 ADD 383 AFTER 499 ALL 384 ALTER 385
%token <Token> AND 386 ANY 387 ARRAY 278 AS 388 ASC 389 AT 282 AVG 284 BACKUP 508 BEFORE 510
%token <Token> BEGIN 286 BETWEEN 391 BFILE 511 BIT 891 BITMAP 512 BLOB 513 BLOCK 514
%token <Token> BOOLEAN 289 BOTH 849 BREAK 886 BULK 290 BY 392 BYTE 836 CASCADE 518 CASE 291
%token <Token> CAST 519 CHAR 393 CHARACTER 523 CHECK 394 CHECKPOINT 525 CLOB 529 CLOSE 293
%token <Token> CLUSTERED 917 COLLATE 837 COLLECT 824 COLUMN 396 COMMENT 397 COMMIT 535
%token <Token> COMMITTED 852 COMPUTE 541 CONCAT 895 CONNECT 399 CONSTANT 296 CONSTRAINT 543
%token <Token> CONSTRAINTS 544 CONTINUE 546 CONVERT 548 COST 549 COUNT 550 CREATE 400
%token <Token> CROSS 822 CUBE 923 CURRENT 401 CURSOR 299 CYCLE 555 DATABASE 300 DATE 402
%token <Token> DAY 842 DBCC 919 DEALLOCATE 560 DEC 562 DECIMAL 403 DECLARE 305 DECODE 857
%token <Token> DEFAULT 404 DEFERRABLE 563 DEFERRED 564 DELETE 405 DESC 406 DISABLE 568
%token <Token> DISTINCT 407 DOUBLE 573 DROP 408 DUMP 574 DYNAMIC 909 EACH 575 ELSE 409
%token <Token> ENABLE 576 ENCRYPTION 880 END 312 ESCAPE 578 EXCEPT 958 EXCEPTION 314
%token <Token> EXEC 887 EXECUTE 585 EXISTS 411 EXIT 315 EXPAND 927 EXPLAIN 866 EXTRACT 847
%token <Token> FAST 592 FAST_FORWARD 910 FETCH 317 FILE 412 FIRST 858 FLOAT 413 FOR 414
%token <Token> FORALL 859 FORCE 596 FOREIGN 597 FORMAT 892 FORWARD_ONLY 906 FOUND 874
%token <Token> FROM 415 FULL 823 FUNCTION 319 GLOBAL 600 GO 885 GOTO 321 GRANT 416 GROUP 417
%token <Token> HASH 604 HAVING 418 HOUR 841 IDENTITY 893 IF 322 IMMEDIATE 420 IN 421
%token <Token> INDEX 423 INNER 827 INSENSITIVE 901 INSERT 425 INSTEAD 616 INT 617
%token <Token> INTEGER 426 INTERSECT 427 INTERVAL 845 INTO 428 IS 429 ISOLATION 619 JOIN 821
%token <Token> KEEP 621 KEEPFIXED 926 KEY 622 KEYSET 908 LAST 856 LEADING 850 LEFT 825
%token <Token> LEVEL 430 LIKE 431 LOB 630 LOCAL 631 LOCATOR 869 LOCK 432 LOG 632 LONG 433
%token <Token> LOOP 327 MARK 905 MATCH 828 MAX 328 MAXDOP 924 MERGE 870 MIN 329 MINUS 435
%token <Token> MINUTE 840 MONTH 843 NATIONAL 656 NATURAL 331 NCHAR 657 NCLOB 659 NEXT 662
%token <Token> NO 830 NOCHECK 916 NONCLUSTERED 918 NOT 442 NOWAIT 443 NULL 444 NULLS 445
%token <Token> NUMBER 446 NUMERIC 686 NVARCHAR 888 NVARCHAR2 687 OBJECT 688 OF 447 ON 449
%token <Token> ONLY 695 OPEN 336 OPTIMISTIC 913 OPTION 451 OR 452 ORDER 453 OUT 338
%token <Token> OUTER 875 OUTPUT 879 PARTIAL 829 PERCENT 714 PLAN 716 PRECISION 719
%token <Token> PRIMARY 721 PRINT 884 PRIOR 455 PROC 894 PROCEDURE 346 PUBLIC 457 RAISE 863
%token <Token> RAISERROR 877 RAW 458 READ 729 READ_ONLY 911 REAL 348 RECOMPILE 881 REF 350
%token <Token> REFERENCES 734 RELATIVE 903 REMOTE 921 REPLACE 737 REPLICATION 882
%token <Token> RESTORE 920 RESTRICT 832 RETURN 353 RETURNING 742 RETURNS 883 REVOKE 461
%token <Token> RIGHT 826 ROBUST 925 ROLE 744 ROLLBACK 494 ROLLUP 922 ROWGUIDCOL 915 RULE 747
%token <Token> SAVE 890 SCHEMA 357 SCROLL 902 SCROLL_LOCKS 912 SECOND 839 SELECT 467
%token <Token> SEQUENCE 758 SET 469 SMALLINT 472 SOME 767 SQL 361 STATIC 907 STATISTICS 775
%token <Token> STDEV 896 STDEVP 897 STORE 778 SUBTYPE 366 SUM 367 TABLE 477 TEMP 819
%token <Token> TEMPORARY 787 TEXTIMAGE_ON 900 THEN 478 TIES 865 TIME 790 TIMESTAMP 791
%token <Token> TO 479 TOP 855 TRAILING 851 TRAN 889 TRANSACTION 795 TRIGGER 480 TRIM 848
%token <Token> TRUNCATE 798 TYPE 373 TYPE_WARNING 914 UNION 482 UNIQUE 483 UPDATE 484
%token <Token> USAGE 811 USE 374 USER 485 USING 812 VALUE 814 VALUES 487 VAR 898 VARCHAR 488
%token <Token> VARCHAR2 489 VARP 899 VARYING 816 VIEW 490 VIEWS 376 WAIT 820 WAITFOR 878
%token <Token> WHEN 377 WHERE 492 WHILE 378 WITH 493 WITHOUT 817 WORK 379 WRITE 380 YEAR 844
%token <Token> ZONE 838
%token <Token> SV_connections 968 SV_cpu_busy 969 SV_cursor_rows 970 SV_datefirst 971
%token <Token> SV_dbts 972 SV_error 973 SV_fetch_status 974 SV_identity 1000 SV_idle 975
%token <Token> SV_io_busy 976 SV_langid 977 SV_language 978 SV_lock_timeout 979
%token <Token> SV_max_connections 980 SV_max_precision 981 SV_nestlevel 982 SV_options 983
%token <Token> SV_pack_received 984 SV_pack_sent 985 SV_packet_errors 986 SV_procid 987
%token <Token> SV_remserver 988 SV_rowcount 989 SV_servername 990 SV_servicename 991
%token <Token> SV_spid 992 SV_textsize 993 SV_timeticks 994 SV_total_errors 995
%token <Token> SV_total_read 996 SV_total_write 997 SV_trancount 998 SV_version 999

/* Token classes shared by every lexer. */
%token <Token> tkFloat 261 tkString 262 tkInteger 263 tkIdentifier 264 tkOperator 265
%token <Token> tkRange 268 tkSqlVar 274 tkLabel 275
/* A code no MSSQL token carries: it leads the WITH statement, which no input reaches. */
%token <Token> WITH_LEAD 298
/* A WITH followed by CHECK OPTION reaches the grammar with this code (the reader looks two
   tokens ahead). After a table name, WITH "(" opens table hints while WITH CHECK OPTION ends
   the query of a view; one token of lookahead cannot tell them apart. */
%token <Token> CHECK_OPTION_WITH 297
/* The repeat count on a GO line reaches the grammar with this code (MarkGoLines): an integer
   on the line after GO begins the next batch. */
%token <Token> GO_COUNT 295
%token <Token> '%' '(' ')' '*' '+' ',' '-' '.' '/' ';' '<' '=' '>' '[' ']' '^' '{' '}'

/* Operator precedence, loosest first. VALUES after a table name starts the values of an
   INSERT rather than an alias. The postfix operators bind loosest of all operators, so
   that an operator followed by something that can start an operand is read as binary. */
%precedence VALUES
%precedence POSTFIX
%left UNION INTERSECT MINUS
%left AND OR
%right NOT
%right '='
%nonassoc '<' '>'
%nonassoc LIKE
%precedence ESCAPE
%nonassoc CONCAT COLLATE
%precedence BETWEEN IN
%left tkOperator
%precedence IS
%left '+' '-'
%left '*' '/' '%'
%left '^'
%precedence AT
%precedence UMINUS

/* Statements follow one another without a separator and many keywords may also be names,
   so the grammar is ambiguous; shifting settles every one of these conflicts. */
%expect 418

%type <Node> declare_var parameter_declaration opt_parameter_option
%type <Node> paren_select full_select select_term select_core opt_distinct_clause
%type <Node> opt_top_clause target_item compute_clause opt_for_clause for_clause
%type <Node> opt_query_hint_clause sort_item expr bound_expr target_expr in_operand
%type <Node> row_comparison primary_expr func_name literal case_expression opt_case_input
%type <Node> when_clause func_call builtin_func_call opt_extract_args insert_source set_item
%type <Node> opt_returning_clause table_element column_definition alter_column_action
%type <Node> add_columns_action add_constraints_action drop_items_action qualified_name
%type <Node> dotted_name from_item table_source_name table_reference join_expression
%type <Node> join_condition table_alias column_alias column_constraint table_constraint
%type <Node> column_constraint_body constraint_deferral table_constraint_body

%type <HolderNode> fetch_orientation opt_fetch_into module_name exec_arg exec_arg_value
%type <HolderNode> opt_transaction_mark opt_routine_with_option opt_for_replication
%type <HolderNode> table_return_type opt_trigger_encryption trigger_time
%type <HolderNode> opt_trigger_with_option opt_not_for_replication opt_into_clause
%type <HolderNode> opt_from_clause opt_where_clause opt_group_by_clause group_by_summary
%type <HolderNode> opt_having_clause order_by_clause opt_nulls_position compute_aggregate
%type <HolderNode> opt_lock_wait query_hint quantifier opt_else_clause opt_temporary_kind
%type <HolderNode> opt_storage_location opt_text_image_location paren_column_list
%type <HolderNode> opt_paren_column_list opt_collation opt_null_spec drop_item
%type <HolderNode> constraint_check_action trigger_state_action opt_index_kind index_column
%type <HolderNode> opt_index_options character_type_word join_kind opt_outer_word
%type <HolderNode> match_option referential_actions on_delete_clause on_update_clause
%type <HolderNode> referential_action

%type <List> statement_list opt_exec_arg_list exec_arg_list exec_string_list update_test_list
%type <List> declare_var_list parameter_list trigger_event_list target_list sort_item_list
%type <List> compute_aggregate_list qualified_name_list query_hint_list in_value_list type_list
%type <List> row_expr_list expr_sequence expr_list when_list set_item_list table_element_list
%type <List> column_constraint_list column_name_list column_definition_list
%type <List> table_constraint_list drop_item_list index_column_list name_part_list
%type <List> from_item_list dotted_alias name_or_var_list name_or_var_sequence opt_array_bounds

%type <Token> opt_cursor_scroll opt_cursor_kind opt_cursor_lock opt_type_warning var_or_string
%type <Token> opt_exec_arg_option opt_as create_or_alter procedure_word output_word
%type <Token> trigger_event opt_set_all opt_sort_direction comparison_op
%type <Token> operator_char datetime_field_word opt_transaction_name identifier local_name
%type <Token> alias_word type_word constraint_name integer_literal string_literal
%type <Token> float_literal unreserved_keyword identifier_keyword name_keyword
%type <Token> function_keyword alias_keyword system_variable join_hint
%type <Token> opt_clustering

%type <TypeName> data_type data_type_body named_type numeric_type character_type
%type <TypeName> datetime_type long_type large_object_type

%type <Node> top_statement statement procedure_definition function_definition
%type <Node> trigger_definition go_statement select_statement insert_statement
%type <Node> update_statement delete_statement create_table_statement create_index_statement
%type <Node> create_view_statement create_typed_table_statement alter_table_statement
%type <Node> commit_statement rollback_statement save_transaction_statement block_statement
%type <Node> if_statement return_statement print_statement use_statement declare_statement
%type <Node> with_statement break_statement continue_statement while_statement open_statement
%type <Node> close_statement deallocate_statement execute_statement set_statement
%type <Node> drop_or_truncate_statement begin_transaction_statement kept_statement
%type <Node> label_statement fetch_statement

%start sql_batch

%%

/* ---------------------------------------------------------------------------------------
   Batch and statements
     sql_batch : statement [ [';'] statement ]... [';']
   Every statement is wrapped and reported as soon as it is recognised; each top-level one
   is also kept in StatementNodes and handed to OnStatementParsed. */

sql_batch
    : top_statement_list                       /* 1 */
    | top_statement_list ';'                   /* 2 */
    ;

top_statement_list
    : top_statement_list top_statement         /* 3 */ { CompleteTopLevel($2); }
    | top_statement_list ';' top_statement     /* 4 */ { CompleteTopLevel($3); }
    | top_statement                            /* 5 */ { CompleteTopLevel($1); }
    ;

top_statement
    : statement                                /* 6 */
    | procedure_definition                     /* 7 */ { $$ = Wrap($1, sstMssqlCreateProcedure); }
    | function_definition                      /* 8 */ { $$ = Wrap($1, sstMssqlCreateFunction); }
    | trigger_definition                       /* 9 */ { $$ = Wrap($1, sstMssqlCreateTrigger); }
    | go_statement                             /* 10 */ { $$ = Wrap($1, sstMssqlGo); }
    ;

statement
    : select_statement                         /* 11 */ { $$ = Wrap($1, sstSelect); }
    | insert_statement                         /* 12 */ { $$ = Wrap($1, sstInsert); }
    | update_statement                         /* 13 */ { $$ = Wrap($1, sstUpdate); }
    | delete_statement                         /* 14 */ { $$ = Wrap($1, sstDelete); }
    | create_table_statement                   /* 15 */ { $$ = Wrap($1, sstCreateTable); }
    | create_index_statement                   /* 16 */ { $$ = Wrap($1, sstCreateIndex); }
    | create_view_statement                    /* 17 */ { $$ = Wrap($1, sstCreateView); }
    | create_typed_table_statement             /* 18 */ { $$ = Wrap($1, sstCreateTable); }
    | alter_table_statement                    /* 19 */ { $$ = Wrap($1, sstAlterTable); }
    | commit_statement                         /* 20 */ { $$ = Wrap($1, sstCommit); }
    | rollback_statement                       /* 21 */ { $$ = Wrap($1, sstRollback); }
    | save_transaction_statement               /* 22 */ { $$ = Wrap($1, sstMssqlSaveTrans); }
    | block_statement                          /* 23 */ { $$ = Wrap($1, sstMssqlBlock); }
    | if_statement                             /* 24 */ { $$ = Wrap($1, sstMssqlIf); }
    | return_statement                         /* 25 */ { $$ = Wrap($1, sstMssqlReturn); }
    | print_statement                          /* 26 */ { $$ = Wrap($1, sstMssqlPrint); }
    | use_statement                            /* 27 */ { $$ = Wrap($1, sstMssqlUse); }
    | declare_statement                        /* 28 */ { $$ = Wrap($1, sstMssqlDeclare); }
    | with_statement                           /* 29 */ { $$ = Wrap($1, sstMssqlWithas); }
    | break_statement                          /* 30 */ { $$ = Wrap($1, sstMssqlBreak); }
    | continue_statement                       /* 31 */ { $$ = Wrap($1, sstMssqlContinue); }
    | while_statement                          /* 32 */ { $$ = Wrap($1, sstMssqlIf); }
    | open_statement                           /* 33 */ { $$ = Wrap($1, sstMssqlOpen); }
    | close_statement                          /* 34 */ { $$ = Wrap($1, sstMssqlClose); }
    | deallocate_statement                     /* 35 */ { $$ = Wrap($1, sstMssqlDeallocate); }
    | execute_statement                        /* 36 */ { $$ = Wrap($1, sstMssqlExec); }
    | set_statement                            /* 37 */ { $$ = Wrap($1, sstMssqlSet); }
    | drop_or_truncate_statement               /* 38 */ { $$ = Wrap($1, sstDropStmt); }
    | begin_transaction_statement              /* 39 */ { $$ = Wrap($1, sstBeginTranStmt); }
    | kept_statement                           /* 40 */ { $$ = Wrap($1, sstUnknown); }
    | label_statement                          /* 41 */ { $$ = Wrap($1, sstMssqlLabel); }
    | fetch_statement                          /* 42 */ { $$ = Wrap($1, sstMssqlFetch); }
    | error                                    /* 43 */ { $$ = ErrorStatement(); }
    ;

/* WITH name AS ( query ): led by a terminal no token carries, so a statement that starts
   with WITH is an error statement. */
with_statement
    : WITH_LEAD expr AS paren_select
        { auto* w = CreateNode<_TMssqlWithas>(); w->CteNode = $2; w->QueryNode = $4;
          Keep(w, $1); Keep(w, $3); $$ = w; }
    ;

/* ---------------------------------------------------------------------------------------
   Blocks, RETURN, BREAK, CONTINUE
     BEGIN statement... END | RETURN [expr] | BREAK | CONTINUE */

block_statement
    : BEGIN statement_list END
        { auto* b = CreateNode<_TMssqlBlock>(); b->Statements = $2; Keep(b, $1); Keep(b, $3);
          $$ = b; }
    ;

statement_list
    : statement                   { $$ = MakeList($1, false); }
    | statement_list statement    { $$ = AppendToList($1, $2, false); }
    ;

return_statement
    : RETURN          { auto* r = CreateNode<_TMssqlReturn>(); Keep(r, $1); $$ = r; }
    | RETURN expr     { auto* r = CreateNode<_TMssqlReturn>(); r->ReturnExpr = $2; Keep(r, $1); $$ = r; }
    ;

continue_statement
    : CONTINUE        { $$ = DummyStmt(nkMssqlContinue); Keep($$, $1); }
    ;

break_statement
    : BREAK           { $$ = DummyStmt(nkMssqlBreak); Keep($$, $1); }
    ;

/* ---------------------------------------------------------------------------------------
   Cursors
     FETCH [orientation] [GLOBAL] cursor [INTO @v, ...]
     OPEN | CLOSE | DEALLOCATE [GLOBAL] cursor
     DECLARE cursor [INSENSITIVE | SCROLL] CURSOR [options] FOR select
     SET @v = CURSOR [scroll] [kind] [lock] [TYPE_WARNING] FOR select */

fetch_statement
    : FETCH fetch_orientation local_name opt_fetch_into
        { $$ = NewFetch($1, $2, nullptr, $3, $4, false); }
    | FETCH fetch_orientation tkSqlVar opt_fetch_into
        { $$ = NewFetch($1, $2, nullptr, $3, $4, true); }
    | FETCH fetch_orientation GLOBAL local_name opt_fetch_into
        { $$ = NewFetch($1, $2, $3, $4, $5, false); }
    | FETCH local_name opt_fetch_into
        { $$ = NewFetch($1, nullptr, nullptr, $2, $3, false); }
    | FETCH tkSqlVar opt_fetch_into
        { $$ = NewFetch($1, nullptr, nullptr, $2, $3, true); }
    | FETCH GLOBAL local_name opt_fetch_into
        { $$ = NewFetch($1, nullptr, $2, $3, $4, false); }
    ;

fetch_orientation
    : NEXT FROM       { $$ = Holder(); $$->IntSlot1 = 1; Keep($$, $1); Keep($$, $2); }
    | PRIOR FROM      { $$ = Holder(); $$->IntSlot1 = 2; Keep($$, $1); Keep($$, $2); }
    | FIRST FROM      { $$ = Holder(); $$->IntSlot1 = 3; Keep($$, $1); Keep($$, $2); }
    | LAST FROM       { $$ = Holder(); $$->IntSlot1 = 4; Keep($$, $1); Keep($$, $2); }
    | FROM            { $$ = Holder(); $$->IntSlot1 = 5; Keep($$, $1); }
    | ABSOLUTE integer_literal FROM
        { $$ = Holder(); $$->IntSlot1 = 6; $$->TokenSlot1 = $2; Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | ABSOLUTE tkSqlVar FROM
        { $$ = Holder(); $$->IntSlot1 = 6; $$->TokenSlot1 = $2; Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | RELATIVE integer_literal FROM
        { $$ = Holder(); $$->IntSlot1 = 7; $$->TokenSlot1 = $2; Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | RELATIVE tkSqlVar FROM
        { $$ = Holder(); $$->IntSlot1 = 7; $$->TokenSlot1 = $2; Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    ;

opt_fetch_into
    : INTO name_or_var_list   { $$ = Holder(); $$->Items = $2; Keep($$, $1); }
    | %empty                  { $$ = nullptr; }
    ;

open_statement
    : OPEN local_name         { $$ = CursorStmt(nkMssqlOpen, $1, nullptr, $2); }
    | OPEN tkSqlVar           { $$ = CursorStmt(nkMssqlOpen, $1, nullptr, $2); }
    | OPEN GLOBAL local_name  { $$ = CursorStmt(nkMssqlOpen, $1, $2, $3); }
    ;

close_statement
    : CLOSE local_name        { $$ = CursorStmt(nkMssqlClose, $1, nullptr, $2); }
    | CLOSE tkSqlVar          { $$ = CursorStmt(nkMssqlClose, $1, nullptr, $2); }
    | CLOSE GLOBAL local_name { $$ = CursorStmt(nkMssqlClose, $1, $2, $3); }
    ;

deallocate_statement
    : DEALLOCATE local_name         { $$ = CursorStmt(nkMssqlDeallocate, $1, nullptr, $2); }
    | DEALLOCATE GLOBAL local_name  { $$ = CursorStmt(nkMssqlDeallocate, $1, $2, $3); }
    | DEALLOCATE tkSqlVar
        { $$ = CursorStmt(nkMssqlDeallocate, $1, nullptr, $2); Keep($$, $2); }
    | DEALLOCATE GLOBAL tkSqlVar
        { $$ = CursorStmt(nkMssqlDeallocate, $1, $2, $3); Keep($$, $3); }
    ;

declare_statement
    : DECLARE local_name CURSOR FOR select_statement
        { $$ = NewCursorDeclare($1, $2, nullptr, $3, nullptr, $4, $5); }
    | DECLARE local_name INSENSITIVE CURSOR FOR select_statement
        { $$ = NewCursorDeclare($1, $2, $3, $4, nullptr, $5, $6); }
    | DECLARE local_name SCROLL CURSOR FOR select_statement
        { $$ = NewCursorDeclare($1, $2, $3, $4, nullptr, $5, $6); }
    | DECLARE local_name CURSOR name_or_var_sequence FOR select_statement
        { $$ = NewCursorDeclare($1, $2, nullptr, $3, $4, $5, $6); }
    | DECLARE declare_var_list
        { auto* d = CreateNode<_TMssqlDeclare>(); d->Variables = $2; d->DeclareKind = 1;
          Keep(d, $1); $$ = d; }
    ;

set_statement
    : SET tkSqlVar '=' CURSOR opt_cursor_scroll opt_cursor_kind opt_cursor_lock
      opt_type_warning FOR select_statement
        { auto* s = CreateNode<_TMssqlSet>(); s->SetToken = $1; s->VarToken = $2;
          s->EqualToken = $3; s->CursorKeyword = $4;
          s->CursorOptions = {$5, $6, $7, $8}; s->ForToken = $9; s->CursorQuery = $10; $$ = s; }
    | SET tkSqlVar '=' expr
        { auto* s = CreateNode<_TMssqlSet>(); s->SetToken = $1; s->VarToken = $2;
          s->EqualToken = $3; s->ValueExpr = $4; $$ = s; }
    | SET identifier
        { auto* s = CreateNode<_TMssqlSet>(); CollectRawTokens(s, $2);
          s->Tokens->Insert(0, $1); $$ = s; }
    ;

opt_cursor_scroll
    : FORWARD_ONLY | SCROLL
    | %empty          { $$ = nullptr; }
    ;

opt_cursor_kind
    : STATIC | KEYSET | DYNAMIC | FAST_FORWARD
    | %empty          { $$ = nullptr; }
    ;

opt_cursor_lock
    : READ_ONLY | SCROLL_LOCKS | OPTIMISTIC
    | %empty          { $$ = nullptr; }
    ;

opt_type_warning
    : TYPE_WARNING
    | %empty          { $$ = nullptr; }
    ;

/* ---------------------------------------------------------------------------------------
   EXECUTE
     EXEC[UTE] [@status =] module [argument, ...] [WITH RECOMPILE]
     EXEC[UTE] ( string_or_variable [+ ...] ) */

execute_statement
    : EXECUTE module_name opt_exec_arg_list
        { $$ = NewExecute($1, nullptr, nullptr, $2, $3, nullptr, nullptr); }
    | EXEC module_name opt_exec_arg_list
        { $$ = NewExecute($1, nullptr, nullptr, $2, $3, nullptr, nullptr); }
    | EXECUTE tkSqlVar '=' module_name opt_exec_arg_list
        { $$ = NewExecute($1, $2, $3, $4, $5, nullptr, nullptr); }
    | EXEC tkSqlVar '=' module_name opt_exec_arg_list
        { $$ = NewExecute($1, $2, $3, $4, $5, nullptr, nullptr); }
    | EXECUTE module_name opt_exec_arg_list WITH RECOMPILE
        { $$ = NewExecute($1, nullptr, nullptr, $2, $3, $4, $5); }
    | EXEC module_name opt_exec_arg_list WITH RECOMPILE
        { $$ = NewExecute($1, nullptr, nullptr, $2, $3, $4, $5); }
    | EXECUTE tkSqlVar '=' module_name opt_exec_arg_list WITH RECOMPILE
        { $$ = NewExecute($1, $2, $3, $4, $5, $6, $7); }
    | EXEC tkSqlVar '=' module_name opt_exec_arg_list WITH RECOMPILE
        { $$ = NewExecute($1, $2, $3, $4, $5, $6, $7); }
    | EXEC '(' exec_string_list ')'
        { auto* e = CreateNode<_TMssqlExecute>(); e->IsStringForm = 1; e->ExecToken = $1;
          e->Arguments = $3; Keep(e, $2); Keep(e, $4); $$ = e; }
    | EXECUTE '(' exec_string_list ')'
        { auto* e = CreateNode<_TMssqlExecute>(); e->IsStringForm = 1; e->ExecToken = $1;
          e->Arguments = $3; Keep(e, $2); Keep(e, $4); $$ = e; }
    ;

module_name
    : qualified_name  { $$ = Holder(); $$->NodeSlot1 = $1; }
    | tkSqlVar        { $$ = Holder(); $$->TokenSlot1 = $1; }
    ;

opt_exec_arg_list
    : exec_arg_list
    | %empty          { $$ = nullptr; }
    ;

exec_arg_list
    : exec_arg                    { $$ = MakeList($1, true); }
    | exec_arg_list ',' exec_arg  { $$ = Append($1, $3, $2); }
    ;

exec_arg
    : tkSqlVar '=' exec_arg_value opt_exec_arg_option
        { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->NodeSlot1 = $3;
          if ($4) $$->TokenSlot3 = $4; }
    | exec_arg_value opt_exec_arg_option
        { $$ = Holder(); $$->NodeSlot1 = $1; if ($2) $$->TokenSlot3 = $2; }
    ;

exec_arg_value
    : identifier          { $$ = Holder(); Keep($$, $1); }
    | NULL                { $$ = Holder(); Keep($$, $1); }
    | integer_literal     { $$ = Holder(); Keep($$, $1); }
    | var_or_string       { $$ = Holder(); Keep($$, $1); }
    | system_variable     { $$ = Holder(); Keep($$, $1); }
    | '-' integer_literal { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
    ;

var_or_string
    : tkSqlVar
    | string_literal
    ;

exec_string_list
    : var_or_string                       { $$ = MakeList($1, true); }
    | exec_string_list '+' var_or_string  { $$ = Append($1, $3, $2); }
    ;

opt_exec_arg_option
    : OUTPUT | OUT | DEFAULT
    | %empty          { $$ = nullptr; }
    ;

/* ---------------------------------------------------------------------------------------
   Statements kept as tokens: their rules reduce right after the keyword, and the rest of
   the statement is read raw.
     DROP ... | TRUNCATE ... | RAISERROR ... | DBCC ... | RESTORE ... | WAITFOR ...
     BACKUP ... | REVOKE ... | GOTO ... | label: | SET option ... */

drop_or_truncate_statement
    : DROP            { $$ = DummyStmt(nkMssqlDrop); Keep($$, $1); CollectRawTokens($$, $1); }
    | TRUNCATE        { $$ = DummyStmt(nkMssqlTruncateTable); Keep($$, $1); CollectRawTokens($$, $1); }
    ;

kept_statement
    : RAISERROR       { $$ = KeptStmt($1); }
    | DBCC            { $$ = KeptStmt($1); }
    | RESTORE         { $$ = KeptStmt($1); }
    | WAITFOR         { $$ = KeptStmt($1); }
    | BACKUP          { $$ = KeptStmt($1); }
    | REVOKE          { $$ = KeptStmt($1); }
    | GOTO            { $$ = KeptStmt($1); }
    ;

label_statement
    : tkLabel         { $$ = DummyStmt(nkMssqlLabel); Keep($$, $1); }
    ;

/* ---------------------------------------------------------------------------------------
   BEGIN TRAN[SACTION] [name [WITH MARK ['description']]] */

begin_transaction_statement
    : BEGIN TRANSACTION opt_transaction_mark  { $$ = BeginTran($1, $2, $3); }
    | BEGIN TRAN opt_transaction_mark         { $$ = BeginTran($1, $2, $3); }
    ;

opt_transaction_mark
    : identifier      { $$ = Holder(); Keep($$, $1); }
    | tkSqlVar        { $$ = Holder(); Keep($$, $1); }
    | identifier WITH MARK   { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | tkSqlVar WITH MARK     { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | identifier WITH MARK string_literal
        { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
    | tkSqlVar WITH MARK string_literal
        { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
    | %empty          { $$ = nullptr; }
    ;

/* ---------------------------------------------------------------------------------------
   Variables, SET, GO, USE, PRINT
     DECLARE @v [AS] type | name [AS] type | @v [AS] CURSOR [, ...]
     SET @v = expr | GO [count] | USE [database] | PRINT expr */

declare_var_list
    : declare_var                       { $$ = MakeList($1, true); }
    | declare_var_list ',' declare_var  { $$ = Append($1, $3, $2); }
    ;

declare_var
    : tkSqlVar opt_as data_type
        { auto* v = CreateNode<_TMssql_declare_var>(); v->VarToken = $1; v->AsToken = $2;
          v->DataType = $3; v->VarKind = 1; Keep(v, $1); $$ = v; }
    | local_name opt_as data_type
        { auto* v = CreateNode<_TMssql_declare_var>(); v->VarToken = $1; v->AsToken = $2;
          v->DataType = $3; v->VarKind = 1; $$ = v; }
    | tkSqlVar opt_as CURSOR
        { auto* v = CreateNode<_TMssql_declare_var>(); v->VarToken = $1; v->AsToken = $2;
          v->VarKind = 2; Keep(v, $3); $$ = v; }
    ;

go_statement
    : GO              { $$ = NewGo($1, nullptr); }
    | GO GO_COUNT     { $$ = NewGo($1, $2); }
    ;

use_statement
    : USE             { auto* u = CreateNode<_TMssqlUse>(); Keep(u, $1); $$ = u; }
    | USE identifier  { auto* u = CreateNode<_TMssqlUse>(); u->DatabaseToken = $2; Keep(u, $1); $$ = u; }
    ;

print_statement
    : PRINT expr      { auto* p = CreateNode<_TMssqlPrint>(); p->PrintExpr = $2; Keep(p, $1); $$ = p; }
    ;

opt_as
    : AS
    | %empty          { $$ = nullptr; }
    ;

/* ---------------------------------------------------------------------------------------
   IF and WHILE
     IF expr statement [ELSE statement] | IF UPDATE(column) [AND|OR UPDATE(column)]...
     WHILE expr statement */

if_statement
    : IF expr statement
        { auto* n = CreateNode<_TMssqlIfElse>(); n->Condition = $2; n->ThenStmt = $3;
          Keep(n, $1); $$ = n; }
    | IF expr statement ELSE statement
        { auto* n = CreateNode<_TMssqlIfElse>(); n->Condition = $2; n->ThenStmt = $3;
          n->ElseStmt = $5; n->HasElse = true; Keep(n, $1); Keep(n, $4); $$ = n; }
    | IF update_test_list
        { auto* n = CreateNode<_TMssqlIfElse>(); n->UpdateTests = $2; Keep(n, $1); $$ = n; }
    ;

update_test_list
    : UPDATE '(' identifier ')'
        { auto* h = Holder(); TempNode3 = h; h->TokenSlot1 = $1; h->TokenSlot2 = $2;
          h->TokenSlot3 = $3; h->TokenSlot4 = $4; $$ = MakeList(h, true); }
    | update_test_list AND UPDATE '(' identifier ')'
        { auto* h = Holder(); h->TokenSlot1 = $3; h->TokenSlot2 = $4; h->TokenSlot3 = $5;
          h->TokenSlot4 = $6; $$ = Append($1, h, $2); }
    | update_test_list OR UPDATE '(' identifier ')'
        { auto* h = Holder(); h->TokenSlot1 = $3; h->TokenSlot2 = $4; h->TokenSlot3 = $5;
          h->TokenSlot4 = $6; $$ = Append($1, h, $2); }
    ;

while_statement
    : WHILE expr statement
        { auto* n = CreateNode<_TMssqlIfElse>(); n->Condition = $2; n->ThenStmt = $3;
          n->IsWhile = true; Keep(n, $1); $$ = n; }
    ;

/* ---------------------------------------------------------------------------------------
   Procedures
     CREATE | ALTER PROC[EDURE] name [;n] [[(] @p type [VARYING] [= default] [OUT[PUT]], ...[)]]
       [WITH RECOMPILE | ENCRYPTION | RECOMPILE, ENCRYPTION] [FOR REPLICATION] AS statement... */

create_or_alter
    : CREATE
    | ALTER
    ;

procedure_word
    : PROCEDURE
    | PROC
    ;

procedure_definition
    : create_or_alter procedure_word qualified_name opt_routine_with_option opt_for_replication
      AS statement_list
        { $$ = NewProcedure($1, $2, $3, nullptr, nullptr, nullptr, nullptr, $4, $5, $6, $7); }
    | create_or_alter procedure_word qualified_name parameter_list opt_routine_with_option
      opt_for_replication AS statement_list
        { $$ = NewProcedure($1, $2, $3, nullptr, nullptr, $4, nullptr, $5, $6, $7, $8); }
    | create_or_alter procedure_word qualified_name '(' parameter_list ')'
      opt_routine_with_option opt_for_replication AS statement_list
        { $$ = NewProcedure($1, $2, $3, nullptr, $4, $5, $6, $7, $8, $9, $10); }
    | create_or_alter procedure_word qualified_name '(' ')' opt_routine_with_option
      opt_for_replication AS statement_list
        { $$ = NewProcedure($1, $2, $3, nullptr, $4, nullptr, $5, $6, $7, $8, $9); }
    | create_or_alter procedure_word qualified_name ';' integer_literal
      opt_routine_with_option opt_for_replication AS statement_list
        { $$ = NewProcedure($1, $2, $3, $4, nullptr, nullptr, nullptr, $6, $7, $8, $9);
          As<_TMssqlCreateProcedure>($$)->NumberToken = $5; }
    | create_or_alter procedure_word qualified_name ';' integer_literal parameter_list
      opt_routine_with_option opt_for_replication AS statement_list
        { $$ = NewProcedure($1, $2, $3, $4, nullptr, $6, nullptr, $7, $8, $9, $10);
          As<_TMssqlCreateProcedure>($$)->NumberToken = $5; }
    | create_or_alter procedure_word qualified_name ';' integer_literal '(' parameter_list ')'
      opt_routine_with_option opt_for_replication AS statement_list
        { $$ = NewProcedure($1, $2, $3, $4, $6, $7, $8, $9, $10, $11, $12);
          As<_TMssqlCreateProcedure>($$)->NumberToken = $5; }
    ;

opt_routine_with_option
    : WITH RECOMPILE  { $$ = Holder(); $$->IntSlot1 = 1; Keep($$, $1); Keep($$, $2); }
    | WITH ENCRYPTION { $$ = Holder(); $$->IntSlot1 = 2; Keep($$, $1); Keep($$, $2); }
    | WITH RECOMPILE ',' ENCRYPTION
        { $$ = Holder(); $$->IntSlot1 = 3; Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
    | %empty          { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

opt_for_replication
    : FOR REPLICATION { $$ = Holder(); $$->IntSlot1 = 1; Keep($$, $1); Keep($$, $2); }
    | %empty          { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

/* ---------------------------------------------------------------------------------------
   Functions
     CREATE | ALTER FUNCTION name ( [@p type, ...] ) RETURNS type | TABLE | @t TABLE (columns)
       [WITH option] [AS] BEGIN ... END | RETURN ... */

function_definition
    : create_or_alter FUNCTION qualified_name '(' ')' RETURNS data_type opt_routine_with_option
      opt_as block_statement
        { $$ = NewFunction($1, $2, $3, $4, nullptr, $5, $6, $7, nullptr, $8, $9, $10, 1); }
    | create_or_alter FUNCTION qualified_name '(' parameter_list ')' RETURNS data_type
      opt_routine_with_option opt_as block_statement
        { $$ = NewFunction($1, $2, $3, $4, $5, $6, $7, $8, nullptr, $9, $10, $11, 1); }
    | create_or_alter FUNCTION qualified_name '(' ')' RETURNS table_return_type
      opt_routine_with_option opt_as block_statement
        { $$ = NewFunction($1, $2, $3, $4, nullptr, $5, $6, nullptr, $7, $8, $9, $10, 1); }
    | create_or_alter FUNCTION qualified_name '(' parameter_list ')' RETURNS table_return_type
      opt_routine_with_option opt_as block_statement
        { $$ = NewFunction($1, $2, $3, $4, $5, $6, $7, nullptr, $8, $9, $10, $11, 1); }
    | create_or_alter FUNCTION qualified_name '(' ')' RETURNS data_type opt_routine_with_option
      opt_as return_statement
        { $$ = NewFunction($1, $2, $3, $4, nullptr, $5, $6, $7, nullptr, $8, $9, $10, 2); }
    | create_or_alter FUNCTION qualified_name '(' parameter_list ')' RETURNS data_type
      opt_routine_with_option opt_as return_statement
        { $$ = NewFunction($1, $2, $3, $4, $5, $6, $7, $8, nullptr, $9, $10, $11, 2); }
    | create_or_alter FUNCTION qualified_name '(' ')' RETURNS table_return_type
      opt_routine_with_option opt_as return_statement
        { $$ = NewFunction($1, $2, $3, $4, nullptr, $5, $6, nullptr, $7, $8, $9, $10, 2); }
    | create_or_alter FUNCTION qualified_name '(' parameter_list ')' RETURNS table_return_type
      opt_routine_with_option opt_as return_statement
        { $$ = NewFunction($1, $2, $3, $4, $5, $6, $7, nullptr, $8, $9, $10, $11, 2); }
    ;

table_return_type
    : TABLE           { $$ = Holder(); $$->IntSlot1 = 1; Keep($$, $1); }
    | tkSqlVar TABLE '(' table_element_list ')'
        { $$ = Holder(); $$->IntSlot1 = 2; $$->Items = $4; Keep($$, $1); Keep($$, $2);
          Keep($$, $3); Keep($$, $5); }
    ;

parameter_list
    : parameter_declaration                     { $$ = MakeList($1, true); }
    | parameter_list ',' parameter_declaration  { $$ = Append($1, $3, $2); }
    ;

parameter_declaration
    : tkSqlVar opt_as data_type opt_parameter_option
        { auto* p = CreateNode<_TMssql_ParameterDecl>(); p->ParamToken = $1; p->AsToken = $2;
          p->DataType = $3; p->Options = As<_TMssql_opt_declaration_expr>($4); Keep(p, $1);
          $$ = p; }
    ;

opt_parameter_option
    : VARYING                       { $$ = ParamOption($1, nullptr, nullptr, nullptr); }
    | VARYING '=' expr              { $$ = ParamOption($1, $2, $3, nullptr); }
    | VARYING output_word           { $$ = ParamOption($1, nullptr, nullptr, $2); }
    | VARYING '=' expr output_word  { $$ = ParamOption($1, $2, $3, $4); }
    | '=' expr                      { $$ = ParamOption(nullptr, $1, $2, nullptr); }
    | '=' expr output_word          { $$ = ParamOption(nullptr, $1, $2, $3); }
    | output_word                   { $$ = ParamOption(nullptr, nullptr, nullptr, $1); }
    | %empty                        { $$ = nullptr; }
    ;

output_word
    : OUTPUT
    | OUT
    ;

/* ---------------------------------------------------------------------------------------
   Triggers
     CREATE | ALTER TRIGGER name ON table [WITH ENCRYPTION] FOR | AFTER | INSTEAD OF
       INSERT | UPDATE | DELETE [, ...] [WITH APPEND] [NOT FOR REPLICATION] AS statement... */

trigger_definition
    : create_or_alter TRIGGER qualified_name ON qualified_name opt_trigger_encryption
      trigger_time trigger_event_list opt_trigger_with_option opt_not_for_replication
      AS statement_list
        { auto* t = CreateNode<_TMssqlCreatetrigger>(); t->CreateKeyword = $1;
          t->TriggerKeyword = $2; t->TriggerName = $3; t->OnToken = $4; t->TableName = $5;
          t->WithEncryption = $6; t->TimingClause = $7; t->Actions = $8; t->WithAppend = $9;
          t->NotForReplication = $10; t->AsToken = $11; t->Body = $12; $$ = t; }
    ;

opt_trigger_encryption
    : WITH ENCRYPTION { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | %empty          { $$ = nullptr; }
    ;

trigger_time
    : FOR             { $$ = Holder(); $$->TokenSlot1 = $1; }
    | AFTER           { $$ = Holder(); $$->TokenSlot1 = $1; }
    | INSTEAD OF      { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    ;

trigger_event_list
    : trigger_event                         { $$ = MakeList($1, true); }
    | trigger_event_list ',' trigger_event  { $$ = Append($1, $3, $2); }
    ;

trigger_event
    : INSERT
    | DELETE
    | UPDATE
    ;

opt_trigger_with_option
    : WITH identifier { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | %empty          { $$ = nullptr; }
    ;

opt_not_for_replication
    : NOT FOR REPLICATION
        { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3; }
    | %empty          { $$ = nullptr; }
    ;

/* ---------------------------------------------------------------------------------------
   Queries
     SELECT [DISTINCT [ON (exprs)] | ALL] [TOP n [PERCENT] [WITH TIES]] targets [INTO exprs]
       [FROM items] [WHERE cond] [GROUP BY [ALL] exprs [WITH CUBE | ROLLUP]] [HAVING cond]
     query UNION [ALL] | INTERSECT | MINUS query
     [ORDER BY items] [COMPUTE ...] [FOR UPDATE [OF cols] | FOR READ ONLY] [OPTION (hints)] */

select_statement
    : full_select
    | paren_select
    ;

paren_select
    : '(' full_select ')'   { $$ = $2; WrapInParens(Sel($$), $1, $3); }
    | '(' paren_select ')'  { $$ = $2; WrapInParens(Sel($$), $1, $3); }
    ;

full_select
    : select_core opt_query_hint_clause
        { auto* s = Sel($1); AttachTsqlClauses(s, nullptr, $2); $$ = s; }
    | select_term order_by_clause opt_for_clause opt_query_hint_clause
        { auto* s = Sel($1); AttachSelectOptions(s, $2->Items, As<TLz_for_update_clause>($3), nullptr, nullptr);
          s->OrderByNode = $2; AttachTsqlClauses(s, nullptr, $4); $$ = s; }
    | select_term order_by_clause compute_clause opt_for_clause opt_query_hint_clause
        { auto* s = Sel($1); AttachSelectOptions(s, $2->Items, As<TLz_for_update_clause>($4), nullptr, nullptr);
          s->OrderByNode = $2; AttachTsqlClauses(s, $3, $5); $$ = s; }
    | select_term compute_clause opt_for_clause opt_query_hint_clause
        { auto* s = Sel($1); AttachSelectOptions(s, nullptr, As<TLz_for_update_clause>($3), nullptr, nullptr);
          AttachTsqlClauses(s, $2, $4); $$ = s; }
    | select_term for_clause opt_query_hint_clause
        { auto* s = Sel($1); AttachSelectOptions(s, nullptr, As<TLz_for_update_clause>($2), nullptr, nullptr);
          AttachTsqlClauses(s, nullptr, $3); $$ = s; }
    ;

select_term
    : select_core
    | paren_select
    ;

select_core
    : SELECT opt_distinct_clause opt_top_clause target_list opt_into_clause opt_from_clause
      opt_where_clause opt_group_by_clause opt_having_clause
        { auto* s = CreateNode<TLz_SelectStmt>(); s->SelectToken = $1;
          s->DistinctClause = As<TLz_SelectDistinct>($2); s->TopClause = As<TLzTopClause>($3);
          s->TargetList = $4; s->IntoList = $5->Items; s->IntoNode = $5;
          s->FromList = $6->Items; s->FromNode = $6; s->WhereCondition = $7->NodeSlot1;
          s->WhereNode = $7; s->GroupByList = $8->Items; s->GroupByOptions = $8;
          s->HavingCondition = $9->NodeSlot1; s->HavingNode = $9; Keep(s, $1); $$ = s; }
    | select_term UNION opt_set_all select_term
        { auto* s = MakeSetOperation($3 ? sotUnionAll : sotUnion, $2, $1, $4); s->SetOpAllToken = $3; $$ = s; }
    | select_term INTERSECT opt_set_all select_term
        { auto* s = MakeSetOperation(sotIntersect, $2, $1, $4); s->SetOpAllToken = $3; $$ = s; }
    | select_term MINUS opt_set_all select_term
        { auto* s = MakeSetOperation(sotMinus, $2, $1, $4); s->SetOpAllToken = $3; $$ = s; }
    ;

opt_set_all
    : ALL
    | %empty          { $$ = nullptr; }
    ;

opt_distinct_clause
    : DISTINCT
        { auto* d = CreateNode<TLz_SelectDistinct>(); d->DistinctKind = 1; d->KeywordToken = $1;
          Keep(d, $1); $$ = d; }
    | DISTINCT ON '(' expr_list ')'
        { auto* d = CreateNode<TLz_SelectDistinct>(); d->DistinctKind = 2; d->KeywordToken = $1;
          d->Exprs = $4; Keep(d, $1); Keep(d, $2); Keep(d, $3); Keep(d, $5); $$ = d; }
    | ALL
        { auto* d = CreateNode<TLz_SelectDistinct>(); d->DistinctKind = 3; d->KeywordToken = $1;
          Keep(d, $1); $$ = d; }
    | %empty
        { auto* d = CreateNode<TLz_SelectDistinct>(); d->DistinctKind = 0; $$ = d; }
    ;

opt_top_clause
    : TOP integer_literal                       { $$ = NewTop($1, $2, nullptr, nullptr, nullptr); }
    | TOP integer_literal PERCENT               { $$ = NewTop($1, $2, $3, nullptr, nullptr); }
    | TOP integer_literal WITH TIES             { $$ = NewTop($1, $2, nullptr, $3, $4); }
    | TOP integer_literal PERCENT WITH TIES     { $$ = NewTop($1, $2, $3, $4, $5); }
    | %empty                                    { $$ = nullptr; }
    ;

target_list
    : target_item                   { $$ = MakeList($1, true); }
    | target_list ',' target_item   { $$ = Append($1, $3, $2); }
    ;

target_item
    : target_expr column_alias
        { auto* r = CreateNode<TLz_ResTarget>(); r->Expression = $1;
          r->AliasClause = As<TLz_AliasClause>($2); r->AsWritten = 1; $$ = r; }
    | target_expr
        { auto* r = CreateNode<TLz_ResTarget>(); r->Expression = $1; r->AsWritten = 0; $$ = r; }
    | '*'
        { auto* id = CreateNode<TLz_Ident>(); id->Token = $1; Keep(id, $1);
          auto* r = CreateNode<TLz_ResTarget>(); r->Expression = Expr(Expr_Ident, nullptr, id, nullptr);
          $$ = r; }
    ;

opt_into_clause
    : INTO expr_list  { $$ = Holder(); $$->Items = $2; Keep($$, $1); }
    | %empty          { $$ = Holder(); }
    ;

opt_from_clause
    : FROM from_item_list  { $$ = Holder(); $$->Items = $2; Keep($$, $1); }
    | %empty               { $$ = Holder(); }
    ;

opt_where_clause
    : WHERE expr      { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
    | WHERE CURRENT OF expr
        { $$ = Holder(); $$->NodeSlot1 = $4; Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | %empty          { $$ = Holder(); }
    ;

opt_group_by_clause
    : GROUP BY expr_list
        { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
    | GROUP BY ALL expr_list
        { $$ = Holder(); $$->Items = $4; $$->TokenSlot3 = $3; Keep($$, $1); Keep($$, $2); }
    | GROUP BY expr_list group_by_summary
        { $$ = Holder(); $$->Items = $3; $$->TokenSlot4 = $4->TokenSlot1;
          $$->TokenSlot5 = $4->TokenSlot2; Keep($$, $1); Keep($$, $2); }
    | GROUP BY ALL expr_list group_by_summary
        { $$ = Holder(); $$->Items = $4; $$->TokenSlot3 = $3; $$->TokenSlot4 = $5->TokenSlot1;
          $$->TokenSlot5 = $5->TokenSlot2; Keep($$, $1); Keep($$, $2); }
    | %empty          { $$ = Holder(); }
    ;

group_by_summary
    : WITH CUBE       { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | WITH ROLLUP     { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    ;

opt_having_clause
    : HAVING expr     { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
    | %empty          { $$ = Holder(); }
    ;

/* ORDER BY, COMPUTE, FOR and OPTION, after the query they complete. */

order_by_clause
    : ORDER BY sort_item_list  { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
    ;

sort_item_list
    : sort_item                     { $$ = MakeList($1, true); }
    | sort_item_list ',' sort_item  { $$ = Append($1, $3, $2); }
    ;

sort_item
    : expr opt_sort_direction opt_nulls_position
        { auto* s = CreateNode<TLz_SortGroupBy>(); s->SortExpr = $1; s->DirectionToken = $2;
          s->NullsOrder = $3->IntSlot1; s->NullsGroup = $3; $$ = s; }
    ;

opt_sort_direction
    : ASC
    | DESC
    | USING comparison_op   { $$ = $1; }
    | %empty                { $$ = nullptr; }
    ;

opt_nulls_position
    : NULLS FIRST     { $$ = Holder(); $$->IntSlot1 = 1; Keep($$, $1); Keep($$, $2); }
    | NULLS LAST      { $$ = Holder(); $$->IntSlot1 = 2; Keep($$, $1); Keep($$, $2); }
    | %empty          { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

compute_clause
    : COMPUTE compute_aggregate_list
        { auto* c = CreateNode<TLz_MssqlCompute>(); c->AggregateList = $2; Keep(c, $1); $$ = c; }
    | COMPUTE BY expr_list
        { auto* c = CreateNode<TLz_MssqlCompute>(); c->ByList = $3; Keep(c, $1); Keep(c, $2); $$ = c; }
    | COMPUTE compute_aggregate_list BY expr_list
        { auto* c = CreateNode<TLz_MssqlCompute>(); c->AggregateList = $2; c->ByList = $4;
          Keep(c, $1); Keep(c, $3); $$ = c; }
    ;

compute_aggregate_list
    : compute_aggregate                             { $$ = MakeList($1, true); }
    | compute_aggregate_list ',' compute_aggregate  { $$ = Append($1, $3, $2); }
    ;

compute_aggregate
    : '(' expr ')'              { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); Keep($$, $3); }
    | COUNT '(' expr ')'
        { $$ = Holder(); $$->NodeSlot1 = $3; $$->TokenSlot1 = $1; Keep($$, $2); Keep($$, $4); }
    | MAX '(' expr ')'
        { $$ = Holder(); $$->NodeSlot1 = $3; $$->TokenSlot1 = $1; Keep($$, $2); Keep($$, $4); }
    | MIN '(' expr ')'
        { $$ = Holder(); $$->NodeSlot1 = $3; $$->TokenSlot1 = $1; Keep($$, $2); Keep($$, $4); }
    | SUM '(' expr ')'
        { $$ = Holder(); $$->NodeSlot1 = $3; $$->TokenSlot1 = $1; Keep($$, $2); Keep($$, $4); }
    | AVG '(' expr ')'
        { $$ = Holder(); $$->NodeSlot1 = $3; $$->TokenSlot1 = $1; Keep($$, $2); Keep($$, $4); }
    | STDEV '(' expr ')'
        { $$ = Holder(); $$->NodeSlot1 = $3; $$->TokenSlot1 = $1; Keep($$, $2); Keep($$, $4); }
    | STDEVP '(' expr ')'
        { $$ = Holder(); $$->NodeSlot1 = $3; $$->TokenSlot1 = $1; Keep($$, $2); Keep($$, $4); }
    | VAR '(' expr ')'
        { $$ = Holder(); $$->NodeSlot1 = $3; $$->TokenSlot1 = $1; Keep($$, $2); Keep($$, $4); }
    | VARP '(' expr ')'
        { $$ = Holder(); $$->NodeSlot1 = $3; $$->TokenSlot1 = $1; Keep($$, $2); Keep($$, $4); }
    ;

opt_for_clause
    : for_clause
    | %empty          { $$ = nullptr; }
    ;

for_clause
    : FOR UPDATE OF qualified_name_list opt_lock_wait
        { auto* f = CreateNode<TLz_for_update_clause>(); f->ForUpdateKind = 1; f->ColumnList = $4;
          f->WaitOption = $5; Keep(f, $1); Keep(f, $2); Keep(f, $3); $$ = f; }
    | FOR READ ONLY
        { auto* f = CreateNode<TLz_for_update_clause>(); f->ForUpdateKind = 2;
          Keep(f, $1); Keep(f, $2); Keep(f, $3); $$ = f; }
    | FOR UPDATE opt_lock_wait
        { auto* f = CreateNode<TLz_for_update_clause>(); f->ForUpdateKind = 3; f->WaitOption = $3;
          Keep(f, $1); Keep(f, $2); $$ = f; }
    ;

opt_lock_wait
    : NOWAIT          { $$ = Holder(); $$->TextSlot1 = $1->Text; Keep($$, $1); }
    | WAIT integer_literal
        { $$ = Holder(); $$->TextSlot1 = $1->Text; $$->IntSlot1 = IntegerOf($2); Keep($$, $1); Keep($$, $2); }
    | %empty          { $$ = nullptr; }
    ;

qualified_name_list
    : qualified_name                          { $$ = MakeList($1, true); }
    | qualified_name_list ',' qualified_name  { $$ = Append($1, $3, $2); }
    ;

opt_query_hint_clause
    : OPTION '(' query_hint_list ')'
        { auto* o = CreateNode<TLz_MssqlOptionClause>(); o->OptionToken = $1; o->LeftParenToken = $2;
          o->RightParenToken = $4; o->HintList = $3; $$ = o; }
    | %empty          { $$ = nullptr; }
    ;

query_hint_list
    : query_hint                      { $$ = MakeList($1, true); }
    | query_hint_list ',' query_hint  { $$ = Append($1, $3, $2); }
    ;

query_hint
    : HASH GROUP          { $$ = Hint($1, $2); }
    | ORDER GROUP         { $$ = Hint($1, $2); }
    | CONCAT UNION        { $$ = Hint($1, $2); }
    | HASH UNION          { $$ = Hint($1, $2); }
    | MERGE UNION         { $$ = Hint($1, $2); }
    | LOOP JOIN           { $$ = Hint($1, $2); }
    | HASH JOIN           { $$ = Hint($1, $2); }
    | MERGE JOIN          { $$ = Hint($1, $2); }
    | FAST integer_literal    { $$ = Hint($1, $2); }
    | FORCE ORDER         { $$ = Hint($1, $2); }
    | MAXDOP integer_literal  { $$ = Hint($1, $2); }
    | ROBUST PLAN         { $$ = Hint($1, $2); }
    | KEEP PLAN           { $$ = Hint($1, $2); }
    | KEEPFIXED PLAN      { $$ = Hint($1, $2); }
    | EXPAND VIEWS        { $$ = Hint($1, $2); }
    ;

/* ---------------------------------------------------------------------------------------
   Expressions and predicates
     operators (+ - * / % ^ = < > tkOperator CONCAT AND OR NOT), LIKE [ESCAPE], IN,
     BETWEEN, IS [NOT] NULL, quantified and row comparisons, CASE, function calls with
     CAST, CONVERT and EXTRACT, literals, variables and subqueries.
   bound_expr (BETWEEN bounds, DEFAULT values) and target_expr (select items, IN operands,
   index columns) admit fewer operators. */

expr
    : expr '+' expr               { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | expr '-' expr               { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | expr '*' expr               { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | expr '/' expr               { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | expr '%' expr               { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | expr '^' expr               { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | '+' expr %prec UMINUS       { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | '-' expr %prec UMINUS       { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | '%' expr %prec UMINUS       { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | '^' expr %prec UMINUS       { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | expr '%' %prec POSTFIX      { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
    | expr '^' %prec POSTFIX      { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
    | expr '<' expr               { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | expr '>' expr               { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | expr '=' expr               { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | expr tkOperator expr        { $$ = Expr(Expr_OP, $2, $1, $3); }
    | tkOperator expr %prec UMINUS  { $$ = Expr(Expr_OP, $1, nullptr, $2); }
    | expr tkOperator %prec POSTFIX { $$ = Expr(Expr_OP, $2, $1, nullptr); }
    | expr CONCAT expr            { $$ = Expr(Expr_OP, $2, $1, $3); }
    | expr AND expr               { $$ = Expr(Expr_AND, $2, $1, $3); }
    | expr OR expr                { $$ = Expr(Expr_OR, $2, $1, $3); }
    | NOT expr                    { $$ = Expr(Expr_NOT, $1, nullptr, $2); }
    | expr LIKE expr              { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | expr IN in_operand          { $$ = Expr(Expr_In, $2, $1, $3); }
    | expr AT TIME ZONE primary_expr %prec AT
        { $$ = Expr(Expr_AtTimeZone, $2, $1, $5); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
    | expr LIKE expr ESCAPE expr %prec LIKE
        { TLz_Node* p = Expr(Expr_Escape, $4, $3, $5); $$ = Expr(Expr_Comparison, $2, $1, p); }
    | expr NOT LIKE expr %prec LIKE
        { $$ = Expr(Expr_NotLike, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
    | expr NOT LIKE expr ESCAPE expr %prec LIKE
        { TLz_Node* p = Expr(Expr_Escape, $5, $4, $6); $$ = Expr(Expr_NotLike, $2, $1, p);
          Keep($$, $2); Keep($$, $3); }
    | expr IS NULL
        { $$ = Expr(Expr_IsNull, nullptr, $1, nullptr); Keep($$, $2); Keep($$, $3); }
    | expr IS NOT NULL
        { $$ = Expr(Expr_IsNotNull, nullptr, $1, nullptr); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
    | expr BETWEEN bound_expr AND bound_expr %prec BETWEEN
        { TLz_Node* p = Expr(Expr_AND, $4, $3, $5); $$ = Expr(Expr_Between, $2, $1, p); }
    | expr NOT BETWEEN bound_expr AND bound_expr %prec BETWEEN
        { TLz_Node* p = Expr(Expr_AND, $5, $4, $6); $$ = Expr(Expr_NotBetween, $2, $1, p);
          Keep($$, $2); Keep($$, $3); }
    | expr NOT IN in_operand %prec IN
        { $$ = Expr(Expr_NotIn, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
    | expr comparison_op quantifier paren_select
        { $$ = Expr(Expr_AllOp, $2, $1, $4); Ex($$)->Quantifier = $3->IntSlot1;
          Ex($$)->QuantifierToken = $3->TokenSlot1; }
    | expr comparison_op quantifier '(' row_expr_list ')'
        { TLz_Node* p = ParenExpr($5, $4, $6); $$ = Expr(Expr_AllOp, $2, $1, p);
          Ex($$)->Quantifier = $3->IntSlot1; Ex($$)->QuantifierToken = $3->TokenSlot1; }
    | expr COLLATE identifier
        { $$ = Expr(Expr_OP, $2, $1, Collation($3)); }
    /* Kept as source text, from the operand to the ")". */
    | expr IS OF '(' type_list ')'
        { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $6); }
    | expr IS OF TYPE '(' type_list ')'
        { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $7); }
    | expr IS NOT OF '(' type_list ')'
        { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $7); }
    | expr IS NOT OF TYPE '(' type_list ')'
        { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $8); }
    | row_comparison
    | primary_expr
    ;

bound_expr
    : bound_expr '+' bound_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | bound_expr '-' bound_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | bound_expr '*' bound_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | bound_expr '/' bound_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | bound_expr '%' bound_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | bound_expr '^' bound_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | '+' bound_expr %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | '-' bound_expr %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | '%' bound_expr %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | '^' bound_expr %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | bound_expr '%' %prec POSTFIX  { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
    | bound_expr '^' %prec POSTFIX  { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
    | bound_expr '<' bound_expr   { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | bound_expr '>' bound_expr   { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | bound_expr '=' bound_expr   { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | bound_expr tkOperator bound_expr      { $$ = Expr(Expr_OP, $2, $1, $3); }
    | tkOperator bound_expr %prec UMINUS    { $$ = Expr(Expr_OP, $1, nullptr, $2); }
    | bound_expr tkOperator %prec POSTFIX   { $$ = Expr(Expr_OP, $2, $1, nullptr); }
    | primary_expr
    ;

target_expr
    : target_expr '+' target_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | target_expr '-' target_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | target_expr '*' target_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | target_expr '/' target_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | target_expr '%' target_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | target_expr '^' target_expr   { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
    | '+' target_expr %prec UMINUS  { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | '-' target_expr %prec UMINUS  { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
    | target_expr '<' target_expr   { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | target_expr '>' target_expr   { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | target_expr '=' target_expr   { $$ = Expr(Expr_Comparison, $2, $1, $3); }
    | target_expr tkOperator target_expr    { $$ = Expr(Expr_OP, $2, $1, $3); }
    | tkOperator target_expr %prec UMINUS   { $$ = Expr(Expr_OP, $1, nullptr, $2); }
    | target_expr COLLATE identifier        { $$ = Expr(Expr_OP, $2, $1, Collation($3)); }
    | primary_expr
    ;

in_operand
    : target_expr
    | '(' in_value_list ')'         { $$ = ParenExpr($2, $1, $3); }
    ;

in_value_list
    : expr                          { $$ = MakeList($1, true); }
    | in_value_list ',' expr        { $$ = Append($1, $3, $2); }
    ;

quantifier
    : ANY             { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
    | SOME            { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
    | ALL             { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; }
    ;

comparison_op
    : tkOperator
    | operator_char
    ;

operator_char
    : '+' | '-' | '*' | '/' | '%' | '^' | '<' | '>' | '='
    ;

type_list
    : data_type                   { $$ = MakeList($1, true); }
    | type_list ',' data_type     { $$ = Append($1, $3, $2); }
    ;

/* Row comparisons: ( a, b, ... ) compared with a subquery or another row. */

row_comparison
    : '(' row_expr_list ')' IN paren_select
        { $$ = Expr(Expr_In, $4, ParenExpr($2, $1, $3), $5); }
    | '(' row_expr_list ')' NOT IN paren_select
        { $$ = Expr(Expr_NotIn, $4, ParenExpr($2, $1, $3), $6); Keep($$, $4); Keep($$, $5); }
    | '(' row_expr_list ')' comparison_op quantifier paren_select
        { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), $6); Ex($$)->Quantifier = $5->IntSlot1;
          Ex($$)->QuantifierToken = $5->TokenSlot1; }
    | '(' row_expr_list ')' comparison_op paren_select
        { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
    | '(' row_expr_list ')' comparison_op '(' row_expr_list ')'
        { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), ParenExpr($6, $5, $7)); }
    | '(' row_expr_list ')' comparison_op quantifier '(' row_expr_list ')'
        { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), ParenExpr($7, $6, $8));
          Ex($$)->Quantifier = $5->IntSlot1; Ex($$)->QuantifierToken = $5->TokenSlot1; }
    ;

row_expr_list
    : expr_sequence ',' expr      { $$ = Append($1, $3, $2); }
    ;

expr_sequence
    : expr                        { $$ = MakeList($1, true); }
    | expr_sequence ',' expr      { $$ = Append($1, $3, $2); }
    ;

/* Primaries. */

primary_expr
    : func_name                   { $$ = Expr(Expr_Attr, nullptr, $1, nullptr); }
    | identifier '.' '*'
        { auto* a = NameOf($1); a->FirstSeparator = $2; a->Parts = MakeList($3, true);
          $$ = Expr(Expr_Attr, nullptr, a, nullptr); }
    | literal                     { $$ = Expr(Expr_Const, nullptr, $1, nullptr); }
    | func_call                   { $$ = Expr(Expr_FuncCall, nullptr, $1, nullptr); }
    | '(' expr ')'                { $$ = ParenExpr($2, $1, $3); }
    | CURSOR paren_select         { $$ = Expr(Expr_Cursor, $1, nullptr, $2); Keep($$, $1); }
    | case_expression
    | paren_select                { $$ = Expr(Expr_subquery, nullptr, $1, nullptr); }
    | EXISTS paren_select         { $$ = Expr(Expr_Exists, $1, nullptr, $2); Keep($$, $1); }
    | '{' identifier string_literal '}'
        { $$ = Expr(Expr_Mssql_timestamp_literal, nullptr, nullptr, nullptr);
          Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
    ;

func_name
    : qualified_name
    | function_keyword            { $$ = NameOf($1); }
    | tkSqlVar                    { $$ = NameOf($1); }
    ;

literal
    : integer_literal             { $$ = Const(55, $1); }
    | float_literal               { $$ = Const(48, $1); }
    | string_literal              { $$ = Const(174, $1); }
    | NULL                        { $$ = Const(64, $1); }
    | system_variable             { $$ = Const(67, $1); }
    ;

expr_list
    : expr                        { $$ = MakeList($1, true); }
    | expr_list ',' expr          { $$ = Append($1, $3, $2); }
    ;

/* CASE [input] WHEN ... THEN ... [ELSE ...] END */

case_expression
    : CASE opt_case_input when_list opt_else_clause END
        { auto* c = CreateNode<TLzCaseExpression>(); c->ExprType = Expr_Case;
          if ($2) c->SetInputExpr($2); c->WhenList = $3; c->SetElseExpr($4->NodeSlot1);
          c->ElsePart = $4; Keep(c, $1); Keep(c, $5); $$ = c; }
    ;

opt_case_input
    : expr
    | %empty                      { $$ = nullptr; }
    ;

when_list
    : when_clause                 { $$ = MakeList($1, true); }
    | when_list when_clause       { $$ = AppendToList($1, $2, true); }
    ;

when_clause
    : WHEN expr THEN expr
        { auto* w = CreateNode<TLzCaseWhen>(); w->SetConditionExpr($2); w->SetResultExpr($4);
          Keep(w, $1); Keep(w, $3); $$ = w; }
    ;

opt_else_clause
    : ELSE expr       { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
    | %empty          { $$ = Holder(); }
    ;

/* Function calls: name ( [ALL | DISTINCT] args | * ), CAST, CONVERT, EXTRACT. */

func_call
    : builtin_func_call
    | func_name '(' ')'
        { auto* f = CreateNode<TLz_FuncCall>(); f->FuncName = As<TLz_Attr>($1);
          f->LParenToken = $2; f->RParenToken = $3; $$ = f; }
    | func_name '(' expr_list ')'
        { auto* f = CreateNode<TLz_FuncCall>(); f->FuncName = As<TLz_Attr>($1); f->Args = $3;
          f->LParenToken = $2; f->RParenToken = $4; $$ = f; }
    | func_name '(' ALL expr_list ')'
        { auto* f = CreateNode<TLz_FuncCall>(); f->FuncName = As<TLz_Attr>($1); f->Args = $4;
          f->AllArg = 1; f->QuantifierToken = $3; f->LParenToken = $2; f->RParenToken = $5; $$ = f; }
    | func_name '(' DISTINCT expr_list ')'
        { auto* f = CreateNode<TLz_FuncCall>(); f->FuncName = As<TLz_Attr>($1); f->Args = $4;
          f->DistinctArg = 1; f->QuantifierToken = $3; f->LParenToken = $2; f->RParenToken = $5;
          $$ = f; }
    | func_name '(' '*' ')'
        { auto* f = CreateNode<TLz_FuncCall>(); f->FuncName = As<TLz_Attr>($1); f->StarArg = 1;
          f->QuantifierToken = $3; f->LParenToken = $2; f->RParenToken = $4; $$ = f; }
    ;

builtin_func_call
    : EXTRACT '(' opt_extract_args ')'
        { auto* f = Builtin(4, $1, $2, $4); if ($3) f->Args = MakeList($3, true); $$ = f; }
    | CAST '(' expr AS data_type ')'
        { auto* f = Builtin(2, $1, $2, $6); f->CastExpr = $3; f->CastType = $5;
          f->Args = MakeList(Expr(Expr_Other, $4, $3, $5), true); $$ = f; }
    | CONVERT '(' data_type ',' expr ')'
        { auto* f = Builtin(3, $1, $2, $6); f->CastExpr = $5; f->CastType = $3;
          f->Args = Append(MakeList($3, true), $5, $4); $$ = f; }
    | CONVERT '(' data_type ',' expr ',' integer_literal ')'
        { auto* f = Builtin(3, $1, $2, $8); f->CastExpr = $5; f->CastType = $3; f->ThirdArgToken = $7;
          f->Args = Append(Append(MakeList($3, true), $5, $4), MakeConstExpression($7), $6); $$ = f; }
    | CONVERT '(' data_type ',' expr ',' tkSqlVar ')'
        { auto* f = Builtin(3, $1, $2, $8); f->CastExpr = $5; f->CastType = $3; f->ThirdArgToken = $7;
          f->Args = Append(Append(MakeList($3, true), $5, $4), MakeConstExpression($7), $6); $$ = f; }
    ;

opt_extract_args
    : datetime_field_word FROM expr
        { auto* id = CreateNode<TLz_Ident>(); id->Token = $1; $$ = Expr(Expr_Other, $2, id, $3); }
    | %empty          { $$ = nullptr; }
    ;

datetime_field_word
    : tkIdentifier | YEAR | MONTH | DAY | HOUR | MINUTE | SECOND | string_literal
    ;

/* ---------------------------------------------------------------------------------------
   INSERT, UPDATE, DELETE
     INSERT [INTO] table | (query) [alias] VALUES (values) | query | DEFAULT VALUES | EXEC ...
     UPDATE items SET col = expr, ... [FROM items] [WHERE cond]
     DELETE [FROM] table [FROM items] [WHERE cond | WHERE CURRENT OF cursor]
     ... [RETURNING exprs [BULK COLLECT] INTO variables] */

insert_statement
    : INSERT INTO table_reference insert_source opt_returning_clause
        { $$ = NewInsert($1, $2, As<TLz_TableRef>($3), $4, $5); }
    | INSERT table_reference insert_source opt_returning_clause
        { $$ = NewInsert($1, nullptr, As<TLz_TableRef>($2), $3, $4); }
    | INSERT INTO paren_select insert_source opt_returning_clause
        { $$ = NewInsert($1, $2, DerivedTable($3, nullptr), $4, $5); }
    | INSERT paren_select insert_source opt_returning_clause
        { $$ = NewInsert($1, nullptr, DerivedTable($2, nullptr), $3, $4); }
    | INSERT INTO paren_select table_alias insert_source opt_returning_clause
        { $$ = NewInsert($1, $2, DerivedTable($3, $4), $5, $6); }
    | INSERT paren_select table_alias insert_source opt_returning_clause
        { $$ = NewInsert($1, nullptr, DerivedTable($2, $3), $4, $5); }
    ;

insert_source
    : VALUES '(' target_list ')'
        { auto* r = CreateNode<TLzinsert_rest>(); r->ValuesList = $3; Keep(r, $1); Keep(r, $2);
          Keep(r, $4); $$ = r; }
    | select_statement
        { auto* r = CreateNode<TLzinsert_rest>(); r->SelectSource = Sel($1); $$ = r; }
    | DEFAULT VALUES
        { auto* r = CreateNode<TLzinsert_rest>(); Keep(r, $1); Keep(r, $2); $$ = r; }
    | execute_statement
        { auto* w = CreateNode<_TMssqlStmt>(); w->StmtNode = $1;  /* no parser event */
          auto* r = CreateNode<TLzinsert_rest>(); r->ExecSource = w; $$ = r; }
    ;

update_statement
    : UPDATE from_item_list SET set_item_list opt_from_clause opt_where_clause opt_returning_clause
        { auto* u = CreateNode<TLz_UpdateStmt>(); u->TargetList = $2; u->SetList = $4;
          u->FromList = $5->Items; u->FromClause = $5; u->WhereCondition = $6->NodeSlot1;
          u->WhereClause = $6; u->ReturningClause = As<TLzReturningClause>($7);
          Keep(u, $1); Keep(u, $3); $$ = u; }
    ;

set_item_list
    : set_item                      { $$ = MakeList($1, true); }
    | set_item_list ',' set_item    { $$ = Append($1, $3, $2); }
    ;

set_item
    : qualified_name '=' expr
        { $$ = Expr(Expr_Comparison, $2, $1, $3); Keep($$, $2); }
    | tkSqlVar '=' expr
        { auto* id = CreateNode<TLz_Ident>(); id->Token = $1; Keep(id, $1);
          $$ = Expr(Expr_Comparison, $2, id, $3); }
    | '(' expr ')' comparison_op paren_select
        { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
    | '(' row_expr_list ')' comparison_op paren_select
        { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
    | '(' row_expr_list ')' comparison_op '(' row_expr_list ')'
        { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), ParenExpr($6, $5, $7)); }
    ;

delete_statement
    : DELETE FROM table_reference opt_from_clause opt_where_clause opt_returning_clause
        { $$ = NewDelete($1, $2, $3, $4, $5, $6); }
    | DELETE table_reference opt_from_clause opt_where_clause opt_returning_clause
        { $$ = NewDelete($1, nullptr, $2, $3, $4, $5); }
    ;

opt_returning_clause
    : RETURNING expr_sequence INTO name_or_var_list
        { auto* r = CreateNode<TLzReturningClause>(); r->Mode = 1; r->Exprs = $2;
          r->Variables = $4; r->ReturningToken = $1; r->IntoToken = $3; $$ = r; }
    | RETURNING expr_sequence BULK COLLECT INTO name_or_var_list
        { auto* r = CreateNode<TLzReturningClause>(); r->Mode = 2; r->Exprs = $2;
          r->Variables = $6; r->ReturningToken = $1; r->BulkToken = $3; r->CollectToken = $4;
          r->IntoToken = $5; $$ = r; }
    | %empty          { $$ = nullptr; }
    ;

/* ---------------------------------------------------------------------------------------
   Transactions
     COMMIT | ROLLBACK [WORK | TRAN [name] | TRANSACTION [name]]
     SAVE TRAN | TRANSACTION [name] */

commit_statement
    : COMMIT                              { $$ = TranStmt(nkMssqlCommit, $1, 1, nullptr, nullptr); }
    | COMMIT WORK                         { $$ = TranStmt(nkMssqlCommit, $1, 2, $2, nullptr); }
    | COMMIT TRAN opt_transaction_name    { $$ = TranStmt(nkMssqlCommit, $1, 3, $2, $3); }
    | COMMIT TRANSACTION opt_transaction_name  { $$ = TranStmt(nkMssqlCommit, $1, 4, $2, $3); }
    ;

rollback_statement
    : ROLLBACK                            { $$ = TranStmt(nkMssqlRollback, $1, 1, nullptr, nullptr); }
    | ROLLBACK WORK                       { $$ = TranStmt(nkMssqlRollback, $1, 2, $2, nullptr); }
    | ROLLBACK TRAN opt_transaction_name  { $$ = TranStmt(nkMssqlRollback, $1, 3, $2, $3); }
    | ROLLBACK TRANSACTION opt_transaction_name  { $$ = TranStmt(nkMssqlRollback, $1, 4, $2, $3); }
    ;

save_transaction_statement
    : SAVE TRAN opt_transaction_name         { $$ = TranStmt(nkMssqlSaveTrans, $1, 3, $2, $3); }
    | SAVE TRANSACTION opt_transaction_name  { $$ = TranStmt(nkMssqlSaveTrans, $1, 4, $2, $3); }
    ;

opt_transaction_name
    : identifier
    | tkSqlVar
    | %empty          { $$ = nullptr; }
    ;

/* ---------------------------------------------------------------------------------------
   CREATE TABLE and table variables
     CREATE [[LOCAL | GLOBAL] TEMP[ORARY]] TABLE name ( elements ) [ON filegroup]
       [TEXTIMAGE_ON filegroup]
     CREATE ... TABLE name [( columns )] AS query | CREATE ... TABLE name OF type
     DECLARE name | @v TABLE ( elements ) */

create_table_statement
    : CREATE opt_temporary_kind TABLE qualified_name '(' table_element_list ')'
      opt_storage_location opt_text_image_location
        { auto* c = NewCreateTable($2, $4); c->ElementList = $6;
          if ($8) { c->OnFilegroupToken = $8->TokenSlot2; c->OnFilegroup = $8; }
          if ($9) { c->TextImageOnToken = $9->TokenSlot2; c->TextImageOn = $9; }
          Keep(c, $1); Keep(c, $3); Keep(c, $5); Keep(c, $7); $$ = c; }
    | CREATE opt_temporary_kind TABLE qualified_name AS select_statement
        { auto* c = NewCreateTable($2, $4); c->SelectSource = Sel($6); c->AsToken = $5;
          Keep(c, $1); Keep(c, $3); $$ = c; }
    | CREATE opt_temporary_kind TABLE qualified_name '(' name_or_var_list ')' AS select_statement
        { auto* c = NewCreateTable($2, $4); c->ColumnNameList = $6; c->SelectSource = Sel($9);
          c->AsToken = $8; Keep(c, $1); Keep(c, $3); Keep(c, $5); Keep(c, $7); $$ = c; }
    | DECLARE qualified_name TABLE '(' table_element_list ')'
        { auto* c = NewCreateTable(nullptr, $2); c->IsDeclare = 1; c->ElementList = $5;
          Keep(c, $1); Keep(c, $3); Keep(c, $4); Keep(c, $6); $$ = c; }
    | DECLARE tkSqlVar TABLE '(' table_element_list ')'
        { auto* name = NameOf($2); Keep(name, $2);
          auto* c = NewCreateTable(nullptr, name); c->IsDeclare = 1; c->ElementList = $5;
          Keep(c, $1); Keep(c, $3); Keep(c, $4); Keep(c, $6); $$ = c; }
    ;

create_typed_table_statement
    : CREATE opt_temporary_kind TABLE qualified_name OF qualified_name
        { $$ = CreateNode<_TMssqlDummyStmt>(); }
    ;

opt_temporary_kind
    : TEMPORARY       { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
    | TEMP            { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
    | LOCAL TEMPORARY { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | LOCAL TEMP      { $$ = Holder(); $$->IntSlot1 = 4; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | GLOBAL TEMPORARY  { $$ = Holder(); $$->IntSlot1 = 5; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | GLOBAL TEMP     { $$ = Holder(); $$->IntSlot1 = 6; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | %empty          { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

opt_storage_location
    : ON identifier   { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | ON DEFAULT      { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | %empty          { $$ = nullptr; }
    ;

opt_text_image_location
    : TEXTIMAGE_ON identifier  { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | %empty                   { $$ = nullptr; }
    ;

table_element_list
    : table_element                         { $$ = MakeList($1, true); }
    | table_element_list ',' table_element  { $$ = Append($1, $3, $2); }
    ;

table_element
    : column_definition
    | table_constraint
    ;

column_definition
    : identifier data_type column_constraint_list
        { auto* c = CreateNode<TLzColumnDef>(); c->ColumnName = $1; c->SetDataType($2);
          c->ConstraintItems = $3; Keep(c, $1); $$ = c; }
    | identifier data_type
        { auto* c = CreateNode<TLzColumnDef>(); c->ColumnName = $1; c->SetDataType($2);
          Keep(c, $1); $$ = c; }
    ;

column_constraint_list
    : column_constraint                         { $$ = MakeList($1, true); }
    | column_constraint_list column_constraint  { $$ = AppendToList($1, $2, true); }
    ;

/* Column name lists. */

column_name_list
    : qualified_name                        { $$ = MakeList($1, true); }
    | column_name_list ',' qualified_name   { $$ = Append($1, $3, $2); }
    ;

paren_column_list
    : '(' column_name_list ')'  { $$ = Holder(); $$->Items = $2; Keep($$, $1); Keep($$, $3); }
    ;

opt_paren_column_list
    : '(' column_name_list ')'  { $$ = Holder(); $$->Items = $2; Keep($$, $1); Keep($$, $3); }
    | %empty                    { $$ = Holder(); }
    ;

/* ---------------------------------------------------------------------------------------
   ALTER TABLE name
     ALTER COLUMN col type [COLLATE name] [[NOT] NULL] | ALTER COLUMN col ADD | DROP ROWGUIDCOL
     ADD column definitions | [WITH CHECK | NOCHECK] ADD table constraints
     DROP [CONSTRAINT | COLUMN] name, ...
     [CHECK | NOCHECK] CONSTRAINT ALL | names
     [ENABLE | DISABLE] TRIGGER ALL | names */

alter_table_statement
    : ALTER TABLE qualified_name alter_column_action     { $$ = NewAlterTable($1, $2, $3, $4); }
    | ALTER TABLE qualified_name add_columns_action      { $$ = NewAlterTable($1, $2, $3, $4); }
    | ALTER TABLE qualified_name add_constraints_action  { $$ = NewAlterTable($1, $2, $3, $4); }
    | ALTER TABLE qualified_name drop_items_action       { $$ = NewAlterTable($1, $2, $3, $4); }
    | ALTER TABLE qualified_name constraint_check_action
        { auto* o = AlterOption(28); o->CheckConstraintPart = $4; $$ = NewAlterTable($1, $2, $3, o); }
    | ALTER TABLE qualified_name trigger_state_action
        { auto* o = AlterOption(29); o->TriggerPart = $4; $$ = NewAlterTable($1, $2, $3, o); }
    ;

alter_column_action
    : ALTER COLUMN identifier data_type opt_collation opt_null_spec
        { auto* o = AlterColumn($1, $2, $3); o->NewDataType = $4; o->CollatePart = $5;
          o->NullPart = $6; $$ = o; }
    | ALTER COLUMN identifier ADD ROWGUIDCOL
        { auto* o = AlterColumn($1, $2, $3); o->AddToken = $4; o->RowGuidColToken = $5; $$ = o; }
    | ALTER COLUMN identifier DROP ROWGUIDCOL
        { auto* o = AlterColumn($1, $2, $3); o->DropToken = $4; o->RowGuidColToken = $5; $$ = o; }
    ;

opt_collation
    : COLLATE identifier  { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | %empty              { $$ = nullptr; }
    ;

opt_null_spec
    : NULL            { $$ = Holder(); $$->TokenSlot1 = $1; }
    | NOT NULL        { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | %empty          { $$ = nullptr; }
    ;

add_columns_action
    : ADD column_definition_list
        { auto* o = AlterOption(25); o->AddToken = $1; o->ColumnDefList = $2; $$ = o; }
    ;

column_definition_list
    : column_definition                             { $$ = MakeList($1, true); }
    | column_definition_list ',' column_definition  { $$ = Append($1, $3, $2); }
    ;

add_constraints_action
    : ADD table_constraint_list
        { auto* o = AlterOption(26); o->AddToken = $1; o->AddConstraintList = $2; $$ = o; }
    | WITH CHECK ADD table_constraint_list
        { auto* o = AlterOption(26); o->WithToken = $1; o->CheckToken = $2; o->AddToken = $3;
          o->AddConstraintList = $4; $$ = o; }
    | WITH NOCHECK ADD table_constraint_list
        { auto* o = AlterOption(26); o->WithToken = $1; o->CheckToken = $2; o->AddToken = $3;
          o->AddConstraintList = $4; $$ = o; }
    ;

table_constraint_list
    : table_constraint                            { $$ = MakeList($1, true); }
    | table_constraint_list ',' table_constraint  { $$ = Append($1, $3, $2); }
    ;

drop_items_action
    : DROP drop_item_list
        { auto* o = AlterOption(27); o->DropToken = $1; o->DropItems = $2; $$ = o; }
    ;

drop_item_list
    : drop_item                     { $$ = MakeList($1, true); }
    | drop_item_list ',' drop_item  { $$ = Append($1, $3, $2); }
    ;

drop_item
    : CONSTRAINT identifier { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | COLUMN identifier     { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | identifier            { $$ = Holder(); $$->TokenSlot1 = $1; }
    ;

constraint_check_action
    : CONSTRAINT ALL                    { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
    | CONSTRAINT name_or_var_list       { $$ = Holder(); $$->Items = $2; Keep($$, $1); }
    | CHECK CONSTRAINT ALL              { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | NOCHECK CONSTRAINT ALL            { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | CHECK CONSTRAINT name_or_var_list { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
    | NOCHECK CONSTRAINT name_or_var_list
        { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
    ;

trigger_state_action
    : TRIGGER ALL                       { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
    | TRIGGER name_or_var_list          { $$ = Holder(); $$->Items = $2; Keep($$, $1); }
    | ENABLE TRIGGER ALL                { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | DISABLE TRIGGER ALL               { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
    | ENABLE TRIGGER name_or_var_list   { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
    | DISABLE TRIGGER name_or_var_list  { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
    ;

/* ---------------------------------------------------------------------------------------
   CREATE [UNIQUE | BITMAP | CLUSTERED | NONCLUSTERED] INDEX name ON table ( columns )
     [WITH options] [ON filegroup]
   CREATE | ALTER VIEW name [( columns )] AS query [WITH CHECK OPTION] */

create_index_statement
    : CREATE opt_index_kind INDEX qualified_name ON qualified_name '(' index_column_list ')'
      opt_index_options opt_storage_location
        { auto* i = CreateNode<TLz_CreateIndexSqlStatement>(); i->IndexName = $4;
          i->TableName = As<TLz_Attr>($6); i->ColumnList = $8; i->IndexKind = static_cast<uint8_t>($2->IntSlot1);
          i->IndexKindToken = $2->TokenSlot1; i->WithOptions = $10; i->OnFilegroup = $11;
          Keep(i, $1); Keep(i, $3); Keep(i, $5); Keep(i, $7); Keep(i, $9); $$ = i; }
    ;

opt_index_kind
    : UNIQUE          { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
    | BITMAP          { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
    | CLUSTERED       { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; }
    | NONCLUSTERED    { $$ = Holder(); $$->IntSlot1 = 4; $$->TokenSlot1 = $1; }
    | %empty          { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

index_column_list
    : index_column                        { $$ = MakeList($1, true); }
    | index_column_list ',' index_column  { $$ = Append($1, $3, $2); }
    ;

index_column
    : target_expr         { $$ = Holder(); $$->IntSlot1 = 0; $$->NodeSlot1 = $1; }
    | target_expr ASC     { $$ = Holder(); $$->IntSlot1 = 1; $$->NodeSlot1 = $1; $$->TokenSlot1 = $2; }
    | target_expr DESC    { $$ = Holder(); $$->IntSlot1 = 2; $$->NodeSlot1 = $1; $$->TokenSlot1 = $2; }
    ;

opt_index_options
    : WITH expr_list  { $$ = Holder(); $$->TokenSlot1 = $1; $$->Items = $2; }
    | %empty          { $$ = nullptr; }
    ;

create_view_statement
    : create_or_alter VIEW qualified_name opt_paren_column_list AS select_statement
        { auto* v = CreateNode<TLz_CreateViewSqlStatement>(); v->ViewName = $3;
          v->ColumnList = $4->Items; v->ColumnParens = $4; v->SelectSource = Sel($6);
          v->CheckOption = 0; Keep(v, $1); Keep(v, $2); Keep(v, $5); $$ = v; }
    | create_or_alter VIEW qualified_name opt_paren_column_list AS select_statement
      CHECK_OPTION_WITH CHECK OPTION
        { auto* v = CreateNode<TLz_CreateViewSqlStatement>(); v->ViewName = $3;
          v->ColumnList = $4->Items; v->ColumnParens = $4; v->SelectSource = Sel($6);
          v->CheckOption = 2; auto* w = Holder(); Keep(w, $7); Keep(w, $8); Keep(w, $9);
          v->CheckOptionWords = w; Keep(v, $1); Keep(v, $2); Keep(v, $5); $$ = v; }
    ;

/* ---------------------------------------------------------------------------------------
   Names, literals and data types
     name | name.name... | db..name | @variable | @@system_variable
     type [( n [, n] )] and the type words with rules of their own */

qualified_name
    : dotted_name
    | identifier                      { $$ = NameOf($1); }
    ;

dotted_name
    : identifier '.' name_part_list
        { auto* a = NameOf($1); a->FirstSeparator = $2; a->Parts = $3; Keep(a, $1); Keep(a, $2); $$ = a; }
    | identifier tkRange name_part_list
        { auto* a = NameOf($1); a->FirstSeparator = $2; a->Parts = $3; $$ = a; }
    | FULL '.' name_part_list
        { auto* a = NameOf($1); a->FirstSeparator = $2; a->Parts = $3; $$ = a; }
    | LEFT '.' name_part_list
        { auto* a = NameOf($1); a->FirstSeparator = $2; a->Parts = $3; $$ = a; }
    ;

name_part_list
    : identifier                        { $$ = MakeList($1, true); }
    | FULL                              { $$ = MakeList($1, true); }
    | LEFT                              { $$ = MakeList($1, true); }
    | name_part_list '.' identifier     { $$ = Append($1, $3, $2); }
    | name_part_list tkRange identifier { $$ = Append($1, $3, $2); }
    | name_part_list '.' '*'            { $$ = Append($1, $3, $2); }
    ;

identifier
    : tkIdentifier
    | identifier_keyword
    | name_keyword
    ;

local_name
    : tkIdentifier
    | unreserved_keyword
    | name_keyword
    ;

alias_word
    : tkIdentifier
    | identifier_keyword
    | name_keyword
    | function_keyword
    | alias_keyword
    ;

type_word
    : tkIdentifier
    | unreserved_keyword
    ;

constraint_name
    : identifier
    ;

integer_literal : tkInteger ;
string_literal  : tkString ;
float_literal   : tkFloat ;

/* Keywords that may stand where a name is expected, in lists of increasing reach. */

unreserved_keyword
    : ACCOUNT | ACTION | AFTER | AT | BEFORE | BOTH | BY | BYTE | CONCAT | CHECKPOINT
    | CONSTRAINTS | COUNT | COST | CYCLE | DATABASE | DECODE | DEFERRED | DOUBLE | DUMP
    | EACH | ESCAPE | EXCEPT | EXTRACT | HOUR | IMMEDIATE | ISOLATION | KEY | LEADING
    | LOCATOR | LOCK | LOG | MATCH | MAX | MIN | MINUTE | NATIONAL | NO | OBJECT | OF | OUT
    | OUTER | PARTIAL | PRECISION | READ | REF | RESTRICT | ROLE | RULE | SCHEMA | SECOND
    | SEQUENCE | STATISTICS | SUM | TRAILING | TRIGGER | TRIM | TRAN | TRANSACTION | USAGE
    | USER | VALUE | VALUES | VARYING | VIEW | WITHOUT | WRITE | WORK | FILE | LEVEL | ZONE
    | FOUND | SQL | BOOLEAN | INTERVAL | CONSTANT | EXIT | BLOCK | THEN | DATE | PUBLIC | TYPE
    | CAST | CONVERT | RAW | OUTPUT | ENCRYPTION | RECOMPILE | REPLICATION | RETURNS | REPLACE
    | SUBTYPE | STORE | FORMAT | COMMENT | PROC | CONNECT | FORALL | GLOBAL | LOCAL | ARRAY
    | COMMITTED | TEMPORARY | IDENTITY | INDEX | INT | AVG | STDEV | STDEVP | VAR | VARP
    | TEXTIMAGE_ON | RELATIVE | ABSOLUTE | TEMP | MARK | FORWARD_ONLY | STATIC | KEYSET
    | DYNAMIC | FAST_FORWARD | READ_ONLY | SCROLL_LOCKS | OPTIMISTIC | TYPE_WARNING
    | ROWGUIDCOL | NOCHECK | COLUMN | DISABLE | ENABLE | CLUSTERED | NONCLUSTERED | INSTEAD
    | ROLLUP | CUBE | FAST | FORCE | PLAN | KEEP | ROBUST | MAXDOP | KEEPFIXED | EXPAND | VIEWS
    ;

identifier_keyword
    : unreserved_keyword | FIRST | LAST | SCROLL | INSENSITIVE
    ;

name_keyword
    : CHARACTER | DEC | INTEGER | NCHAR | REAL | FLOAT | NUMERIC | NUMBER | DECIMAL | BIT
    | SMALLINT | TIME | TIMESTAMP | VARCHAR2 | EXCEPTION | CURRENT | PRIOR
    ;

function_keyword
    : BETWEEN | FULL | IS | LIKE | JOIN | LEFT | CHAR | UNIQUE | RIGHT | MONTH | YEAR | DAY
    ;

alias_keyword
    : CASCADE | CURSOR | INNER | BLOB | CLOB | CONSTRAINT | DEFERRABLE | LOB | NCLOB | ONLY
    | FUNCTION | PERCENT | PRIMARY | SOME | USING | WHEN | EXISTS | TOP | AS
    ;

system_variable
    : SV_connections | SV_cpu_busy | SV_cursor_rows | SV_datefirst | SV_dbts | SV_error
    | SV_fetch_status | SV_idle | SV_io_busy | SV_langid | SV_language | SV_lock_timeout
    | SV_max_connections | SV_max_precision | SV_nestlevel | SV_options | SV_pack_received
    | SV_pack_sent | SV_packet_errors | SV_procid | SV_remserver | SV_rowcount | SV_servername
    | SV_servicename | SV_spid | SV_textsize | SV_timeticks | SV_total_errors | SV_total_read
    | SV_total_write | SV_trancount | SV_version | SV_identity
    ;

/* Data types. */

data_type
    : data_type_body opt_array_bounds   { $$ = $1; }
    ;

opt_array_bounds
    : %empty          { $$ = nullptr; }
    ;

data_type_body
    : named_type
    | numeric_type
    | character_type
    | datetime_type
    | long_type
    | large_object_type
    ;

named_type
    : type_word       { $$ = TypeOf(2, $1); RecogniseNamedType($$); }
    | type_word '(' integer_literal ')'
        { $$ = TypeOf(2, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
    | type_word '(' integer_literal ',' integer_literal ')'
        { $$ = TypeOf(2, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->CommaToken = $4;
          $$->ScaleToken = $5; $$->RParenToken = $6; }
    ;

numeric_type
    : FLOAT           { $$ = TypeOf(3, $1); }
    | FLOAT '(' integer_literal ')'
        { $$ = TypeOf(3, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
    | DOUBLE PRECISION  { $$ = TypeOf(7, $1); $$->SecondWordToken = $2; }
    | DECIMAL         { $$ = TypeOf(8, $1); }
    | DECIMAL '(' integer_literal ')'
        { $$ = TypeOf(8, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
    | DECIMAL '(' integer_literal ',' integer_literal ')'
        { $$ = TypeOf(8, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->CommaToken = $4;
          $$->ScaleToken = $5; $$->RParenToken = $6; }
    | DEC             { $$ = TypeOf(9, $1); }
    | DEC '(' integer_literal ')'
        { $$ = TypeOf(9, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
    | DEC '(' integer_literal ',' integer_literal ')'
        { $$ = TypeOf(9, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->CommaToken = $4;
          $$->ScaleToken = $5; $$->RParenToken = $6; }
    | NUMERIC         { $$ = TypeOf(10, $1); }
    | NUMERIC '(' integer_literal ')'
        { $$ = TypeOf(10, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
    | NUMERIC '(' integer_literal ',' integer_literal ')'
        { $$ = TypeOf(10, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->CommaToken = $4;
          $$->ScaleToken = $5; $$->RParenToken = $6; }
    | NUMBER          { $$ = TypeOf(11, $1); }
    | NUMBER '(' integer_literal ')'
        { $$ = TypeOf(11, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
    | NUMBER '(' integer_literal ',' integer_literal ')'
        { $$ = TypeOf(11, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->CommaToken = $4;
          $$->ScaleToken = $5; $$->RParenToken = $6; }
    | BIT             { $$ = TypeOf(21, $1); }
    | INTEGER         { $$ = TypeOf(13, $1); }
    | SMALLINT        { $$ = TypeOf(40, $1); }
    | REAL            { $$ = TypeOf(41, $1); }
    ;

character_type
    : character_type_word
        { $$ = TypeOf(static_cast<uint8_t>($1->IntSlot1), $1->TokenSlot1); }
    | character_type_word '(' integer_literal ')'
        { $$ = TypeOf(static_cast<uint8_t>($1->IntSlot1), $1->TokenSlot1); $$->LParenToken = $2;
          $$->LengthToken = $3; $$->RParenToken = $4; }
    ;

character_type_word
    : CHAR            { $$ = Holder(); $$->IntSlot1 = 46; $$->TokenSlot1 = $1; }
    | NCHAR           { $$ = Holder(); $$->IntSlot1 = 55; $$->TokenSlot1 = $1; }
    | VARCHAR         { $$ = Holder(); $$->IntSlot1 = 47; $$->TokenSlot1 = $1; }
    | NVARCHAR        { $$ = Holder(); $$->IntSlot1 = 51; $$->TokenSlot1 = $1; }
    ;

datetime_type
    : TIMESTAMP       { $$ = TypeOf(57, $1); }
    | TIMESTAMP '(' integer_literal ')'
        { $$ = TypeOf(57, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
    | TIMESTAMP WITH TIME ZONE
        { $$ = TypeOf(58, $1); $$->TrailToken1 = $2; $$->TrailToken3 = $3; $$->TrailToken4 = $4; }
    | TIMESTAMP '(' integer_literal ')' WITH TIME ZONE
        { $$ = TypeOf(58, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4;
          $$->TrailToken1 = $5; $$->TrailToken3 = $6; $$->TrailToken4 = $7; }
    | TIMESTAMP WITH LOCAL TIME ZONE
        { $$ = TypeOf(59, $1); $$->TrailToken1 = $2; $$->TrailToken2 = $3; $$->TrailToken3 = $4;
          $$->TrailToken4 = $5; }
    | TIMESTAMP '(' integer_literal ')' WITH LOCAL TIME ZONE
        { $$ = TypeOf(59, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4;
          $$->TrailToken1 = $5; $$->TrailToken2 = $6; $$->TrailToken3 = $7; $$->TrailToken4 = $8; }
    | DATE FORMAT string_literal
        { $$ = TypeOf(60, $1); $$->SecondWordToken = $2; $$->LengthToken = $3; }
    ;

long_type
    : LONG            { $$ = TypeOf(66, $1); }
    | LONG RAW        { $$ = TypeOf(68, $1); $$->SecondWordToken = $2; }
    ;

large_object_type
    : BLOB            { $$ = TypeOf(69, $1); }
    | CLOB            { $$ = TypeOf(70, $1); }
    | NCLOB           { $$ = TypeOf(71, $1); }
    | BFILE           { $$ = TypeOf(72, $1); }
    ;

/* ---------------------------------------------------------------------------------------
   FROM items, joins and aliases
     table [( args )] [alias] [[WITH] ( hints )] | @table | ( query ) [alias]
     item [CROSS | NATURAL] JOIN item | item [kind] [hint] JOIN item ON cond | USING ( names )
     ( join ) [alias] */

from_item_list
    : from_item                     { $$ = MakeList($1, true); }
    | from_item_list ',' from_item  { $$ = Append($1, $3, $2); }
    ;

from_item
    : table_reference
    | paren_select                  { $$ = DerivedTable($1, nullptr); }
    | paren_select table_alias      { $$ = DerivedTable($1, $2); }
    | join_expression
    | '(' join_expression ')' table_alias
        { auto* j = CreateNode<TLz_JoinExpr>(); j->JoinType = 11; j->LeftItem = $2;
          j->AliasClause = As<TLz_AliasClause>($4); Keep(j, $1); Keep(j, $3); $$ = j; }
    ;

table_source_name
    : qualified_name
    | tkSqlVar                      { $$ = NameOf($1); }
    ;

table_reference
    : table_source_name %prec POSTFIX  { $$ = TableRef($1); }
    | table_source_name '(' ')' %prec POSTFIX
        { auto* t = TableRef($1); t->HasArgs = 1; t->HintsFlag = 0; Keep(t, $2); Keep(t, $3); $$ = t; }
    | table_source_name '(' expr_list ')' %prec POSTFIX
        { auto* t = TableRef($1); t->ArgList = $3; t->HasArgs = 1; t->HintsFlag = 0;
          Keep(t, $2); Keep(t, $4); $$ = t; }
    | table_source_name '(' ')' table_alias
        { auto* t = TableRef($1); t->HasArgs = 1; t->HintsFlag = 0;
          t->AliasClause = As<TLz_AliasClause>($4); Keep(t, $2); Keep(t, $3); $$ = t; }
    | table_source_name '(' expr_list ')' table_alias
        { auto* t = TableRef($1); t->ArgList = $3; t->HasArgs = 1; t->HintsFlag = 0;
          t->AliasClause = As<TLz_AliasClause>($5); Keep(t, $2); Keep(t, $4); $$ = t; }
    | table_source_name WITH '(' expr_list ')'
        { auto* t = TableRef($1); t->Hints = $4; t->HintsFlag = 1; Keep(t, $3); Keep(t, $5);
          Keep(t, $2); $$ = t; }
    | table_source_name table_alias
        { auto* t = TableRef($1); t->AliasClause = As<TLz_AliasClause>($2); $$ = t; }
    | table_source_name table_alias '(' expr_list ')'
        { auto* t = TableRef($1); t->AliasClause = As<TLz_AliasClause>($2); t->Hints = $4;
          t->HintsFlag = 0; Keep(t, $3); Keep(t, $5); $$ = t; }
    | table_source_name table_alias WITH '(' expr_list ')'
        { auto* t = TableRef($1); t->AliasClause = As<TLz_AliasClause>($2); t->Hints = $5;
          t->HintsFlag = 1; Keep(t, $4); Keep(t, $6); Keep(t, $3); $$ = t; }
    ;

join_expression
    : '(' join_expression ')'
        { auto* j = CreateNode<TLz_JoinExpr>(); j->JoinType = 11; j->LeftItem = $2;
          Keep(j, $1); Keep(j, $3); $$ = j; }
    | from_item CROSS JOIN from_item      { $$ = Join(1, $1, $4, nullptr, nullptr, nullptr); Keep($$, $2); Keep($$, $3); }
    | from_item NATURAL JOIN from_item    { $$ = Join(2, $1, $4, nullptr, nullptr, nullptr); Keep($$, $2); Keep($$, $3); }
    | from_item JOIN from_item join_condition
        { $$ = Join(0, $1, $3, $4, nullptr, nullptr); Keep($$, $2); }
    | from_item join_hint JOIN from_item join_condition
        { $$ = Join(0, $1, $4, $5, nullptr, $2); Keep($$, $3); }
    | from_item join_kind JOIN from_item join_condition
        { $$ = Join($2->IntSlot1, $1, $4, $5, $2, nullptr); Keep($$, $3); }
    | from_item join_kind join_hint JOIN from_item join_condition
        { $$ = Join($2->IntSlot1, $1, $5, $6, $2, $3); Keep($$, $4); }
    ;

join_kind
    : FULL opt_outer_word
        { $$ = Holder(); $$->IntSlot1 = 4 + $2->IntSlot1; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2->TokenSlot1; }
    | LEFT opt_outer_word
        { $$ = Holder(); $$->IntSlot1 = 5 + $2->IntSlot1; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2->TokenSlot1; }
    | RIGHT opt_outer_word
        { $$ = Holder(); $$->IntSlot1 = 6 + $2->IntSlot1; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2->TokenSlot1; }
    | INNER           { $$ = Holder(); $$->IntSlot1 = 10; $$->TokenSlot1 = $1; }
    ;

opt_outer_word
    : OUTER           { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; }
    | %empty          { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

join_hint
    : LOOP | HASH | MERGE | REMOTE
    ;

join_condition
    : USING '(' name_or_var_list ')'
        { auto* q = CreateNode<TLz_joinqual>(); q->QualKind = 1; q->UsingList = $3;
          Keep(q, $1); Keep(q, $2); Keep(q, $4); $$ = q; }
    | ON expr
        { auto* q = CreateNode<TLz_joinqual>(); q->QualKind = 2; q->OnCondition = $2; Keep(q, $1); $$ = q; }
    ;

table_alias
    : AS string_literal       { $$ = Alias($1, $2, nullptr); }
    | AS dotted_alias         { $$ = Alias($1, nullptr, $2); }
    | identifier              { $$ = Alias(nullptr, $1, nullptr); }
    | string_literal          { $$ = Alias(nullptr, $1, nullptr); }
    | integer_literal         { $$ = Alias(nullptr, $1, nullptr); }
    | AS integer_literal      { $$ = Alias($1, $2, nullptr); }
    ;

column_alias
    : AS string_literal       { $$ = Alias($1, $2, nullptr); }
    | AS integer_literal      { $$ = Alias($1, $2, nullptr); }
    | string_literal          { $$ = Alias(nullptr, $1, nullptr); }
    | integer_literal         { $$ = Alias(nullptr, $1, nullptr); }
    | AS dotted_alias         { $$ = Alias($1, nullptr, $2); }
    | dotted_alias            { $$ = Alias(nullptr, nullptr, $1); }
    ;

dotted_alias
    : alias_word                    { $$ = MakeList($1, true); }
    | dotted_alias '.' alias_word   { $$ = Append($1, $3, $2); }
    ;

name_or_var_list
    : constraint_name                       { $$ = MakeList($1, true); }
    | tkSqlVar                              { $$ = MakeList($1, true); }
    | name_or_var_list ',' constraint_name  { $$ = Append($1, $3, $2); }
    | name_or_var_list ',' tkSqlVar         { $$ = Append($1, $3, $2); }
    ;

name_or_var_sequence
    : constraint_name                       { $$ = MakeList($1, true); }
    | tkSqlVar                              { $$ = MakeList($1, true); }
    | name_or_var_sequence constraint_name  { $$ = AppendToList($1, $2, true); }
    | name_or_var_sequence tkSqlVar         { $$ = AppendToList($1, $2, true); }
    ;

/* ---------------------------------------------------------------------------------------
   Column and table constraints
     [CONSTRAINT name] NOT NULL | NULL | UNIQUE | PRIMARY KEY [CLUSTERED | NONCLUSTERED]
       [ON filegroup] | COLLATE name | IDENTITY [( seed, step )] | CHECK ( cond )
       | DEFAULT value [WITH VALUES] | REFERENCES table [( columns )] [MATCH ...] [ON ...]
     [CONSTRAINT name] CHECK ( cond ) | UNIQUE | PRIMARY KEY [clustering] ( columns )
       [ON filegroup] | FOREIGN KEY ( columns ) [REFERENCES ...] */

column_constraint
    : CONSTRAINT constraint_name column_constraint_body  { $$ = NameConstraint($1, $2, $3); }
    | column_constraint_body
    | constraint_deferral
    ;

table_constraint
    : CONSTRAINT constraint_name table_constraint_body   { $$ = NameConstraint($1, $2, $3); }
    | table_constraint_body
    ;

column_constraint_body
    : NOT NULL
        { auto* c = NewConstraint(ctNotNull, 0); c->NotToken = $1; c->NullToken = $2; $$ = c; }
    | NULL
        { auto* c = NewConstraint(ctNull, 0); c->NullToken = $1; $$ = c; }
    | UNIQUE opt_clustering opt_storage_location
        { auto* c = NewConstraint(ctUnique, 0); c->UniqueToken = $1; c->KeyOption = $2;
          c->IndexOption = $3; $$ = c; }
    | PRIMARY KEY opt_clustering opt_storage_location
        { auto* c = NewConstraint(ctPrimaryKey, 0); c->PrimaryToken = $1; c->KeyToken = $2;
          c->KeyOption = $3; c->IndexOption = $4; $$ = c; }
    | COLLATE identifier
        { auto* c = NewConstraint(ctCollate, 0); c->Collation = $2; c->CollateToken = $1; $$ = c; }
    | IDENTITY
        { auto* c = NewConstraint(ctIdentity, 0); c->IdentityToken = $1; $$ = c; }
    | IDENTITY '(' expr_list ')'
        { auto* c = NewConstraint(ctIdentity, 0); c->Columns = $3; c->IdentityToken = $1;
          c->LParenToken = $2; c->RParenToken = $4; $$ = c; }
    | CHECK '(' expr ')'
        { auto* c = NewConstraint(ctCheck, 0); c->Expr = $3; c->CheckToken = $1;
          c->LParenToken = $2; c->RParenToken = $4; $$ = c; }
    | DEFAULT bound_expr
        { auto* c = NewConstraint(ctDefault, 0); c->Expr = $2; c->DefaultToken = $1; $$ = c; }
    | DEFAULT bound_expr WITH VALUES
        { auto* c = NewConstraint(ctDefault, 0); c->Expr = $2; c->DefaultToken = $1;
          c->DefaultTrail1 = $3; c->DefaultTrail2 = $4; $$ = c; }
    | REFERENCES qualified_name
        { $$ = References(NewConstraint(ctReferences, 0), $1, $2, nullptr, nullptr, nullptr); }
    | REFERENCES qualified_name paren_column_list
        { $$ = References(NewConstraint(ctReferences, 0), $1, $2, $3, nullptr, nullptr); }
    | REFERENCES qualified_name match_option
        { $$ = References(NewConstraint(ctReferences, 0), $1, $2, nullptr, $3, nullptr); }
    | REFERENCES qualified_name paren_column_list match_option
        { $$ = References(NewConstraint(ctReferences, 0), $1, $2, $3, $4, nullptr); }
    | REFERENCES qualified_name referential_actions
        { $$ = References(NewConstraint(ctReferences, 0), $1, $2, nullptr, nullptr, $3); }
    | REFERENCES qualified_name paren_column_list referential_actions
        { $$ = References(NewConstraint(ctReferences, 0), $1, $2, $3, nullptr, $4); }
    | REFERENCES qualified_name match_option referential_actions
        { $$ = References(NewConstraint(ctReferences, 0), $1, $2, nullptr, $3, $4); }
    | REFERENCES qualified_name paren_column_list match_option referential_actions
        { $$ = References(NewConstraint(ctReferences, 0), $1, $2, $3, $4, $5); }
    ;

/* A deferral clause is kept as its words, so that the column keeps it as written. */
constraint_deferral
    : DEFERRABLE      { $$ = Holder(); Keep($$, $1); }
    | NOT DEFERRABLE  { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
    ;

table_constraint_body
    : CHECK '(' expr ')'
        { auto* c = NewConstraint(ctCheck, 1); c->Expr = $3; c->CheckToken = $1;
          c->LParenToken = $2; c->RParenToken = $4; $$ = c; }
    | UNIQUE opt_clustering '(' column_name_list ')' opt_storage_location
        { auto* c = NewConstraint(ctUnique, 1); c->Columns = $4; c->UniqueToken = $1;
          c->LParenToken = $3; c->RParenToken = $5; c->KeyOption = $2; c->IndexOption = $6; $$ = c; }
    | PRIMARY KEY opt_clustering '(' column_name_list ')' opt_storage_location
        { auto* c = NewConstraint(ctPrimaryKey, 1); c->Columns = $5; c->PrimaryToken = $1;
          c->KeyToken = $2; c->LParenToken = $4; c->RParenToken = $6; c->KeyOption = $3;
          c->IndexOption = $7; $$ = c; }
    | FOREIGN KEY '(' column_name_list ')'
        { $$ = ForeignKey($1, $2, $3, $4, $5); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name
        { $$ = References(ForeignKey($1, $2, $3, $4, $5), $6, $7, nullptr, nullptr, nullptr); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name paren_column_list
        { $$ = References(ForeignKey($1, $2, $3, $4, $5), $6, $7, $8, nullptr, nullptr); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name match_option
        { $$ = References(ForeignKey($1, $2, $3, $4, $5), $6, $7, nullptr, $8, nullptr); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name paren_column_list match_option
        { $$ = References(ForeignKey($1, $2, $3, $4, $5), $6, $7, $8, $9, nullptr); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name referential_actions
        { $$ = References(ForeignKey($1, $2, $3, $4, $5), $6, $7, nullptr, nullptr, $8); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name paren_column_list
      referential_actions
        { $$ = References(ForeignKey($1, $2, $3, $4, $5), $6, $7, $8, nullptr, $9); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name match_option
      referential_actions
        { $$ = References(ForeignKey($1, $2, $3, $4, $5), $6, $7, nullptr, $8, $9); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES qualified_name paren_column_list
      match_option referential_actions
        { $$ = References(ForeignKey($1, $2, $3, $4, $5), $6, $7, $8, $9, $10); }
    ;

opt_clustering
    : CLUSTERED
    | NONCLUSTERED
    | %empty          { $$ = nullptr; }
    ;

match_option
    : MATCH FULL      { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | MATCH PARTIAL   { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    ;

referential_actions
    : on_delete_clause                   { $$ = RefActions(1, $1, nullptr); }
    | on_update_clause                   { $$ = RefActions(2, nullptr, $1); }
    | on_delete_clause on_update_clause  { $$ = RefActions(3, $1, $2); }
    | on_update_clause on_delete_clause  { $$ = RefActions(4, $2, $1); }
    ;

on_delete_clause
    : ON DELETE referential_action  { $$ = $3; $$->TokenSlot3 = $1; $$->TokenSlot4 = $2; }
    ;

on_update_clause
    : ON UPDATE referential_action  { $$ = $3; $$->TokenSlot3 = $1; $$->TokenSlot4 = $2; }
    ;

referential_action
    : NO ACTION       { $$ = Holder(); $$->IntSlot1 = 0; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | RESTRICT        { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
    | CASCADE         { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
    | SET NULL        { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    | SET DEFAULT     { $$ = Holder(); $$->IntSlot1 = 4; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    ;
%%
