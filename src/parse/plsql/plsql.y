/* The Oracle PL/SQL grammar: one unit (anonymous block, procedure, function, package,
   trigger or type). Only the words of PlsqlReservedWords reach it as keywords; every other
   keyword of the Oracle lexer arrives as an identifier. SQL statements inside the unit are
   carved out whole by their first keyword's rule and parsed later by the Oracle SQL grammar.
   Bison's own $accept rule comes first, so grammar rule r is bison rule r + 1. */

%code top {
#include <string>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/plsql/lzparseoracleplsql.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/plsqlstatement.h"
#include "statementstructure/plsqlstatement_control.h"
#include "statementstructure/plsqlstatement_decl.h"
#include "statementstructure/plsqlstatement_stmt.h"
#include "statementstructure/plsqlstatement_types.h"
#include "statementstructure/plsqlstatement_units.h"
#include "statementstructure/sqlstatement_dml.h"
#include "statementstructure/sqlstatement_select.h"
#include "statementstructure/sqlstatement_simple.h"
}

%code {
namespace {
inline void Keep(qs::TLz_Node* Node, qs::TSourceToken* Token) {
  if (Node && Token) Node->Tokens->Add(Token);
}
template <class T>
inline T* As(qs::TLz_Node* Node) {
  return dynamic_cast<T*>(Node);
}
inline qs::TLzCustomExpression* Ex(qs::TLz_Node* Node) {
  return dynamic_cast<qs::TLzCustomExpression*>(Node);
}
}  // namespace
}

%define api.parser.class {TLzParserOraclePlsql}
%define api.value.type {oracleplsqlYYSType}
%define lr.default-reduction consistent

/* Shifting settles every choice the levels below leave open: a reserved word that may also
   be a name (REF, EXTRACT, EXISTS, BODY, SQL ...) is read as the keyword when its construct
   can go on, a name and "@" link form one object name, "(" after a subquery closes it, and
   the postfix forms yield to the operators that follow. */
%expect 49

/* Keywords: the reserved words that the Oracle lexer knows, with its codes
   (src/lexer/oracle/lzlexoracle_keywords.def); the build checks that they agree. */
%token <Token> ADD 382 AFTER 497 ALL 383 ALTER 384 AND 385 ANY 386 ARRAY 276 AS 387 ASC 388
%token <Token> ASSOCIATE 891 AT 280 AUTHID 896 BEFORE 508 BEGIN 284 BETWEEN 390 BFILE 509
%token <Token> BINARY_INTEGER 285 BLOB 511 BODY 286 BOOLEAN 287 BOTH 847 BULK 288 BY 391
%token <Token> BYTE 834 CALL 894 CASE 289 CHAR 392 CHARACTER 521 CHECK 393 CLOB 527 CLOSE 291
%token <Token> COLLECT 822 COMMENT 396 COMMIT 533 CONNECT 398 CONSTANT 294 CREATE 399
%token <Token> CURRENT 400 CURSOR 297 DATABASE 298 DATE 401 DAY 840 DDL 893 DEC 560 DECIMAL 402
%token <Token> DECLARE 303 DEFAULT 403 DELETE 404 DESC 405 DETERMINISTIC 878 DISASSOCIATE 892
%token <Token> DISTINCT 406 DOUBLE 571 DROP 407 EACH 573 ELSE 408 ELSIF 309 END 310 ESCAPE 576
%token <Token> EXCEPTION 312 EXCEPTION_INIT 313 EXECUTE 583 EXISTS 410 EXIT 314 EXTRACT 845
%token <Token> FETCH 316 FLOAT 412 FOR 413 FORALL 857 FORCE 594 FOUND 872 FROM 414 FUNCTION 318
%token <Token> GOTO 320 GROUP 416 HAVING 417 HOUR 839 IF 321 IMMEDIATE 419 IN 420 INDEX 422
%token <Token> INDICATOR 323 INSERT 424 INSTEAD 614 INT 615 INTEGER 425 INTERSECT 426
%token <Token> INTERVAL 843 INTO 427 IS 428 ISOLATION 617 ISOPEN 866 LEVEL 429 LIKE 430
%token <Token> LOCAL 629 LOCK 431 LONG 432 LOOP 326 MAX 327 MEMBER 646 MIN 328 MINUTE 838
%token <Token> MODE 436 MONTH 841 NATIONAL 654 NATURAL 330 NATURALN 331 NCHAR 655 NOT 441
%token <Token> NOTFOUND 871 NOWAIT 442 NULL 443 NUMBER 444 NUMERIC 684 NVARCHAR2 685 OBJECT 686
%token <Token> OF 445 ON 447 ONLY 693 OPEN 335 OPTION 449 OR 450 ORDER 451 OTHERS 336 OUT 337
%token <Token> OVER 880 OVERLAPS 831 PACKAGE 338 PARALLEL_ENABLE 879 PARTITION 339 PCTFREE 452
%token <Token> PLS_INTEGER 340 POSITIVE 341 POSITIVEN 342 PRAGMA 343 PRECISION 717 PRIOR 453
%token <Token> PROCEDURE 345 PUBLIC 455 RAISE 861 RAW 456 REAL 347 RECORD 348 REF 349
%token <Token> REPLACE 735 RESTRICT_REFERENCES 877 RETURN 352 RETURNING 740 REVERSE 353
%token <Token> ROLLBACK 492 ROW 460 ROWCOUNT 862 ROWNUM 463 ROWTYPE 354 SAVEPOINT 493
%token <Token> SCHEMA 356 SECOND 837 SELECT 465 SERIALLY_REUSABLE 876 SET 467 SHARE 468
%token <Token> SMALLINT 470 SOME 765 SQL 360 SQLCODE 361 SQLERRM 362 START 471 SUBTYPE 365
%token <Token> SUCCESSFUL 472 SUM 366 SYNONYM 473 TABLE 475 THEN 476 TIME 788 TIMESTAMP 789
%token <Token> TO 477 TOP 853 TRAILING 849 TRANSACTION 793 TRIGGER 478 TRIGGERS 795 TYPE 372
%token <Token> TYPECAST 832 UPDATE 482 UROWID 844 USING 810 VARCHAR 486 VARCHAR2 487 VARRAY 813
%token <Token> VARYING 814 WHEN 376 WHILE 377 WITH 491 WITHOUT 815 YEAR 842 ZONE 836
/* Tokens of every lexer, and the Oracle lexer's composite tokens. */
%token <Token> tkFloat 261 tkString 262 tkInteger 263 tkIdentifier 264 tkOperator 265
%token <Token> tkBindVar 266 tkAssign 267 tkRange 268 tkDoubleLess 269 tkDoubleGreater 270
%token <Token> tkOuterJoin 926
%token <Token> '%' '(' ')' '*' '+' ',' '-' '.' '/' ';' '<' '=' '>' '@' '[' ']' '^'

/* Operator levels, loosest first. */
%precedence PRIOR                   /* PRIOR takes the whole expression on its right */
%precedence DAY YEAR                /* interval qualifiers apply to all that stands before */
%left OR AND                        /* one level: a OR b AND c is (a OR b) AND c */
%right NOT                          /* also the NOT of NOT LIKE, NOT IN, NOT BETWEEN */
%right '='                          /* a = b = c is a = (b = c) */
%nonassoc '<' '>'                   /* a < b < c: the loop's ';' repair groups it left */
%nonassoc LIKE                      /* a LIKE b LIKE c: left through the repair too */
%precedence ESCAPE                  /* an ESCAPE operand ends before = < > LIKE */
%precedence IN BETWEEN              /* a = b IN (1) is a = (b IN (1)) */
%left tkOperator                    /* a || b IS NULL is a || (b IS NULL) */
%precedence IS                      /* a + b IS NULL is (a + b) IS NULL */
%left '+' '-'                       /* arithmetic groups from the left */
%left '*' '/' '%'
%left '^'                           /* -a ^ 2 is (-a) ^ 2: the prefix binds tighter */
%precedence AT                      /* AT TIME ZONE binds to its operand */
%precedence UMINUS                  /* prefix + and - */
%precedence TYPECAST                /* a + b TYPECAST t casts b alone */

%type <Node> compilation_unit plsql_block declare_section declaration statement
%type <Node> exception_handler create_procedure create_function procedure_body function_body
%type <Node> procedure_spec function_spec package_unit package_spec package_body
%type <Node> package_spec_item package_body_item package_declaration package_pragma
%type <Node> variable_declaration constant_declaration subtype_declaration
%type <Node> exception_declaration exception_init_pragma type_declaration type_definition
%type <Node> table_type_definition varray_type_definition record_type_definition
%type <Node> field_declaration cursor_declaration cursor_spec cursor_body cursor_parameter
%type <Node> parameter opt_default_value
%type <Node> assignment_statement assignment_target exit_statement goto_statement if_statement
%type <Node> elsif_clause case_statement loop_statement forall_statement raise_statement
%type <Node> return_statement null_statement close_statement open_statement
%type <Node> open_for_query_statement open_for_expr_statement fetch_statement
%type <Node> execute_immediate_statement procedure_call sql_statement condition
%type <Node> exit_condition lower_bound upper_bound
%type <Node> embedded_select embedded_insert embedded_delete embedded_update embedded_commit
%type <Node> embedded_rollback embedded_savepoint embedded_set_transaction embedded_lock_table
%type <Node> embedded_call
%type <Node> plsql_expr sql_expr between_bound primary row_predicate in_target subquery
%type <Node> function_call builtin_function opt_extract_source literal_constant case_expr
%type <Node> opt_case_selector case_when_clause
%type <Node> create_trigger trigger_timing trigger_event_clause dml_event_clause dml_event
%type <Node> opt_referencing_clause opt_for_each_row ddl_event_clause ddl_event
%type <Node> database_event_clause database_event opt_trigger_when

%type <HolderNode> opt_block_label opt_exception_section opt_create_clause opt_authid_clause
%type <HolderNode> opt_function_properties opt_not_null opt_index_by opt_cursor_parameters
%type <HolderNode> opt_parameter_list opt_exec_into opt_exec_using opt_returning_into
%type <HolderNode> list_quantifier opt_float_precision opt_decimal_precision
%type <HolderNode> opt_number_precision char_type_word opt_char_set opt_case_else

%type <List> declaration_list statement_list exception_handler_list exception_name_list
%type <List> package_spec_item_list package_body_item_list field_list cursor_parameter_list
%type <List> parameter_list elsif_list bind_argument_list name_tail name_list chained_call
%type <List> row_value_list row_value_items in_list sql_expr_list case_when_list
%type <List> array_bound_list dml_event_list ddl_event_list database_event_list

%type <NameNode> unit_name object_name compound_name function_name

%type <TypeNode> plsql_type sql_type sql_type_body builtin_type user_type_name number_type
%type <TypeNode> char_type date_time_type interval_type long_raw_type lob_type rowid_type
%type <TypeNode> constant_type element_type cursor_return_type

%type <Token> ident type_ident unreserved_word type_word_ident function_keyword_name
%type <Token> declare_keyword begin_keyword unit_is_or_as opt_end_label label_name is_or_as
%type <Token> subtype_name field_name cursor_name opt_in parameter_name variable_name
%type <Token> comparison_operator op_char integer_token string_token float_token
%type <Token> extract_field opt_varying opt_length_semantics

%start compilation_unit

%%

/* ---- Units -------------------------------------------------------------------------------
   An anonymous block needs its ";"; the other units take one or leave it. Object and
   collection types are recognised without a tree. */

compilation_unit
  : package_unit { RootNode = $1; }
  | create_procedure { RootNode = $1; }
  | create_function { RootNode = $1; }
  | create_trigger { RootNode = $1; }
  | package_unit ';' { $$ = Close($1, $2); RootNode = $$; }
  | create_procedure ';' { $$ = Close($1, $2); RootNode = $$; }
  | create_function ';' { $$ = Close($1, $2); RootNode = $$; }
  | create_trigger ';' { $$ = Close($1, $2); RootNode = $$; }
  | plsql_block ';' { $$ = Close($1, $2); RootNode = $$; }
  | object_type_unit { }
  | object_type_unit ';' { }
  | create_varray_type { }
  | create_varray_type ';' { }
  | create_table_type { }
  | create_table_type ';' { }
  | %empty { $$ = nullptr; }
  ;

/* [<<label>>] [DECLARE declarations] BEGIN statements [EXCEPTION handlers] END [label] */

plsql_block
  : declare_section begin_keyword statement_list opt_exception_section END opt_end_label
      { $$ = Block($1, $2, $3, $4, $5, $6); }
  ;

declare_section
  : opt_block_label
      { auto* d = CreateNode<TLzPlsql_Decl>(); if ($1) { d->BlockLabelToken = $1->TokenSlot1; d->BlockLabelNode = $1; } $$ = d; }
  | opt_block_label declare_keyword
      { auto* d = CreateNode<TLzPlsql_Decl>(); if ($1) { d->BlockLabelToken = $1->TokenSlot1; d->BlockLabelNode = $1; } d->DeclareToken = $2; $$ = d; }
  | opt_block_label declare_keyword declaration_list
      { auto* d = CreateNode<TLzPlsql_Decl>(); if ($1) { d->BlockLabelToken = $1->TokenSlot1; d->BlockLabelNode = $1; } d->DeclareToken = $2; d->Declarations = $3; $$ = d; }
  ;

opt_block_label
  : tkDoubleLess label_name tkDoubleGreater { $$ = Holder(); $$->TokenSlot1 = $2; Keep($$, $1); Keep($$, $3); }
  | %empty { $$ = nullptr; }
  ;

/* A failing statement's raw tokens start after DECLARE, BEGIN and a unit's IS or AS. */
declare_keyword : DECLARE { $$ = $1; MarkRawStart(); } ;
begin_keyword : BEGIN { $$ = $1; MarkRawStart(); } ;
unit_is_or_as : is_or_as { $$ = $1; MarkRawStart(); } ;

opt_end_label
  : label_name { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

label_name
  : ident { $$ = $1; }
  | EXIT { $$ = $1; }
  ;

declaration_list
  : declaration { $$ = MakeList($1, true); }
  | declaration_list declaration { $$ = Append($1, $2, nullptr); }
  | declaration_list DECLARE declaration { $$ = Append($1, $3, $2); }
  ;

statement_list
  : statement { $$ = MakeList($1, true); }
  | statement_list statement { $$ = Append($1, $2, nullptr); }
  ;

declaration
  : variable_declaration ';' { $$ = Close($1, $2); }
  | constant_declaration ';' { $$ = Close($1, $2); }
  | subtype_declaration ';' { $$ = Close($1, $2); }
  | exception_declaration ';' { $$ = Close($1, $2); }
  | exception_init_pragma ';' { $$ = Close($1, $2); }
  | type_declaration ';' { $$ = Close($1, $2); }
  | procedure_body ';' { $$ = Close($1, $2); }
  | function_body ';' { $$ = Close($1, $2); }
  | procedure_spec ';' { $$ = Close($1, $2); }
  | function_spec ';' { $$ = Close($1, $2); }
  | cursor_declaration { $$ = Close($1, nullptr); }
  | error { $$ = Recover(); }
  ;

statement
  : assignment_statement ';' { $$ = Close($1, $2); }
  | exit_statement ';' { $$ = Close($1, $2); }
  | goto_statement ';' { $$ = Close($1, $2); }
  | if_statement ';' { $$ = Close($1, $2); }
  | raise_statement ';' { $$ = Close($1, $2); }
  | return_statement ';' { $$ = Close($1, $2); }
  | close_statement ';' { $$ = Close($1, $2); }
  | open_statement ';' { $$ = Close($1, $2); }
  | open_for_expr_statement ';' { $$ = Close($1, $2); }
  | execute_immediate_statement ';' { $$ = Close($1, $2); }
  | fetch_statement ';' { $$ = Close($1, $2); }
  | case_statement ';' { $$ = Close($1, $2); }
  | plsql_block ';' { $$ = Close($1, $2); }
  | loop_statement opt_end_label ';'
      { if (auto* l = As<TLzPlsql_LoopStmt>($1)) l->LoopEndLabelToken = $2; $$ = Close($1, $3); }
  | open_for_query_statement { $$ = Close($1, nullptr); }
  | sql_statement { $$ = Close($1, nullptr); }
  | forall_statement { $$ = Close($1, nullptr); }
  | procedure_call ';'
      { auto* s = CreateNode<TLzPlsql_ProcBasicStmt>(); s->CallExpr = $1; $$ = Close(s, $2); }
  | tkDoubleLess label_name tkDoubleGreater assignment_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater exit_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater goto_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater if_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater null_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater raise_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater return_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater close_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater open_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater fetch_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater case_statement ';' { $$ = Labelled($1, $2, $3, $4, nullptr, $5); }
  | tkDoubleLess label_name tkDoubleGreater loop_statement opt_end_label ';'
      { $$ = Labelled($1, $2, $3, $4, $5, $6); }
  | tkDoubleLess label_name tkDoubleGreater sql_statement { $$ = Labelled($1, $2, $3, $4, nullptr, nullptr); }
  | tkDoubleLess label_name tkDoubleGreater open_for_query_statement
      { $$ = Labelled($1, $2, $3, $4, nullptr, nullptr); }
  | error { $$ = Recover(); }
  ;

opt_exception_section
  : EXCEPTION exception_handler_list { $$ = Holder(); $$->Items = $2; $$->TokenSlot1 = $1; }
  | %empty { $$ = Holder(); }
  ;

exception_handler_list
  : exception_handler { $$ = MakeList($1, true); }
  | exception_handler_list exception_handler { $$ = Append($1, $2, nullptr); }
  ;

exception_handler
  : WHEN OTHERS THEN statement_list
      { auto* h = CreateNode<TLzPlsql_Exceptionhandler>(); h->HandlerKind = 1; h->Statements = $4; Keep(h, $1); Keep(h, $2); Keep(h, $3); $$ = h; }
  | WHEN exception_name_list THEN statement_list
      { auto* h = CreateNode<TLzPlsql_Exceptionhandler>(); h->HandlerKind = 2; h->ExceptionNames = $2; h->Statements = $4; Keep(h, $1); Keep(h, $3); $$ = h; }
  ;

exception_name_list
  : object_name { $$ = MakeList($1, true); }
  | exception_name_list OR object_name { $$ = Append($1, $3, $2); }
  ;

/* ---- Procedures, functions, packages ------------------------------------------------------
   [CREATE [OR REPLACE]] PROCEDURE name [(params)] [AUTHID x] IS|AS [decls] BEGIN ... END [name]
   [CREATE [OR REPLACE]] FUNCTION name [(params)] RETURN type ... */

opt_create_clause
  : CREATE { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
  | CREATE OR REPLACE { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3; }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; }
  ;

opt_authid_clause
  : AUTHID ident { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
  | %empty { $$ = nullptr; }
  ;

is_or_as
  : IS { $$ = $1; }
  | AS { $$ = $1; }
  ;

opt_function_properties
  : DETERMINISTIC { $$ = Holder(); Keep($$, $1); }
  | PARALLEL_ENABLE { $$ = Holder(); Keep($$, $1); }
  | PARALLEL_ENABLE DETERMINISTIC { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = nullptr; }
  ;

unit_name
  : object_name { $$ = $1; }
  | EXIT { $$ = Qualified($1, nullptr, nullptr); }
  ;

create_procedure
  : opt_create_clause PROCEDURE unit_name opt_parameter_list opt_authid_clause unit_is_or_as
    begin_keyword statement_list opt_exception_section END opt_end_label
      { $$ = Subprogram($1, $2, $3, $4, nullptr, nullptr, nullptr, $5, $6, nullptr, $7, $8, $9, $10, $11); }
  | opt_create_clause PROCEDURE unit_name opt_parameter_list opt_authid_clause unit_is_or_as
    declaration_list begin_keyword statement_list opt_exception_section END opt_end_label
      { $$ = Subprogram($1, $2, $3, $4, nullptr, nullptr, nullptr, $5, $6, $7, $8, $9, $10, $11, $12); }
  ;

create_function
  : opt_create_clause FUNCTION unit_name opt_parameter_list RETURN plsql_type
    opt_function_properties opt_authid_clause unit_is_or_as
    begin_keyword statement_list opt_exception_section END opt_end_label
      { $$ = Subprogram($1, $2, $3, $4, $5, $6, $7, $8, $9, nullptr, $10, $11, $12, $13, $14); }
  | opt_create_clause FUNCTION unit_name opt_parameter_list RETURN plsql_type
    opt_function_properties opt_authid_clause unit_is_or_as
    declaration_list begin_keyword statement_list opt_exception_section END opt_end_label
      { $$ = Subprogram($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15); }
  ;

procedure_body
  : PROCEDURE unit_name opt_parameter_list opt_authid_clause unit_is_or_as
    begin_keyword statement_list opt_exception_section END opt_end_label
      { $$ = Subprogram(nullptr, $1, $2, $3, nullptr, nullptr, nullptr, $4, $5, nullptr, $6, $7, $8, $9, $10); }
  | PROCEDURE unit_name opt_parameter_list opt_authid_clause unit_is_or_as
    declaration_list begin_keyword statement_list opt_exception_section END opt_end_label
      { $$ = Subprogram(nullptr, $1, $2, $3, nullptr, nullptr, nullptr, $4, $5, $6, $7, $8, $9, $10, $11); }
  ;

function_body
  : FUNCTION unit_name opt_parameter_list RETURN plsql_type unit_is_or_as
    begin_keyword statement_list opt_exception_section END opt_end_label
      { $$ = Subprogram(nullptr, $1, $2, $3, $4, $5, nullptr, nullptr, $6, nullptr, $7, $8, $9, $10, $11); }
  | FUNCTION unit_name opt_parameter_list RETURN plsql_type unit_is_or_as
    declaration_list begin_keyword statement_list opt_exception_section END opt_end_label
      { $$ = Subprogram(nullptr, $1, $2, $3, $4, $5, nullptr, nullptr, $6, $7, $8, $9, $10, $11, $12); }
  ;

procedure_spec
  : PROCEDURE unit_name opt_parameter_list { $$ = Spec($1, $2, $3, nullptr, nullptr); }
  ;

function_spec
  : FUNCTION unit_name opt_parameter_list RETURN plsql_type { $$ = Spec($1, $2, $3, $4, $5); }
  ;

package_unit
  : package_spec { $$ = $1; }
  | package_body { $$ = $1; }
  ;

package_spec
  : opt_create_clause PACKAGE unit_name opt_authid_clause is_or_as package_spec_item_list END
    opt_end_label
      { $$ = Package($1, $2, nullptr, $3, $4, $5, $6, nullptr, nullptr, nullptr, $7, $8); }
  ;

package_body
  : opt_create_clause PACKAGE BODY unit_name is_or_as package_body_item_list END opt_end_label
      { $$ = Package($1, $2, $3, $4, nullptr, $5, $6, nullptr, nullptr, nullptr, $7, $8); }
  | opt_create_clause PACKAGE BODY unit_name is_or_as package_body_item_list begin_keyword
    statement_list opt_exception_section END opt_end_label
      { $$ = Package($1, $2, $3, $4, nullptr, $5, $6, $7, $8, $9, $10, $11); }
  ;

package_spec_item_list
  : package_spec_item { $$ = MakeList($1, true); }
  | package_spec_item_list package_spec_item { $$ = Append($1, $2, nullptr); }
  ;

package_body_item_list
  : package_body_item { $$ = MakeList($1, true); }
  | package_body_item_list package_body_item { $$ = Append($1, $2, nullptr); }
  ;

package_spec_item
  : package_pragma ';' { $$ = $1; if (auto* s = As<TLzPlsql_Stmt>($1)) s->TerminatorToken = $2; }
  | package_declaration ';' { $$ = $1; if (auto* s = As<TLzPlsql_Stmt>($1)) s->TerminatorToken = $2; }
  | cursor_spec ';' { $$ = $1; if (auto* s = As<TLzPlsql_Stmt>($1)) s->TerminatorToken = $2; }
  | function_spec ';' { $$ = $1; if (auto* s = As<TLzPlsql_Stmt>($1)) s->TerminatorToken = $2; }
  | procedure_spec ';' { $$ = $1; if (auto* s = As<TLzPlsql_Stmt>($1)) s->TerminatorToken = $2; }
  | cursor_declaration { $$ = $1; }
  ;

package_body_item
  : package_declaration ';' { $$ = $1; if (auto* s = As<TLzPlsql_Stmt>($1)) s->TerminatorToken = $2; }
  | function_body ';' { $$ = $1; if (auto* s = As<TLzPlsql_Stmt>($1)) s->TerminatorToken = $2; }
  | procedure_body ';' { $$ = $1; if (auto* s = As<TLzPlsql_Stmt>($1)) s->TerminatorToken = $2; }
  | cursor_body { $$ = $1; }
  ;

package_declaration
  : variable_declaration { $$ = $1; }
  | type_definition { $$ = $1; }
  | constant_declaration { $$ = $1; }
  | exception_declaration { $$ = $1; }
  | subtype_declaration { $$ = $1; }
  | exception_init_pragma { $$ = $1; }
  ;

package_pragma
  : PRAGMA SERIALLY_REUSABLE
      { $$ = CreateNode<TLzPlsql_PragmaDecl>(); Keep($$, $1); Keep($$, $2); }
  | PRAGMA RESTRICT_REFERENCES '(' name_list ')'
      { auto* p = CreateNode<TLzPlsql_PragmaDecl>(); p->Names = $4; Keep(p, $1); Keep(p, $2); Keep(p, $3); Keep(p, $5); $$ = p; }
  | PRAGMA RESTRICT_REFERENCES '(' DEFAULT ',' name_list ')'
      { auto* p = CreateNode<TLzPlsql_PragmaDecl>(); p->Names = $6; Keep(p, $1); Keep(p, $2); Keep(p, $3); Keep(p, $4); Keep(p, $5); Keep(p, $7); $$ = p; }
  | PRAGMA TIMESTAMP '(' string_token ')'
      { auto* p = CreateNode<TLzPlsql_PragmaDecl>(); p->IsTimestamp = 1; Keep(p, $1); Keep(p, $2); Keep(p, $3); Keep(p, $4); Keep(p, $5); $$ = p; }
  ;

/* Object types and top-level collection types: recognised, no tree. */

object_type_unit : object_type_spec { } | object_type_body { } ;
object_type_spec
  : opt_create_clause TYPE object_name is_or_as OBJECT '(' object_member_list ')' { }
  ;
object_member_list : object_member { } | object_member_list ',' object_member { } ;
object_member
  : ident plsql_type { }
  | cursor_spec { }
  | exception_declaration { }
  | MEMBER function_spec { }
  | MEMBER procedure_spec { }
  | ORDER MEMBER function_spec { }
  | PRAGMA RESTRICT_REFERENCES '(' name_list ')' { }
  | PRAGMA RESTRICT_REFERENCES '(' DEFAULT ',' name_list ')' { }
  ;
object_type_body
  : opt_create_clause TYPE BODY object_name is_or_as type_body_member_list END { }
  ;
type_body_member_list : type_body_member { } | type_body_member_list type_body_member { } ;
type_body_member
  : MEMBER function_body ';' { }
  | MEMBER procedure_body ';' { }
  | ORDER MEMBER function_body ';' { }
  ;
create_varray_type : opt_create_clause varray_type_definition { } ;
create_table_type : opt_create_clause table_type_definition { } ;

/* ---- Declarations --------------------------------------------------------------------- */

variable_declaration
  : ident plsql_type opt_not_null opt_default_value { $$ = VarDecl(1, $1, $2, $3, $4); }
  ;

constant_declaration
  : ident CONSTANT constant_type opt_not_null opt_default_value
      { $$ = VarDecl(2, $1, $3, $4, $5); Keep($$, $2); }
  ;

subtype_declaration
  : SUBTYPE subtype_name IS plsql_type opt_not_null
      { $$ = VarDecl(3, $2, $4, $5, nullptr); Keep($$, $1); Keep($$, $3); }
  ;

exception_declaration
  : ident EXCEPTION { $$ = VarDecl(5, $1, nullptr, nullptr, nullptr); Keep($$, $2); }
  ;

exception_init_pragma
  : PRAGMA EXCEPTION_INIT '(' ident ',' sql_expr ')'
      { $$ = VarDecl(6, $4, nullptr, nullptr, $6); Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $5); Keep($$, $7); }
  ;

opt_not_null
  : NOT NULL { $$ = Holder(); $$->IntSlot1 = 1; Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; }
  ;

opt_default_value
  : tkAssign sql_expr { $$ = DefaultValue(1, $1, $2); }
  | DEFAULT sql_expr { $$ = DefaultValue(2, $1, $2); }
  | %empty { $$ = nullptr; }
  ;

constant_type : plsql_type { $$ = $1; } ;
subtype_name : ident { $$ = $1; } ;

type_declaration : type_definition { $$ = $1; } ;

type_definition
  : table_type_definition { $$ = $1; }
  | varray_type_definition { $$ = $1; }
  | record_type_definition { $$ = $1; }
  ;

table_type_definition
  : TYPE object_name is_or_as TABLE OF element_type opt_not_null opt_index_by
      { auto* t = CreateNode<TLzPlsql_TableTypeDef>(); t->TypeName = $2; t->IsToken = $3; t->ElementType = $6;
        t->NotNullFlag = $7->IntSlot1 == 1 ? 1 : 0; t->NotNullNode = $7; t->IndexByPart = $8;
        Keep(t, $1); Keep(t, $4); Keep(t, $5); $$ = t; }
  ;

opt_index_by
  : INDEX BY BINARY_INTEGER { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3; }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; }
  ;

varray_type_definition
  : TYPE object_name is_or_as VARRAY '(' integer_token ')' OF element_type opt_not_null
      { auto* t = CreateNode<TLzPlsql_VarrayTypeDef>(); t->TypeName = $2; t->IsToken = $3; t->SizeToken = $6;
        t->ElementType = $9; t->NotNullFlag = $10->IntSlot1 == 1 ? 1 : 0; t->NotNullNode = $10; t->ArrayKind = 1;
        Keep(t, $1); Keep(t, $4); Keep(t, $5); Keep(t, $7); Keep(t, $8); $$ = t; }
  | TYPE object_name is_or_as VARYING ARRAY '(' integer_token ')' OF element_type opt_not_null
      { auto* t = CreateNode<TLzPlsql_VarrayTypeDef>(); t->TypeName = $2; t->IsToken = $3; t->SizeToken = $7;
        t->ElementType = $10; t->NotNullFlag = $11->IntSlot1 == 1 ? 1 : 0; t->NotNullNode = $11; t->ArrayKind = 2;
        Keep(t, $1); Keep(t, $4); Keep(t, $5); Keep(t, $6); Keep(t, $8); Keep(t, $9); $$ = t; }
  ;

record_type_definition
  : TYPE object_name IS RECORD '(' field_list ')'
      { auto* t = CreateNode<TLzPlsql_RecordTypeDef>(); t->TypeName = $2; t->Fields = $6;
        Keep(t, $1); Keep(t, $3); Keep(t, $4); Keep(t, $5); Keep(t, $7); $$ = t; }
  ;

field_list
  : field_declaration { $$ = MakeList($1, true); }
  | field_list ',' field_declaration { $$ = Append($1, $3, $2); }
  ;

field_declaration
  : field_name plsql_type opt_not_null opt_default_value
      { auto* f = CreateNode<TLzPlsql_FieldDecl>(); f->NameToken = $1; f->DataType = $2;
        f->NotNullFlag = $3->IntSlot1 == 1 ? 1 : 0; f->NotNullNode = $3; f->DefaultValue = $4; $$ = f; }
  ;

field_name : ident { $$ = $1; } | FUNCTION { $$ = $1; } ;
element_type : plsql_type { $$ = $1; } ;

/* CURSOR name [(params)] [RETURN type] IS query: the carved query takes the ";". */

cursor_declaration
  : CURSOR cursor_name opt_cursor_parameters IS embedded_select
      { auto* c = CreateNode<TLzPlsql_CursorDecl>(); c->NameToken = $2; c->ParamPart = $3; c->IsToken = $4;
        c->SelectStatement = As<TCustomSqlStatement>($5); Keep(c, $1); $$ = c; }
  | CURSOR cursor_name opt_cursor_parameters RETURN cursor_return_type IS embedded_select
      { auto* c = CreateNode<TLzPlsql_CursorDecl>(); c->NameToken = $2; c->ParamPart = $3; c->ReturnToken = $4;
        c->ReturnType = $5; c->IsToken = $6; c->SelectStatement = As<TCustomSqlStatement>($7); Keep(c, $1); $$ = c; }
  | TYPE object_name IS REF CURSOR ';'
      { auto* c = CreateNode<TLzPlsql_CursorDecl>(); c->IsRefCursor = 1; c->TypeName = $2; c->IsToken = $3;
        c->RefToken = $4; c->CursorToken = $5; c->TerminatorToken = $6; Keep(c, $1); $$ = c; }
  | TYPE object_name IS REF CURSOR RETURN cursor_return_type ';'
      { auto* c = CreateNode<TLzPlsql_CursorDecl>(); c->IsRefCursor = 1; c->TypeName = $2; c->IsToken = $3;
        c->RefToken = $4; c->CursorToken = $5; c->ReturnToken = $6; c->ReturnType = $7; c->TerminatorToken = $8;
        Keep(c, $1); $$ = c; }
  ;

cursor_spec
  : CURSOR cursor_name opt_cursor_parameters RETURN cursor_return_type
      { auto* c = CreateNode<TLzPlsql_CursorDecl>(); c->NameToken = $2; c->ParamPart = $3; c->ReturnToken = $4;
        c->ReturnType = $5; Keep(c, $1); $$ = c; }
  ;

cursor_body
  : CURSOR cursor_name opt_cursor_parameters RETURN cursor_return_type IS embedded_select
      { auto* c = CreateNode<TLzPlsql_CursorDecl>(); c->NameToken = $2; c->ParamPart = $3; c->ReturnToken = $4;
        c->ReturnType = $5; c->IsToken = $6; c->SelectStatement = As<TCustomSqlStatement>($7); Keep(c, $1); $$ = c; }
  ;

opt_cursor_parameters
  : '(' cursor_parameter_list ')' { $$ = Holder(); $$->Items = $2; Keep($$, $1); Keep($$, $3); }
  | %empty { $$ = Holder(); }
  ;

cursor_parameter_list
  : cursor_parameter { $$ = MakeList($1, true); }
  | cursor_parameter_list ',' cursor_parameter { $$ = Append($1, $3, $2); }
  ;

cursor_parameter
  : parameter_name opt_in plsql_type opt_default_value
      { auto* p = CreateNode<TLzPlsql_CursorParamDecl>(); p->NameToken = $1; p->InToken = $2; p->DataType = $3;
        p->DefaultValue = $4; $$ = p; }
  ;

opt_in : IN { $$ = $1; } | %empty { $$ = nullptr; } ;

cursor_return_type
  : object_name { $$ = RefType(94, $1, nullptr, nullptr); }
  | object_name '%' TYPE { $$ = RefType(85, $1, $2, $3); }
  | object_name '%' ROWTYPE { $$ = RefType(86, $1, $2, $3); }
  ;

cursor_name : ident { $$ = $1; } ;

opt_parameter_list
  : '(' parameter_list ')' { $$ = Holder(); $$->Items = $2; Keep($$, $1); Keep($$, $3); }
  | %empty { $$ = Holder(); }
  ;

parameter_list
  : parameter { $$ = MakeList($1, true); }
  | parameter_list ',' parameter { $$ = Append($1, $3, $2); }
  ;

parameter
  : parameter_name plsql_type opt_default_value { $$ = Parameter($1, 1, nullptr, nullptr, $2, $3); }
  | parameter_name IN plsql_type opt_default_value { $$ = Parameter($1, 2, $2, nullptr, $3, $4); }
  | parameter_name OUT plsql_type opt_default_value { $$ = Parameter($1, 3, nullptr, $2, $3, $4); }
  | parameter_name IN OUT plsql_type opt_default_value { $$ = Parameter($1, 4, $2, $3, $4, $5); }
  | %empty { $$ = Parameter(nullptr, 1, nullptr, nullptr, nullptr, nullptr); }
  ;

parameter_name : ident { $$ = $1; } ;

/* ---- Statements ----------------------------------------------------------------------- */

assignment_statement
  : assignment_target tkAssign plsql_expr
      { auto* a = CreateNode<TLzPlsql_AssignStmt>(); a->Target = $1; a->Value = $3; Keep(a, $2); $$ = a; }
  ;

assignment_target
  : ident { $$ = Target($1, nullptr, nullptr, nullptr, 0, nullptr, nullptr); }
  | compound_name { $$ = Target(nullptr, $1, nullptr, nullptr, 0, nullptr, nullptr); }
  | chained_call { $$ = Target(nullptr, nullptr, $1, nullptr, 0, nullptr, nullptr); }
  | chained_call '.' ident { $$ = Target($3, nullptr, $1, $2, 0, nullptr, nullptr); }
  | chained_call '.' compound_name { $$ = Target(nullptr, $3, $1, $2, 0, nullptr, nullptr); }
  | chained_call '(' ident ')' { $$ = Target($3, nullptr, $1, nullptr, 1, $2, $4); }
  ;

exit_statement
  : EXIT { $$ = CreateNode<TLzPlsql_ExitStmt>(); Keep($$, $1); }
  | EXIT label_name
      { auto* e = CreateNode<TLzPlsql_ExitStmt>(); e->TargetLabelToken = $2; Keep(e, $1); $$ = e; }
  | EXIT label_name WHEN exit_condition
      { auto* e = CreateNode<TLzPlsql_ExitStmt>(); e->TargetLabelToken = $2; e->WhenCondition = $4; Keep(e, $1); Keep(e, $3); $$ = e; }
  | EXIT WHEN exit_condition
      { auto* e = CreateNode<TLzPlsql_ExitStmt>(); e->WhenCondition = $3; Keep(e, $1); Keep(e, $2); $$ = e; }
  ;

goto_statement
  : GOTO label_name
      { auto* g = CreateNode<TLzPlsql_GotoStmt>(); g->TargetLabelToken = $2; Keep(g, $1); $$ = g; }
  ;

if_statement
  : IF condition THEN statement_list END IF
      { auto* s = CreateNode<TLzPlsql_IfStmt>(); s->Condition = $2; s->ThenStatements = $4;
        Keep(s, $1); Keep(s, $3); Keep(s, $5); Keep(s, $6); $$ = s; }
  | IF condition THEN statement_list ELSE statement_list END IF
      { auto* s = CreateNode<TLzPlsql_IfStmt>(); s->Condition = $2; s->ThenStatements = $4; s->ElseStatements = $6;
        Keep(s, $1); Keep(s, $3); Keep(s, $5); Keep(s, $7); Keep(s, $8); $$ = s; }
  | IF condition THEN statement_list elsif_list END IF
      { auto* s = CreateNode<TLzPlsql_IfStmt>(); s->Condition = $2; s->ThenStatements = $4; s->ElsifList = $5;
        Keep(s, $1); Keep(s, $3); Keep(s, $6); Keep(s, $7); $$ = s; }
  | IF condition THEN statement_list elsif_list ELSE statement_list END IF
      { auto* s = CreateNode<TLzPlsql_IfStmt>(); s->Condition = $2; s->ThenStatements = $4; s->ElsifList = $5;
        s->ElseStatements = $7; Keep(s, $1); Keep(s, $3); Keep(s, $6); Keep(s, $8); Keep(s, $9); $$ = s; }
  ;

elsif_list
  : elsif_clause { $$ = MakeList($1, true); }
  | elsif_list elsif_clause { $$ = Append($1, $2, nullptr); }
  ;

elsif_clause
  : ELSIF condition THEN statement_list
      { auto* s = CreateNode<TLzPlsql_ElsifStmt>(); s->Condition = $2; s->Statements = $4; Keep(s, $1); Keep(s, $3); $$ = s; }
  ;

case_statement
  : case_expr CASE opt_end_label
      { auto* s = CreateNode<TLzPlsql_CaseStmt>(); s->CaseExpr = As<TLzPlsql_CaseExpr>($1); s->CaseEndLabelToken = $3;
        Keep(s, $2); $$ = s; }
  ;

condition : plsql_expr { $$ = $1; } ;
exit_condition : plsql_expr { $$ = $1; } ;

loop_statement
  : LOOP statement_list END LOOP
      { $$ = Loop(1, $1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, $2, $3, $4); }
  | WHILE condition LOOP statement_list END LOOP
      { $$ = Loop(2, $1, nullptr, nullptr, nullptr, $2, nullptr, nullptr, $3, $4, $5, $6); }
  | FOR ident IN lower_bound tkRange upper_bound LOOP statement_list END LOOP
      { $$ = Loop(3, $1, $2, $3, nullptr, $4, $5, $6, $7, $8, $9, $10); }
  | FOR ident IN REVERSE lower_bound tkRange upper_bound LOOP statement_list END LOOP
      { $$ = Loop(4, $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11); }
  | FOR ident IN subquery LOOP statement_list END LOOP
      { $$ = Loop(5, $1, $2, $3, nullptr, $4, nullptr, nullptr, $5, $6, $7, $8); }
  | FOR ident IN cursor_name LOOP statement_list END LOOP
      { $$ = Loop(6, $1, $2, $3, nullptr, Ident($4), nullptr, nullptr, $5, $6, $7, $8); }
  | FOR ident IN function_name '(' sql_expr_list ')' LOOP statement_list END LOOP
      { $$ = Loop(7, $1, $2, $3, nullptr, $4, nullptr, nullptr, $8, $9, $10, $11);
        if (auto* l = As<TLzPlsql_LoopStmt>($$)) { l->CursorArgs = $6; l->Tokens->Insert(2, $5); l->Tokens->Insert(3, $7); } }
  | FOR ident IN compound_name LOOP statement_list END LOOP
      { $$ = Loop(8, $1, $2, $3, nullptr, $4, nullptr, nullptr, $5, $6, $7, $8); }
  ;

lower_bound : sql_expr { $$ = $1; } ;
upper_bound : sql_expr { $$ = $1; } ;

forall_statement
  : FORALL ident IN lower_bound tkRange upper_bound sql_statement
      { auto* f = CreateNode<TLzPlsql_ForallStmt>(); f->IndexToken = $2; f->LowerBound = $4; f->UpperBound = $6;
        f->SqlStmt = As<TLzPlsql_SqlStmt>($7); Keep(f, $1); Keep(f, $3); Keep(f, $5); $$ = f; }
  ;

raise_statement
  : RAISE { $$ = CreateNode<TLzPlsql_RaiseStmt>(); Keep($$, $1); }
  | RAISE ident
      { auto* r = CreateNode<TLzPlsql_RaiseStmt>(); r->ExceptionNameToken = $2; Keep(r, $1); $$ = r; }
  ;

return_statement
  : RETURN { $$ = CreateNode<TLzPlsql_ReturnStmt>(); Keep($$, $1); }
  | RETURN plsql_expr
      { auto* r = CreateNode<TLzPlsql_ReturnStmt>(); r->ReturnValue = $2; Keep(r, $1); $$ = r; }
  ;

null_statement : NULL { $$ = CreateNode<TLzPlsql_NullStmt>(); Keep($$, $1); } ;

close_statement
  : CLOSE cursor_name
      { auto* c = CreateNode<TLzPlsql_CloseStmt>(); c->CursorNameToken = $2; Keep(c, $1); $$ = c; }
  ;

open_statement
  : OPEN cursor_name
      { auto* o = CreateNode<TLzPlsql_OpenStmt>(); o->CursorName = Ident($2); Keep(o, $1); $$ = o; }
  | OPEN object_name '(' sql_expr_list ')'
      { auto* o = CreateNode<TLzPlsql_OpenStmt>(); o->CursorName = $2; o->Arguments = $4;
        Keep(o, $1); Keep(o, $3); Keep(o, $5); $$ = o; }
  ;

open_for_query_statement
  : OPEN cursor_name FOR embedded_select
      { auto* o = CreateNode<TLzPlsql_OpenforStmt>(); o->CursorVarToken = $2; o->SelectStatement = As<TCustomSqlStatement>($4);
        Keep(o, $1); Keep(o, $3); $$ = o; }
  ;

open_for_expr_statement
  : OPEN cursor_name FOR plsql_expr
      { auto* o = CreateNode<TLzPlsql_OpenforStmt>(); o->CursorVarToken = $2; o->QueryExpr = $4;
        Keep(o, $1); Keep(o, $3); $$ = o; }
  | OPEN cursor_name FOR plsql_expr USING sql_expr_list
      { auto* o = CreateNode<TLzPlsql_OpenforStmt>(); o->CursorVarToken = $2; o->QueryExpr = $4; o->UsingList = $6;
        Keep(o, $1); Keep(o, $3); Keep(o, $5); $$ = o; }
  ;

fetch_statement
  : FETCH object_name INTO sql_expr_list
      { auto* f = CreateNode<TLzPlsql_FetchStmt>(); f->CursorName = $2; f->IntoList = $4; Keep(f, $1); Keep(f, $3); $$ = f; }
  ;

execute_immediate_statement
  : EXECUTE IMMEDIATE plsql_expr opt_exec_into opt_exec_using opt_returning_into
      { auto* e = CreateNode<TLzPlsql_ExecImmeStmt>(); e->SqlExpr = $3; e->IntoList = $4->Items; e->IntoToken = $4->TokenSlot1;
        e->UsingList = $5->Items; e->UsingToken = $5->TokenSlot1; e->ReturningPart = $6; Keep(e, $1); Keep(e, $2); $$ = e; }
  ;

opt_exec_into
  : INTO sql_expr_list { $$ = Holder(); $$->Items = $2; $$->TokenSlot1 = $1; }
  | %empty { $$ = Holder(); }
  ;

opt_exec_using
  : USING bind_argument_list { $$ = Holder(); $$->Items = $2; $$->TokenSlot1 = $1; }
  | %empty { $$ = Holder(); }
  ;

bind_argument_list
  : variable_name { $$ = MakeList(BindArgument(1, $1, nullptr, nullptr), true); }
  | IN variable_name { $$ = MakeList(BindArgument(2, $2, $1, nullptr), true); }
  | OUT variable_name { $$ = MakeList(BindArgument(3, $2, nullptr, $1), true); }
  | IN OUT variable_name { $$ = MakeList(BindArgument(4, $3, $1, $2), true); }
  | bind_argument_list ',' variable_name { $$ = Append($1, BindArgument(1, $3, nullptr, nullptr), $2); }
  | bind_argument_list ',' IN variable_name { $$ = Append($1, BindArgument(2, $4, $3, nullptr), $2); }
  | bind_argument_list ',' OUT variable_name { $$ = Append($1, BindArgument(3, $4, nullptr, $3), $2); }
  | bind_argument_list ',' IN OUT variable_name { $$ = Append($1, BindArgument(4, $5, $3, $4), $2); }
  ;

opt_returning_into
  : RETURN INTO name_list { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->Items = $3; }
  | RETURNING INTO name_list { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->Items = $3; }
  | %empty { $$ = Holder(); }
  ;

variable_name : ident { $$ = $1; } ;

procedure_call
  : ident { $$ = IdentExpr($1); }
  | compound_name { $$ = Expr(Expr_Attr, nullptr, $1, nullptr); }
  | literal_constant { $$ = Expr(Expr_Const, nullptr, $1, nullptr); }
  | chained_call { $$ = Expr(Expr_func_exprs, nullptr, $1, nullptr); }
  | chained_call '.' ident { $$ = Expr(Expr_func_exprs, $2, $1, Ident($3)); }
  | chained_call '.' compound_name { $$ = Expr(Expr_func_exprs, $2, $1, $3); }
  | chained_call '(' ident ')' { $$ = Expr(Expr_func_exprs, $2, $1, Ident($3)); Keep($$, $2); Keep($$, $4); }
  | ident '.' DELETE { $$ = Expr(Expr_Attr, nullptr, DeleteName($1, $2, $3), nullptr); }
  | ident '.' DELETE '(' sql_expr_list ')' { $$ = Call(As<TLz_Attr>(DeleteName($1, $2, $3)), $4, $5, $6); }
  ;

/* SQL statements: the first keyword's rule carves the statement up to its ";". */

sql_statement
  : embedded_select { $$ = SqlStmt($1); }
  | embedded_insert { $$ = SqlStmt($1); }
  | embedded_delete { $$ = SqlStmt($1); }
  | embedded_update { $$ = SqlStmt($1); }
  | embedded_commit { $$ = SqlStmt($1); }
  | embedded_rollback { $$ = SqlStmt($1); }
  | embedded_savepoint { $$ = SqlStmt($1); }
  | embedded_set_transaction { $$ = SqlStmt($1); }
  | embedded_lock_table { $$ = SqlStmt($1); }
  ;

embedded_select : SELECT { $$ = Carve<TSelectSqlStatement>($1); } ;
embedded_insert : INSERT { $$ = Carve<TInsertSqlStatement>($1); } ;
embedded_delete : DELETE { $$ = Carve<TDeleteSqlStatement>($1); } ;
embedded_update : UPDATE { $$ = Carve<TUpdateSqlStatement>($1); } ;
embedded_commit : COMMIT { $$ = Carve<TCommitSqlStatement>($1); } ;
embedded_rollback : ROLLBACK { $$ = Carve<TRollbackSqlStatement>($1); } ;
embedded_savepoint : SAVEPOINT { $$ = Carve<TSavepointSqlStatement>($1); } ;
embedded_set_transaction : SET { $$ = Carve<TSetTranscationSqlStatement>($1); } ;
embedded_lock_table : LOCK { $$ = Carve<TLockTableSqlStatement>($1); } ;
embedded_call : CALL { $$ = Carve<TOracleCallSqlStatement>($1); } ;

/* ---- Expressions -----------------------------------------------------------------------
   plsql_expr: assignments, conditions, RETURN, EXIT WHEN, EXECUTE IMMEDIATE, OPEN FOR;
   sql_expr: everywhere else; between_bound: the two bounds of BETWEEN. */

plsql_expr
  : primary { $$ = $1; }
  | plsql_expr '+' plsql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | plsql_expr '-' plsql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | plsql_expr '*' plsql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | plsql_expr '/' plsql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | plsql_expr '%' plsql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | plsql_expr '^' plsql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | '+' plsql_expr %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | '-' plsql_expr %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | '%' plsql_expr %prec '%' { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | '^' plsql_expr %prec '^' { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | plsql_expr '%' %prec '%' { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
  | plsql_expr '^' %prec '^' { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
  | plsql_expr '<' plsql_expr { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | plsql_expr '>' plsql_expr { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | plsql_expr '=' plsql_expr { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | plsql_expr tkOperator plsql_expr { $$ = Expr(Expr_OP, $2, $1, $3); }
  | tkOperator plsql_expr %prec tkOperator { $$ = Expr(Expr_OP, $1, nullptr, $2); }
  | plsql_expr tkOperator %prec tkOperator { $$ = Expr(Expr_OP, $2, $1, nullptr); }
  | plsql_expr AND plsql_expr { $$ = Expr(Expr_AND, $2, $1, $3); }
  | plsql_expr OR plsql_expr { $$ = Expr(Expr_OR, $2, $1, $3); }
  | NOT plsql_expr { $$ = Expr(Expr_NOT, $1, nullptr, $2); }
  | plsql_expr LIKE plsql_expr { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | plsql_expr LIKE plsql_expr ESCAPE plsql_expr { $$ = Expr(Expr_Comparison, $2, $1, Expr(Expr_Escape, $4, $3, $5)); }
  | plsql_expr NOT LIKE plsql_expr { $$ = Expr(Expr_NotLike, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
  | plsql_expr NOT LIKE plsql_expr ESCAPE plsql_expr { $$ = Expr(Expr_NotLike, $2, $1, Expr(Expr_Escape, $5, $4, $6)); Keep($$, $2); Keep($$, $3); }
  | plsql_expr IS NULL { $$ = Expr(Expr_IsNull, nullptr, $1, nullptr); Keep($$, $2); Keep($$, $3); }
  | plsql_expr IS NOT NULL { $$ = Expr(Expr_IsNotNull, nullptr, $1, nullptr); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  | plsql_expr BETWEEN between_bound AND between_bound %prec BETWEEN { $$ = Expr(Expr_Between, $2, $1, Expr(Expr_AND, $4, $3, $5)); }
  | plsql_expr NOT BETWEEN between_bound AND between_bound %prec BETWEEN { $$ = Expr(Expr_NotBetween, $2, $1, Expr(Expr_AND, $5, $4, $6)); Keep($$, $2); Keep($$, $3); }
  | plsql_expr IN in_target { $$ = Expr(Expr_In, $2, $1, $3); }
  | plsql_expr NOT IN in_target { $$ = Expr(Expr_NotIn, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
  | plsql_expr comparison_operator list_quantifier subquery { $$ = Quantified(Expr(Expr_AllOp, $2, $1, $4), $3); }
  | plsql_expr comparison_operator list_quantifier '(' row_value_list ')' { $$ = Quantified(Expr(Expr_AllOp, $2, $1, ParenExpr($5, $4, $6)), $3); }
  | row_predicate { $$ = $1; }
  | plsql_expr TYPECAST sql_type { $$ = Expr(Expr_Other, $2, $1, $3); }
  | plsql_expr AT TIME ZONE primary %prec AT { $$ = Expr(Expr_AtTimeZone, $2, $1, $5); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  | plsql_expr DAY TO SECOND { $$ = Expr(Expr_DayToSecond, $2, $1, nullptr); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  | plsql_expr YEAR TO MONTH { $$ = Expr(Expr_YearToMonth, $2, $1, nullptr); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  | plsql_expr IS OF '(' of_type_list ')' { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $6); }
  | plsql_expr IS OF TYPE '(' of_type_list ')' { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $7); }
  | plsql_expr IS NOT OF '(' of_type_list ')' { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $7); }
  | plsql_expr IS NOT OF TYPE '(' of_type_list ')' { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $8); }
  | PRIOR plsql_expr %prec PRIOR { $$ = Expr(Expr_Other, $1, nullptr, $2); }
  | plsql_expr tkOuterJoin { $$ = Expr(Expr_OuterJoin, $2, $1, nullptr); }
  | SQL '%' FOUND { $$ = Expr(Expr_Plsql_sql_condition, $3, nullptr, nullptr); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | SQL '%' ISOPEN { $$ = Expr(Expr_Plsql_sql_condition, $3, nullptr, nullptr); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | SQL '%' NOTFOUND { $$ = Expr(Expr_Plsql_sql_condition, $3, nullptr, nullptr); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | SQL '%' ROWCOUNT { $$ = Expr(Expr_Plsql_sql_condition, $3, nullptr, nullptr); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | plsql_expr '*' '*' integer_token
      { $$ = Expr(Expr_DoubleStar, $2, $1, Ident($4)); Keep($$, $2); Keep($$, $3); }
  ;

sql_expr
  : primary { $$ = $1; }
  | sql_expr '+' sql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | sql_expr '-' sql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | sql_expr '*' sql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | sql_expr '/' sql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | sql_expr '%' sql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | sql_expr '^' sql_expr { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | '+' sql_expr %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | '-' sql_expr %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | '%' sql_expr %prec '%' { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | '^' sql_expr %prec '^' { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | sql_expr '%' %prec '%' { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
  | sql_expr '^' %prec '^' { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
  | sql_expr '<' sql_expr { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | sql_expr '>' sql_expr { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | sql_expr '=' sql_expr { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | sql_expr tkOperator sql_expr { $$ = Expr(Expr_OP, $2, $1, $3); }
  | tkOperator sql_expr %prec tkOperator { $$ = Expr(Expr_OP, $1, nullptr, $2); }
  | sql_expr tkOperator %prec tkOperator { $$ = Expr(Expr_OP, $2, $1, nullptr); }
  | sql_expr AND sql_expr { $$ = Expr(Expr_AND, $2, $1, $3); }
  | sql_expr OR sql_expr { $$ = Expr(Expr_OR, $2, $1, $3); }
  | NOT sql_expr { $$ = Expr(Expr_NOT, $1, nullptr, $2); }
  | sql_expr LIKE sql_expr { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | sql_expr LIKE sql_expr ESCAPE sql_expr { $$ = Expr(Expr_Comparison, $2, $1, Expr(Expr_Escape, $4, $3, $5)); }
  | sql_expr NOT LIKE sql_expr { $$ = Expr(Expr_NotLike, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
  | sql_expr NOT LIKE sql_expr ESCAPE sql_expr { $$ = Expr(Expr_NotLike, $2, $1, Expr(Expr_Escape, $5, $4, $6)); Keep($$, $2); Keep($$, $3); }
  | sql_expr IS NULL { $$ = Expr(Expr_IsNull, nullptr, $1, nullptr); Keep($$, $2); Keep($$, $3); }
  | sql_expr IS NOT NULL { $$ = Expr(Expr_IsNotNull, nullptr, $1, nullptr); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  | sql_expr BETWEEN between_bound AND between_bound %prec BETWEEN { $$ = Expr(Expr_Between, $2, $1, Expr(Expr_AND, $4, $3, $5)); }
  | sql_expr NOT BETWEEN between_bound AND between_bound %prec BETWEEN { $$ = Expr(Expr_NotBetween, $2, $1, Expr(Expr_AND, $5, $4, $6)); Keep($$, $2); Keep($$, $3); }
  | sql_expr IN in_target { $$ = Expr(Expr_In, $2, $1, $3); }
  | sql_expr NOT IN in_target { $$ = Expr(Expr_NotIn, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
  | sql_expr comparison_operator list_quantifier subquery { $$ = Quantified(Expr(Expr_AllOp, $2, $1, $4), $3); }
  | sql_expr comparison_operator list_quantifier '(' row_value_list ')' { $$ = Quantified(Expr(Expr_AllOp, $2, $1, ParenExpr($5, $4, $6)), $3); }
  | row_predicate { $$ = $1; }
  | sql_expr TYPECAST sql_type { $$ = Expr(Expr_Other, $2, $1, $3); }
  | sql_expr AT TIME ZONE primary %prec AT { $$ = Expr(Expr_AtTimeZone, $2, $1, $5); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  | sql_expr DAY TO SECOND { $$ = Expr(Expr_DayToSecond, $2, $1, nullptr); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  | sql_expr YEAR TO MONTH { $$ = Expr(Expr_YearToMonth, $2, $1, nullptr); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  | sql_expr IS OF '(' of_type_list ')' { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $6); }
  | sql_expr IS OF TYPE '(' of_type_list ')' { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $7); }
  | sql_expr IS NOT OF '(' of_type_list ')' { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $7); }
  | sql_expr IS NOT OF TYPE '(' of_type_list ')' { $$ = MakeSourceRangeExpression(Expr_NotSupported, $2, $1, $8); }
  ;

between_bound
  : primary { $$ = $1; }
  | between_bound TYPECAST sql_type { $$ = Expr(Expr_Other, $2, $1, $3); }
  | '+' between_bound %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | '-' between_bound %prec UMINUS { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | '%' between_bound %prec '%' { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | '^' between_bound %prec '^' { $$ = Expr(Expr_Arithmetic, $1, nullptr, $2); }
  | tkOperator between_bound %prec tkOperator { $$ = Expr(Expr_OP, $1, nullptr, $2); }
  | between_bound '%' %prec '%' { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
  | between_bound '^' %prec '^' { $$ = Expr(Expr_Arithmetic, $2, $1, nullptr); }
  | between_bound tkOperator %prec tkOperator { $$ = Expr(Expr_OP, $2, $1, nullptr); }
  | between_bound '+' between_bound { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | between_bound '-' between_bound { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | between_bound '*' between_bound { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | between_bound '/' between_bound { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | between_bound '%' between_bound { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | between_bound '^' between_bound { $$ = Expr(Expr_Arithmetic, $2, $1, $3); }
  | between_bound '<' between_bound { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | between_bound '>' between_bound { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | between_bound '=' between_bound { $$ = Expr(Expr_Comparison, $2, $1, $3); }
  | between_bound tkOperator between_bound { $$ = Expr(Expr_OP, $2, $1, $3); }
  ;

comparison_operator : tkOperator { $$ = $1; } | op_char { $$ = $1; } ;

op_char
  : '+' { $$ = $1; } | '-' { $$ = $1; } | '*' { $$ = $1; } | '/' { $$ = $1; } | '%' { $$ = $1; }
  | '^' { $$ = $1; } | '<' { $$ = $1; } | '>' { $$ = $1; } | '=' { $$ = $1; }
  ;

list_quantifier
  : ANY { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
  | SOME { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
  | ALL { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; }
  ;

of_type_list : of_type_item { } | of_type_list ',' of_type_item { } ;
of_type_item
  : sql_type { } | ONLY sql_type { } | ONLY ident '.' sql_type { } | ident '.' sql_type { }
  ;

primary
  : compound_name { $$ = Expr(Expr_Attr, nullptr, $1, nullptr); }
  | ident { $$ = IdentExpr($1); }
  | ident '@' ident { $$ = Expr(Expr_Attr, nullptr, Qualified($1, $2, MakeList($3, true)), nullptr); }
  | ident '.' '*' { $$ = Expr(Expr_Attr, nullptr, Qualified($1, $2, MakeList($3, true)), nullptr); }
  | ident '.' DELETE { $$ = Expr(Expr_Attr, nullptr, DeleteName($1, $2, $3), nullptr); }
  | ident '.' DELETE '(' sql_expr_list ')' { $$ = Call(As<TLz_Attr>(DeleteName($1, $2, $3)), $4, $5, $6); }
  | literal_constant { $$ = Expr(Expr_Const, nullptr, $1, nullptr); }
  | chained_call { $$ = Expr(Expr_func_exprs, nullptr, $1, nullptr); }
  | chained_call '.' ident { $$ = Expr(Expr_func_exprs, $2, $1, Ident($3)); }
  | chained_call '.' compound_name { $$ = Expr(Expr_func_exprs, $2, $1, $3); }
  | chained_call '(' ident ')' { $$ = Expr(Expr_func_exprs, $2, $1, Ident($3)); Keep($$, $2); Keep($$, $4); }
  | '(' sql_expr ')' { $$ = ParenExpr($2, $1, $3); }
  | CURSOR subquery { $$ = Expr(Expr_Cursor, $1, nullptr, $2); }
  | EXISTS subquery { $$ = Expr(Expr_Exists, $1, nullptr, $2); }
  | subquery { $$ = Expr(Expr_subquery, nullptr, $1, nullptr); }
  | case_expr { $$ = $1; }
  ;

row_predicate
  : '(' row_value_list ')' IN subquery { $$ = Expr(Expr_In, $4, ParenExpr($2, $1, $3), $5); }
  | '(' row_value_list ')' NOT IN subquery
      { $$ = Expr(Expr_NotIn, $4, ParenExpr($2, $1, $3), $6); Keep($$, $4); Keep($$, $5); }
  | '(' row_value_list ')' comparison_operator list_quantifier subquery
      { $$ = Quantified(Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), $6), $5); }
  | '(' row_value_list ')' comparison_operator subquery
      { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
  | '(' row_value_list ')' comparison_operator '(' row_value_list ')'
      { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), ParenExpr($6, $5, $7)); }
  | '(' row_value_list ')' comparison_operator list_quantifier '(' row_value_list ')'
      { $$ = Quantified(Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), ParenExpr($7, $6, $8)), $5); }
  | '(' row_value_list ')' OVERLAPS '(' row_value_list ')'
      { $$ = Expr(Expr_AllOp, $4, ParenExpr($2, $1, $3), ParenExpr($6, $5, $7)); }
  ;

row_value_list : row_value_items ',' sql_expr { $$ = Append($1, $3, $2); } ;

row_value_items
  : sql_expr { $$ = MakeList($1, true); }
  | row_value_items ',' sql_expr { $$ = Append($1, $3, $2); }
  ;

in_target
  : subquery { $$ = Expr(Expr_subquery, nullptr, $1, nullptr); }
  | '(' in_list ')' { $$ = ParenExpr($2, $1, $3); }
  ;

in_list
  : sql_expr { $$ = MakeList($1, true); }
  | in_list ',' sql_expr { $$ = Append($1, $3, $2); }
  ;

sql_expr_list
  : sql_expr { $$ = MakeList($1, true); }
  | sql_expr_list ',' sql_expr { $$ = Append($1, $3, $2); }
  ;

/* A query in parentheses: the carving stops before the ")", which joins the query's tokens. */
subquery
  : '(' embedded_select ')' { $$ = WrapQuery($1, $2, $3); }
  | '(' subquery ')' { $$ = WrapQuery($1, $2, $3); }
  ;

/* ---- Names and calls ------------------------------------------------------------------ */

object_name
  : compound_name { $$ = $1; }
  | ident { $$ = Qualified($1, nullptr, nullptr); Keep($$, $1); }
  | ident '@' ident { $$ = Qualified($1, $2, MakeList($3, true)); }
  ;

compound_name : ident '.' name_tail { $$ = Qualified($1, $2, $3); } ;

name_tail
  : ident { $$ = MakeList($1, true); }
  | FUNCTION { $$ = MakeList($1, true); }
  | TYPE { $$ = MakeList($1, true); }
  | name_tail '.' ident { $$ = Append($1, $3, $2); }
  | name_tail '@' ident { $$ = Append($1, $3, $2); }
  | name_tail '.' '*' { $$ = Append($1, $3, $2); }
  ;

name_list
  : variable_name { $$ = MakeList($1, true); }
  | name_list ',' variable_name { $$ = Append($1, $3, $2); }
  ;

function_name
  : object_name { $$ = $1; }
  | function_keyword_name { $$ = Qualified($1, nullptr, nullptr); }
  ;

function_call
  : function_name '(' ')' { $$ = Call($1, $2, nullptr, $3); }
  | function_name '(' sql_expr_list ')' { $$ = Call($1, $2, $3, $4); }
  | function_name '(' ALL sql_expr_list ')'
      { auto* f = Call($1, $2, $4, $5); f->AllArg = 1; f->QuantifierToken = $3; $$ = f; }
  | function_name '(' DISTINCT sql_expr_list ')'
      { auto* f = Call($1, $2, $4, $5); f->DistinctArg = 1; f->QuantifierToken = $3; $$ = f; }
  | function_name '(' '*' ')' { auto* f = Call($1, $2, nullptr, $4); f->StarArg = 1; f->QuantifierToken = $3; $$ = f; }
  | function_name '@' ident '(' ')'
      { auto* f = Call($1, $4, nullptr, $5); f->PrefixToken1 = $2; f->PrefixToken2 = $3; $$ = f; }
  | function_name '@' ident '(' sql_expr_list ')'
      { auto* f = Call($1, $4, $5, $6); f->PrefixToken1 = $2; f->PrefixToken2 = $3; $$ = f; }
  | function_name '@' ident '(' ALL sql_expr_list ')'
      { auto* f = Call($1, $4, $6, $7); f->AllArg = 1; f->QuantifierToken = $5; f->PrefixToken1 = $2; f->PrefixToken2 = $3; $$ = f; }
  | function_name '@' ident '(' DISTINCT sql_expr_list ')'
      { auto* f = Call($1, $4, $6, $7); f->DistinctArg = 1; f->QuantifierToken = $5; f->PrefixToken1 = $2; f->PrefixToken2 = $3; $$ = f; }
  | function_name '@' ident '(' '*' ')'
      { auto* f = Call($1, $4, nullptr, $6); f->StarArg = 1; f->QuantifierToken = $5; f->PrefixToken1 = $2; f->PrefixToken2 = $3; $$ = f; }
  | builtin_function { $$ = $1; }
  ;

builtin_function
  : EXTRACT '(' opt_extract_source ')'
      { auto* f = Call(Qualified($1, nullptr, nullptr), $2, $3 ? MakeList($3, true) : nullptr, $4);
        f->BuiltinToken = $1; f->FuncKind = 4; $$ = f; }
  ;

opt_extract_source
  : extract_field FROM sql_expr { $$ = Expr(Expr_Other, $2, Ident($1), $3); }
  | %empty { $$ = nullptr; }
  ;

extract_field
  : tkIdentifier { $$ = $1; } | YEAR { $$ = $1; } | MONTH { $$ = $1; } | DAY { $$ = $1; }
  | HOUR { $$ = $1; } | MINUTE { $$ = $1; } | SECOND { $$ = $1; } | string_token { $$ = $1; }
  | tkBindVar { $$ = $1; }
  ;

chained_call
  : function_call { $$ = MakeList($1, true); }
  | chained_call '.' function_call { $$ = Append($1, $3, $2); }
  ;

literal_constant
  : integer_token { $$ = Const(55, $1); }
  | float_token { $$ = Const(48, $1); }
  | string_token { $$ = Const(174, $1); }
  | NULL { $$ = Const(64, $1); }
  | DATE string_token { $$ = Const(105, $2); $$->Tokens->Insert(0, $1); }
  | tkBindVar INDICATOR tkBindVar { $$ = Const(12, nullptr); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | tkBindVar tkBindVar { $$ = Const(12, nullptr); Keep($$, $1); Keep($$, $2); }
  ;

integer_token : tkInteger { $$ = $1; } ;
string_token : tkString { $$ = $1; } ;
float_token : tkFloat { $$ = $1; } ;

/* CASE [selector] WHEN x THEN statements | value ... [ELSE statements | value] END */
case_expr
  : CASE opt_case_selector case_when_list opt_case_else END
      { auto* c = CreateNode<TLzPlsql_CaseExpr>(); c->Selector = $2; c->WhenClauses = $3; c->ElsePart = $4;
        if ($4) { if ($4->IntSlot1 == 1) c->ElseStatements = $4->Items; else c->ElseValue = $4->NodeSlot1; }
        Keep(c, $1); Keep(c, $5); $$ = c; }
  ;

opt_case_selector : sql_expr { $$ = $1; } | %empty { $$ = nullptr; } ;

case_when_list
  : case_when_clause { $$ = MakeList($1, true); }
  | case_when_list case_when_clause { $$ = Append($1, $2, nullptr); }
  ;

case_when_clause
  : WHEN sql_expr THEN statement_list
      { auto* w = CreateNode<TLzPlsql_CaseExprWhenClause>(); w->Condition = $2; w->Statements = $4; Keep(w, $1); Keep(w, $3); $$ = w; }
  | WHEN sql_expr THEN sql_expr
      { auto* w = CreateNode<TLzPlsql_CaseExprWhenClause>(); w->Condition = $2; w->ResultValue = $4; Keep(w, $1); Keep(w, $3); $$ = w; }
  ;

opt_case_else
  : ELSE statement_list { $$ = Holder(); $$->IntSlot1 = 1; $$->Items = $2; $$->TokenSlot1 = $1; }
  | ELSE sql_expr { $$ = Holder(); $$->IntSlot1 = 2; $$->NodeSlot1 = $2; $$->TokenSlot1 = $1; }
  | %empty { $$ = nullptr; }
  ;

/* ---- Data types ----------------------------------------------------------------------- */

plsql_type
  : sql_type { $$ = $1; }
  | object_name '%' TYPE { $$ = RefType(85, $1, $2, $3); }
  | object_name '%' ROWTYPE { $$ = RefType(86, $1, $2, $3); }
  | REF subtype_name { $$ = TypeOf(87, $1); $$->SecondWordToken = $2; }
  | NATURAL { $$ = TypeOf(88, $1); }
  | NATURALN { $$ = TypeOf(89, $1); }
  | POSITIVE { $$ = TypeOf(90, $1); }
  | POSITIVEN { $$ = TypeOf(91, $1); }
  | PLS_INTEGER { $$ = TypeOf(93, $1); }
  | compound_name { $$ = RefType(94, $1, nullptr, nullptr); }
  ;

sql_type : sql_type_body array_bound_list { $$ = $1; if ($2) $$->ArraySuffixes = $2; } ;

array_bound_list
  : array_bound_list '[' ']' { $$ = ArrayBound($1, nullptr); }
  | array_bound_list '[' integer_token ']' { $$ = ArrayBound($1, $3); }
  | %empty { $$ = nullptr; }
  ;

sql_type_body : builtin_type { $$ = $1; } | interval_type { $$ = $1; } ;

builtin_type
  : user_type_name { $$ = $1; } | number_type { $$ = $1; } | char_type { $$ = $1; }
  | date_time_type { $$ = $1; } | long_raw_type { $$ = $1; } | lob_type { $$ = $1; }
  | rowid_type { $$ = $1; }
  ;

user_type_name : type_ident { $$ = TypeOf(2, $1); } ;

number_type
  : FLOAT opt_float_precision { $$ = NumberType(3, $1, $2); }
  | DOUBLE PRECISION { $$ = TypeOf(7, $1); $$->SecondWordToken = $2; }
  | DECIMAL opt_decimal_precision { $$ = NumberType(8, $1, $2); }
  | DEC opt_decimal_precision { $$ = NumberType(9, $1, $2); }
  | NUMERIC opt_number_precision { $$ = NumberType(10, $1, $2); }
  | NUMBER opt_number_precision { $$ = NumberType(11, $1, $2); }
  | REAL opt_number_precision { $$ = NumberType(41, $1, $2); }
  | INTEGER { $$ = TypeOf(13, $1); }
  | INT { $$ = TypeOf(39, $1); }
  | SMALLINT { $$ = TypeOf(40, $1); }
  ;

opt_float_precision
  : '(' integer_token ')' { $$ = Precision($1, $2, nullptr, nullptr, $3); }
  | %empty { $$ = nullptr; }
  ;

opt_decimal_precision
  : '(' integer_token ',' integer_token ')' { $$ = Precision($1, $2, $3, $4, $5); }
  | '(' integer_token ')' { $$ = Precision($1, $2, nullptr, nullptr, $3); }
  | %empty { $$ = nullptr; }
  ;

opt_number_precision
  : '(' integer_token ',' integer_token ')' { $$ = Precision($1, $2, $3, $4, $5); }
  | '(' integer_token ')' { $$ = Precision($1, $2, nullptr, nullptr, $3); }
  | %empty { $$ = nullptr; }
  ;

char_type
  : char_type_word '(' integer_token opt_length_semantics ')' opt_char_set
      { $$ = CharType($1, $2, $3, $4, $5, $6); }
  | char_type_word opt_char_set { $$ = CharType($1, nullptr, nullptr, nullptr, nullptr, $2); }
  ;

char_type_word
  : CHARACTER opt_varying { $$ = Holder(); $$->IntSlot1 = 45; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
  | CHAR opt_varying { $$ = Holder(); $$->IntSlot1 = 46; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
  | NCHAR opt_varying { $$ = Holder(); $$->IntSlot1 = 55; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
  | VARCHAR { $$ = Holder(); $$->IntSlot1 = 47; $$->TokenSlot1 = $1; }
  | VARCHAR2 { $$ = Holder(); $$->IntSlot1 = 48; $$->TokenSlot1 = $1; }
  | NVARCHAR2 { $$ = Holder(); $$->IntSlot1 = 49; $$->TokenSlot1 = $1; }
  | NATIONAL CHARACTER opt_varying
      { $$ = Holder(); $$->IntSlot1 = 50; $$->TokenSlot1 = $2; $$->TokenSlot2 = $3; $$->TokenSlot3 = $1; }
  | NATIONAL CHAR opt_varying
      { $$ = Holder(); $$->IntSlot1 = 54; $$->TokenSlot1 = $2; $$->TokenSlot2 = $3; $$->TokenSlot3 = $1; }
  ;

opt_varying : VARYING { $$ = $1; } | %empty { $$ = nullptr; } ;
opt_length_semantics : BYTE { $$ = $1; } | CHAR { $$ = $1; } | %empty { $$ = nullptr; } ;

opt_char_set
  : CHARACTER SET ident { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3; }
  | %empty { $$ = Holder(); }
  ;

date_time_type
  : DATE { $$ = TypeOf(56, $1); }
  | TIMESTAMP { $$ = Timestamp(57, $1, nullptr, nullptr, nullptr, nullptr, nullptr); }
  | TIMESTAMP '(' integer_token ')'
      { $$ = Timestamp(57, $1, Precision($2, $3, nullptr, nullptr, $4), nullptr, nullptr, nullptr, nullptr); }
  | TIMESTAMP WITH TIME ZONE { $$ = Timestamp(58, $1, nullptr, $2, nullptr, $3, $4); }
  | TIMESTAMP '(' integer_token ')' WITH TIME ZONE
      { $$ = Timestamp(58, $1, Precision($2, $3, nullptr, nullptr, $4), $5, nullptr, $6, $7); }
  | TIMESTAMP WITH LOCAL TIME ZONE { $$ = Timestamp(59, $1, nullptr, $2, $3, $4, $5); }
  | TIMESTAMP '(' integer_token ')' WITH LOCAL TIME ZONE
      { $$ = Timestamp(59, $1, Precision($2, $3, nullptr, nullptr, $4), $5, $6, $7, $8); }
  ;

interval_type
  : INTERVAL YEAR TO MONTH { $$ = Interval(64, $1, $2, nullptr, $3, $4, nullptr); }
  | INTERVAL YEAR '(' integer_token ')' TO MONTH
      { $$ = Interval(64, $1, $2, Precision($3, $4, nullptr, nullptr, $5), $6, $7, nullptr); }
  | INTERVAL DAY TO SECOND { $$ = Interval(65, $1, $2, nullptr, $3, $4, nullptr); }
  | INTERVAL DAY TO SECOND '(' integer_token ')'
      { $$ = Interval(65, $1, $2, nullptr, $3, $4, Precision($5, $6, nullptr, nullptr, $7)); }
  | INTERVAL DAY '(' integer_token ')' TO SECOND
      { $$ = Interval(65, $1, $2, Precision($3, $4, nullptr, nullptr, $5), $6, $7, nullptr); }
  | INTERVAL DAY '(' integer_token ')' TO SECOND '(' integer_token ')'
      { $$ = Interval(65, $1, $2, Precision($3, $4, nullptr, nullptr, $5), $6, $7,
                      Precision($8, $9, nullptr, nullptr, $10)); }
  ;

long_raw_type
  : LONG { $$ = TypeOf(66, $1); }
  | RAW { $$ = TypeOf(67, $1); }
  | LONG RAW { $$ = TypeOf(68, $1); $$->SecondWordToken = $2; }
  | RAW '(' integer_token ')' { $$ = NumberType(67, $1, Precision($2, $3, nullptr, nullptr, $4)); }
  ;

lob_type : BLOB { $$ = TypeOf(69, $1); } | CLOB { $$ = TypeOf(70, $1); } | BFILE { $$ = TypeOf(72, $1); } ;

rowid_type
  : UROWID { $$ = NumberType(83, $1, nullptr); }
  | UROWID '(' integer_token ')' { $$ = NumberType(83, $1, Precision($2, $3, nullptr, nullptr, $4)); }
  ;

/* ---- Triggers --------------------------------------------------------------------------
   [CREATE [OR REPLACE]] TRIGGER name BEFORE|AFTER|INSTEAD OF events [WHEN (cond)]
   block | CALL routine */

create_trigger
  : opt_create_clause TRIGGER object_name trigger_timing trigger_event_clause opt_trigger_when
    plsql_block
      { auto* t = CreateNode<TLzPlsql_Trigger>(); t->CreateKind = $1->IntSlot1; t->CreatePart = $1; t->TriggerToken = $2;
        t->TriggerName = $3; t->TimingPart = As<TLz_DummyNode>($4); t->EventPart = As<TLz_DummyNode>($5);
        t->WhenPart = As<TLz_DummyNode>($6); t->Body = As<TLz_Plsql>($7); $$ = t; }
  | opt_create_clause TRIGGER object_name trigger_timing trigger_event_clause opt_trigger_when
    embedded_call
      { auto* t = CreateNode<TLzPlsql_Trigger>(); t->CreateKind = $1->IntSlot1; t->CreatePart = $1; t->TriggerToken = $2;
        t->TriggerName = $3; t->TimingPart = As<TLz_DummyNode>($4); t->EventPart = As<TLz_DummyNode>($5);
        t->WhenPart = As<TLz_DummyNode>($6); t->CallStatement = As<TCustomSqlStatement>($7); $$ = t; }
  ;

trigger_timing
  : BEFORE { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | AFTER { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | INSTEAD OF { auto* h = Holder(); h->TokenSlot1 = $1; h->TokenSlot2 = $2; $$ = h; }
  ;

trigger_event_clause
  : dml_event_clause { $$ = $1; As<TLz_DummyNode>($1)->IntSlot1 = 1; }
  | ddl_event_clause { $$ = $1; As<TLz_DummyNode>($1)->IntSlot1 = 2; }
  | database_event_clause { $$ = $1; As<TLz_DummyNode>($1)->IntSlot1 = 3; }
  ;

dml_event_clause
  : dml_event_list ON object_name opt_referencing_clause opt_for_each_row
      { auto* h = Holder(); h->Items = $1; h->TokenSlot1 = $2; h->NodeSlot1 = $3; h->NodeSlot2 = $4; h->NodeSlot3 = $5; $$ = h; }
  ;

dml_event_list
  : dml_event { $$ = MakeList($1, true); }
  | dml_event_list OR dml_event { $$ = Append($1, $3, $2); }
  ;

dml_event
  : DELETE { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | INSERT { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | UPDATE { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | UPDATE OF name_list { auto* h = Holder(); h->TokenSlot1 = $1; h->TokenSlot2 = $2; h->Items = $3; $$ = h; }
  ;

opt_referencing_clause : %empty { $$ = nullptr; } ;

opt_for_each_row
  : FOR EACH ROW { auto* h = Holder(); h->TokenSlot1 = $1; h->TokenSlot2 = $2; h->TokenSlot3 = $3; $$ = h; }
  | %empty { $$ = nullptr; }
  ;

ddl_event_clause
  : ddl_event_list ON SCHEMA { auto* h = Holder(); h->Items = $1; h->TokenSlot1 = $2; h->TokenSlot2 = $3; $$ = h; }
  | ddl_event_list ON ident '.' SCHEMA
      { auto* h = Holder(); h->Items = $1; h->TokenSlot1 = $2; h->TokenSlot2 = $3; h->TokenSlot3 = $4; h->TokenSlot4 = $5; $$ = h; }
  | ddl_event_list ON DATABASE { auto* h = Holder(); h->Items = $1; h->TokenSlot1 = $2; h->TokenSlot2 = $3; $$ = h; }
  ;

ddl_event_list
  : ddl_event { $$ = MakeList($1, true); }
  | ddl_event_list OR ddl_event { $$ = Append($1, $3, $2); }
  ;

ddl_event
  : ALTER { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | COMMENT { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | CREATE { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | DROP { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | DDL { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  ;

database_event_clause
  : database_event_list ON SCHEMA { auto* h = Holder(); h->Items = $1; h->TokenSlot1 = $2; h->TokenSlot2 = $3; $$ = h; }
  | database_event_list ON ident '.' SCHEMA
      { auto* h = Holder(); h->Items = $1; h->TokenSlot1 = $2; h->TokenSlot2 = $3; h->TokenSlot3 = $4; h->TokenSlot4 = $5; $$ = h; }
  | database_event_list ON DATABASE { auto* h = Holder(); h->Items = $1; h->TokenSlot1 = $2; h->TokenSlot2 = $3; $$ = h; }
  ;

database_event_list
  : database_event { $$ = MakeList($1, true); }
  | database_event_list OR database_event { $$ = Append($1, $3, $2); }
  ;

database_event : ident { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; } ;

opt_trigger_when
  : WHEN '(' sql_expr ')'
      { auto* h = Holder(); h->TokenSlot1 = $1; h->TokenSlot2 = $2; h->NodeSlot1 = $3; h->TokenSlot3 = $4; $$ = h; }
  | %empty { $$ = nullptr; }
  ;

/* ---- Reserved words that may still stand as names ---------------------------------------- */

ident
  : tkIdentifier { $$ = $1; } | unreserved_word { $$ = $1; } | type_word_ident { $$ = $1; }
  | tkBindVar { $$ = $1; }
  ;

type_ident : tkIdentifier { $$ = $1; } | unreserved_word { $$ = $1; } | tkBindVar { $$ = $1; } ;

function_keyword_name : BETWEEN { $$ = $1; } | IS { $$ = $1; } | LIKE { $$ = $1; } ;


unreserved_word
  : AT { $$ = $1; }
  | BOTH { $$ = $1; }
  | BY { $$ = $1; }
  | BYTE { $$ = $1; }
  | CLOSE { $$ = $1; }
  | DOUBLE { $$ = $1; }
  | ESCAPE { $$ = $1; }
  | EXECUTE { $$ = $1; }
  | EXTRACT { $$ = $1; }
  | FETCH { $$ = $1; }
  | HOUR { $$ = $1; }
  | IMMEDIATE { $$ = $1; }
  | MINUTE { $$ = $1; }
  | MONTH { $$ = $1; }
  | NATIONAL { $$ = $1; }
  | OBJECT { $$ = $1; }
  | OF { $$ = $1; }
  | OTHERS { $$ = $1; }
  | OUT { $$ = $1; }
  | OVER { $$ = $1; }
  | OVERLAPS { $$ = $1; }
  | PACKAGE { $$ = $1; }
  | PRECISION { $$ = $1; }
  | REF { $$ = $1; }
  | RECORD { $$ = $1; }
  | REPLACE { $$ = $1; }
  | RESTRICT_REFERENCES { $$ = $1; }
  | SECOND { $$ = $1; }
  | SERIALLY_REUSABLE { $$ = $1; }
  | TRAILING { $$ = $1; }
  | TRIGGER { $$ = $1; }
  | TYPECAST { $$ = $1; }
  | VARYING { $$ = $1; }
  | WITHOUT { $$ = $1; }
  | ZONE { $$ = $1; }
  | ROWTYPE { $$ = $1; }
  | ROWCOUNT { $$ = $1; }
  | ISOPEN { $$ = $1; }
  | NOTFOUND { $$ = $1; }
  | FOUND { $$ = $1; }
  | EXCEPTION_INIT { $$ = $1; }
  | SQL { $$ = $1; }
  | BINARY_INTEGER { $$ = $1; }
  | MEMBER { $$ = $1; }
  | INTERVAL { $$ = $1; }
  | CONSTANT { $$ = $1; }
  | SQLCODE { $$ = $1; }
  | SQLERRM { $$ = $1; }
  | PRIOR { $$ = $1; }
  | EXISTS { $$ = $1; }
  | BOOLEAN { $$ = $1; }
  | BODY { $$ = $1; }
  | DETERMINISTIC { $$ = $1; }
  | PARALLEL_ENABLE { $$ = $1; }
  | INDICATOR { $$ = $1; }
  | BEFORE { $$ = $1; }
  | AFTER { $$ = $1; }
  | SCHEMA { $$ = $1; }
  | CALL { $$ = $1; }
  | DATABASE { $$ = $1; }
  | AUTHID { $$ = $1; }
  | FORCE { $$ = $1; }
  ;

type_word_ident
  : CHAR { $$ = $1; }
  | CHARACTER { $$ = $1; }
  | DEC { $$ = $1; }
  | DECIMAL { $$ = $1; }
  | FLOAT { $$ = $1; }
  | INTEGER { $$ = $1; }
  | NCHAR { $$ = $1; }
  | NUMERIC { $$ = $1; }
  | ROW { $$ = $1; }
  | SMALLINT { $$ = $1; }
  | TIME { $$ = $1; }
  | TIMESTAMP { $$ = $1; }
  | VARCHAR { $$ = $1; }
  | VARCHAR2 { $$ = $1; }
  | EXCEPTION { $$ = $1; }
  | INT { $$ = $1; }
  ;

%%
