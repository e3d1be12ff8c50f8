/* The Oracle SQL grammar: one statement (or a ';'-separated list whose first statement
   becomes the root). Rules keep the numbering of the parse tables (bison's own $accept rule
   comes first, so grammar rule r is bison rule r + 1). Sections follow the statement kinds. */

%code top {
#include <string>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/oracle/lzparseoraclesql.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"
}

%code {
namespace {
inline void Keep(qs::TLz_Node* Node, qs::TSourceToken* Token) {
  if (Node && Token) Node->Tokens->Add(Token);
}
}  // namespace
}

%define api.parser.class {TLzParserOracleSql}
%define api.value.type {oracleYYSType}
%define lr.default-reduction consistent

/* Keywords: the codes of the Oracle lexer's keyword list
   (src/lexer/oracle/lzlexoracle_keywords.def); the build checks that they agree. */
%token <Token> ACCESS 381 ACCOUNT 494 ACTION 829 ADD 382 AFTER 497 ALL 383 ALTER 384 AND 385
%token <Token> ANY 386 ARRAY 276 AS 387 ASC 388 ASSOCIATE 891 AT 280 AUTHID 896 BEFORE 508
%token <Token> BEGIN 284 BETWEEN 390 BFILE 509 BINARY_INTEGER 285 BITMAP 510 BLOB 511 BLOCK 512
%token <Token> BODY 286 BOOLEAN 287 BOTH 847 BUFFER_POOL 882 BULK 288 BY 391 BYTE 834 CACHE 513
%token <Token> CALL 894 CASCADE 516 CASE 289 CAST 517 CHAINED 519 CHAR 392 CHARACTER 521
%token <Token> CHECK 393 CHECKPOINT 523 CLOB 527 CLOSE 291 COLLECT 822 COLUMN 395 COLUMNS 532
%token <Token> COMMENT 396 COMMIT 533 COMMITTED 850 CONNECT 398 CONSTANT 294 CONSTRAINT 541
%token <Token> CONSTRAINTS 542 COST 547 COUNT 548 CREATE 399 CROSS 820 CUBE 885 CURRENT 400
%token <Token> CURSOR 297 CYCLE 553 DATABASE 298 DATE 401 DAY 840 DDL 893 DEC 560 DECIMAL 402
%token <Token> DECLARE 303 DECODE 855 DEFAULT 403 DEFERRABLE 561 DEFERRED 562 DELETE 404
%token <Token> DESC 405 DETERMINISTIC 878 DISABLE 566 DISASSOCIATE 892 DISTINCT 406 DOUBLE 571
%token <Token> DROP 407 DUMP 572 EACH 573 ELSE 408 ELSIF 309 ENABLE 574 END 310 ESCAPE 576
%token <Token> EXCEPT 927 EXCEPTION 312 EXCEPTIONS 580 EXCEPTION_INIT 313 EXECUTE 583 EXISTS 410
%token <Token> EXIT 314 EXPLAIN 864 EXTEND 865 EXTERNALLY 588 EXTRACT 845 FETCH 316 FILE 411
%token <Token> FIRST 856 FLOAT 412 FOR 413 FORALL 857 FORCE 594 FOREIGN 595 FOUND 872
%token <Token> FREELIST 596 FREELISTS 597 FROM 414 FULL 821 FUNCTION 318 GLOBAL 598 GLOBALLY 599
%token <Token> GLOBAL_NAME 600 GOTO 320 GRANT 415 GROUP 416 GROUPING 887 GROUPS 601 HAVING 417
%token <Token> HOUR 839 IF 321 IMMEDIATE 419 IN 420 INCREMENT 421 INDEX 422 INDICATOR 323
%token <Token> INITIAL 423 INITRANS 612 INNER 825 INSERT 424 INSTEAD 614 INT 615 INTEGER 425
%token <Token> INTERSECT 426 INTERVAL 843 INTO 427 INVALID 890 INVALIDATE 888 IS 428
%token <Token> ISOLATION 617 ISOPEN 866 JOIN 819 KEEP 619 KEY 620 LAST 854 LEADING 848 LEFT 823
%token <Token> LEVEL 429 LIKE 430 LOB 628 LOCAL 629 LOCATOR 867 LOCK 431 LOG 630 LOGGING 632
%token <Token> LONG 432 LOOP 326 MAP 852 MATCH 826 MATCHED 858 MAX 327 MAXEXTENTS 433
%token <Token> MAXTRANS 644 MAXVALUE 645 MEMBER 646 MERGE 868 MIN 328 MINEXTENTS 647 MINUS 434
%token <Token> MINUTE 838 MINVALUE 649 MODE 436 MODIFY 437 MONITORING 859 MONTH 841 MOVE 651
%token <Token> MOVEMENT 869 NAME 875 NATIONAL 654 NATURAL 330 NATURALN 331 NCHAR 655 NCLOB 657
%token <Token> NESTED 659 NEXT 660 NO 828 NOCACHE 670 NOCYCLE 671 NOFORCE 672 NOLOGGING 673
%token <Token> NOMAXVALUE 674 NOMINVALUE 851 NOMONITORING 860 NOORDER 676 NOPARALLEL 678
%token <Token> NORELY 870 NOT 441 NOTFOUND 871 NOTHING 683 NOVALIDATE 895 NOWAIT 442 NULL 443
%token <Token> NULLS 881 NUMBER 444 NUMERIC 684 NVARCHAR2 685 OBJECT 686 OF 445 ON 447 ONLY 693
%token <Token> OPEN 335 OPTIMAL 695 OPTION 449 OR 450 ORDER 451 OTHERS 336 OUT 337 OUTER 873
%token <Token> OVER 880 OVERLAPS 831 PACKAGE 338 PARALLEL 700 PARALLEL_ENABLE 879 PARTIAL 827
%token <Token> PARTITION 339 PASSWORD 701 PCTFREE 452 PCTINCREASE 708 PCTUSED 710 PERCENT 712
%token <Token> PLS_INTEGER 340 POSITIVE 341 POSITIVEN 342 PRAGMA 343 PRECISION 717 PRESERVE 718
%token <Token> PRIMARY 719 PRIOR 453 PRIVILEGES 454 PROCEDURE 345 PUBLIC 455 PURGE 874 RAISE 861
%token <Token> RAW 456 READ 727 REAL 347 RECORD 348 RECYCLE 883 REF 349 REFERENCES 732
%token <Token> RENAME 457 REPLACE 735 RESET 736 RESTRICT 830 RESTRICTED 739
%token <Token> RESTRICT_REFERENCES 877 RETURN 352 RETURNING 740 REVERSE 353 REVOKE 459 RIGHT 824
%token <Token> ROLE 742 ROLES 743 ROLLBACK 492 ROLLUP 884 ROW 460 ROWCOUNT 862 ROWLABEL 462
%token <Token> ROWNUM 463 ROWS 464 ROWTYPE 354 RULE 745 SAVEPOINT 493 SCHEMA 356 SECOND 837
%token <Token> SELECT 465 SEQUENCE 756 SERIALIZABLE 757 SERIALLY_REUSABLE 876 SESSION 466
%token <Token> SET 467 SETS 886 SHARE 468 SIZE 469 SMALLINT 470 SNAPSHOT 764 SOME 765 SORT 766
%token <Token> SQL 360 SQLCODE 361 SQLERRM 362 SQLERROR 769 START 471 STATISTICS 773 STORAGE 775
%token <Token> STORE 776 SUBTYPE 365 SUCCESSFUL 472 SUM 366 SYNONYM 473 SYSDATE 474 TABLE 475
%token <Token> TABLESPACE 782 TEMP 817 TEMPORARY 785 THEN 476 TIES 863 TIME 788 TIMESTAMP 789
%token <Token> TO 477 TOP 853 TRAILING 849 TRANSACTION 793 TRIGGER 478 TRIGGERS 795 TRIM 846
%token <Token> TRUNCATE 796 TYPE 372 TYPECAST 832 UID 479 UNION 480 UNIQUE 481 UNTIL 805
%token <Token> UNUSED 807 UPDATE 482 UROWID 844 USAGE 809 USE 373 USER 483 USING 810 VALID 889
%token <Token> VALIDATE 484 VALUE 812 VALUES 485 VARCHAR 486 VARCHAR2 487 VARRAY 813 VARYING 814
%token <Token> VIEW 488 WAIT 818 WHEN 376 WHENEVER 489 WHERE 490 WHILE 377 WITH 491 WITHOUT 815
%token <Token> WORK 378 WRITE 379 YEAR 842 ZONE 836
/* Token classes shared by every lexer, and Oracle's outer-join marker "(+)". */
%token <Token> tkFloat 261 tkString 262 tkInteger 263 tkIdentifier 264 tkOperator 265
%token <Token> tkBindVar 266 tkOuterJoin 926
%token <Token> '%' '(' ')' '*' '+' ',' '-' '.' '/' ';' '<' '=' '>' '@' '[' ']' '^'

/* Operator precedence, loosest first. */
%left UNION INTERSECT MINUS                   /* set operators group from the left */
%left '@'                                     /* name@link@link: each link on the one before */
%left CROSS FULL INNER JOIN LEFT NATURAL RIGHT /* a join word after a FROM item starts a join */
%precedence VALUES                            /* INSERT INTO t VALUES: no alias VALUES */
%precedence INITRANS MAXTRANS PCTFREE PCTUSED STORAGE /* a DML table name is never an attribute */
%left DEFAULT DISABLE ENABLE NULLS THEN       /* these end an expression after a postfix % ^ */
%left OR AND                                  /* one level: a OR b AND c is (a OR b) AND c */
%right NOT                                    /* NOT a = b is NOT (a = b) */
%right '='                                    /* a = b = c is a = (b = c) */
%nonassoc '<' '>'                             /* a < b < c is an error */
%nonassoc LIKE                                /* a LIKE b LIKE c is an error */
%precedence ESCAPE                            /* ESCAPE belongs to the nearest LIKE */
%precedence BETWEEN IN                        /* their operands bind tighter than comparisons */
%precedence POSTFIX                           /* expr tkOperator: completed only before words */
%left tkOperator                              /* a || b IS NULL is a || (b IS NULL) */
%precedence IS tkOuterJoin NULL               /* a % NULL is an error, a || NULL is not */
%left '+' '-'
%left '*' '/' '%'
%left '^'                                     /* a ^ -b is (a ^) - b */
%precedence AT                                /* AT TIME ZONE binds to its operand */
%precedence UMINUS                            /* prefix + and - bind tightest */

/* Keywords that may also be names, and the optional parts that may follow a name, leave
   choices open; shifting settles every one the levels above do not. */
%expect 142

%type <Node> statement_list statement select_statement parenthesized_select
%type <Node> select_with_options select_operand select_body hierarchical_clause distinct_clause
%type <Node> sort_item group_by_item rollup_cube grouping_sets grouping_element
%type <Node> opt_for_update_clause for_update_clause column_alias target_item
%type <Node> from_item joined_table join_qualification table_alias
%type <Node> insert_stmt insert_target insert_source update_stmt update_target set_clause
%type <Node> delete_stmt returning_clause dml_table_ref merge_stmt
%type <Node> row_comparison expr restricted_expr primary_expr simple_expr
%type <Node> create_table_stmt on_commit_clause physical_properties_option physical_property
%type <Node> logging_clause physical_attribute storage_clause storage_item
%type <Node> create_table_of_type_stmt create_index_stmt create_view_stmt drop_table_stmt
%type <Node> drop_index_stmt drop_view_stmt commit_stmt rollback_stmt savepoint_stmt
%type <Node> create_sequence_stmt drop_sequence_stmt drop_type_stmt
%type <Node> alter_table_stmt alter_table_property alter_column_action add_columns_action
%type <Node> modify_columns_action drop_column_action drop_column_options checkpoint_option
%type <Node> rename_column_action alter_constraint_action drop_constraint_options
%type <Node> constraint_state_clause constraint_state_placeholder exceptions_into_option
%type <Node> validate_option alter_session_stmt
%type <Node> table_element column_def column_constraint column_constraint_body
%type <Node> column_deferrable table_constraint table_check_constraint table_key_constraint
%type <Node> table_check_body table_key_body constraint_deferral deferrable_option
%type <Node> extract_arg trim_arg in_list case_expr when_clause case_input_expr
%type <Node> function_call over_clause special_function_call constant

%type <Dummy> into_clause order_by_clause nulls_order group_by_clause having_clause wait_option
%type <Dummy> where_clause from_clause join_type opt_outer opt_column_name_list quantifier
%type <Dummy> merge_update_clause merge_insert_clause temporary_option index_kind index_column
%type <Dummy> view_check_option view_force_option match_option referential_actions
%type <Dummy> on_delete_action on_update_action referential_action
%type <Dummy> float_precision number_precision decimal_precision character_type_name
%type <Dummy> character_set_clause else_clause interval_leading_precision
%type <Dummy> interval_second_precision year_month_interval_end day_second_interval_end

%type <List> sort_item_list group_by_list grouping_element_list for_update_column_list
%type <List> target_list using_column_list from_item_list dotted_alias_name column_name_list
%type <List> set_clause_list row_expr_list physical_property_list physical_attribute_list
%type <List> storage_item_list index_column_list index_column_items alter_table_property_list
%type <List> alter_column_action_list constraint_state_list_option constraint_state_list
%type <List> table_element_list column_constraint_list array_suffixes expr_list in_expr_list
%type <List> when_clause_list name_part_list

%type <Attr> table_name qualified_name function_name

%type <TypeName> data_type data_type_core scalar_type named_type numeric_type character_type
%type <TypeName> datetime_type interval_type long_raw_type lob_type rowid_type

%type <Token> opt_all sort_direction any_operator operator_char work_option
%type <Token> set_transaction_stmt transaction_name_option lock_table_stmt lock_mode
%type <Token> sequence_option_list sequence_option enable_disable column_def_name
%type <Token> length_unit varying_option extract_unit single_name interval_value
%type <Token> integer_literal string_literal float_literal object_name plain_name alias_name
%type <Token> unreserved_keyword type_name_keyword function_name_keyword alias_name_keyword

%start statement_list

%%

/* ---- Statement list and queries ---------------------------------------------------------
   SELECT [DISTINCT|ALL|UNIQUE] targets [[BULK COLLECT] INTO ...] FROM ... [WHERE ...]
   [START WITH ... CONNECT BY ...] [GROUP BY ...] [HAVING ...], set operations, ( query ),
   ORDER BY, FOR UPDATE. */

statement_list
  : statement_list ';' statement { $$ = $1; }
  | statement { RootNode = $1; }
  ;

/* The statements recognised for their syntax only deliver no node: the root stays nil. */
statement
  : select_statement { $$ = $1; }
  | insert_stmt { $$ = $1; }
  | update_stmt { $$ = $1; }
  | delete_stmt { $$ = $1; }
  | create_table_stmt { $$ = $1; }
  | create_index_stmt { $$ = $1; }
  | create_view_stmt { $$ = $1; }
  | drop_table_stmt { $$ = $1; }
  | drop_index_stmt { $$ = $1; }
  | drop_view_stmt { $$ = $1; }
  | commit_stmt { $$ = $1; }
  | rollback_stmt { $$ = $1; }
  | savepoint_stmt { $$ = $1; }
  | create_sequence_stmt { $$ = $1; }
  | drop_sequence_stmt { $$ = $1; }
  | drop_type_stmt { $$ = $1; }
  | create_table_of_type_stmt { $$ = $1; }
  | alter_table_stmt { $$ = $1; }
  | alter_session_stmt { $$ = $1; }
  | merge_stmt { $$ = $1; }
  | set_transaction_stmt { $$ = nullptr; }
  | lock_table_stmt { $$ = nullptr; }
  | %empty { $$ = nullptr; }
  ;

select_statement
  : select_with_options { $$ = $1; }
  | parenthesized_select { $$ = $1; }
  ;

parenthesized_select
  : '(' select_with_options ')' { $$ = $2; WrapInParens($2, $1, $3); }
  | '(' parenthesized_select ')' { $$ = $2; WrapInParens($2, $1, $3); }
  ;

select_with_options
  : select_body { $$ = $1; }
  | select_operand order_by_clause opt_for_update_clause { $$ = AttachOptions($1, $2, $3); }
  | select_operand for_update_clause { $$ = AttachOptions($1, nullptr, $2); }
  ;

select_operand
  : select_body { $$ = $1; }
  | parenthesized_select { $$ = $1; }
  ;

select_body
  : SELECT distinct_clause target_list into_clause from_clause where_clause
    hierarchical_clause group_by_clause having_clause
      {
        auto* s = CreateNode<qs::TLz_SelectStmt>();
        s->SelectToken = $1;
        s->DistinctClause = static_cast<qs::TLz_SelectDistinct*>($2);
        s->TargetList = $3;
        s->IntoList = $4->Items;
        s->IntoNode = $4;
        s->BulkCollect = $4->IntSlot1 == 2 ? 1 : 0;
        s->FromList = $5->Items;
        s->FromNode = $5;
        s->WhereCondition = $6->NodeSlot1;
        s->WhereNode = $6;
        s->HierarchicalClause = static_cast<qs::TLz_hierarchial_query_clause*>($7);
        s->GroupByList = $8->Items;
        s->GroupByOptions = $8;
        s->HavingCondition = $9->NodeSlot1;
        s->HavingNode = $9;
        Keep(s, $1);
        $$ = s;
      }
  | select_operand UNION opt_all select_operand
      {
        auto* s = MakeSetOperation($3 ? qs::sotUnionAll : qs::sotUnion, $2, $1, $4);
        s->SetOpAllToken = $3;
        $$ = s;
      }
  | select_operand INTERSECT opt_all select_operand
      {
        auto* s = MakeSetOperation(qs::sotIntersect, $2, $1, $4);
        s->SetOpAllToken = $3;
        $$ = s;
      }
  | select_operand MINUS opt_all select_operand
      {
        auto* s = MakeSetOperation(qs::sotMinus, $2, $1, $4);
        s->SetOpAllToken = $3;
        $$ = s;
      }
  ;

into_clause
  : INTO expr_list { $$ = Holder(); $$->IntSlot1 = 1; $$->Items = $2; Keep($$, $1); }
  | BULK COLLECT INTO expr_list
      {
        $$ = Holder();
        $$->IntSlot1 = 2;
        $$->Items = $4;
        Keep($$, $1); Keep($$, $2); Keep($$, $3);
      }
  | %empty { $$ = Holder(); $$->Items = nullptr; }
  ;

hierarchical_clause
  : CONNECT BY expr START WITH expr
      { $$ = Hierarchical($3, $6, 0); Keep($$, $1); Keep($$, $2); Keep($$, $4); Keep($$, $5); }
  | START WITH expr CONNECT BY expr
      { $$ = Hierarchical($6, $3, 1); Keep($$, $1); Keep($$, $2); Keep($$, $4); Keep($$, $5); }
  | CONNECT BY expr { $$ = Hierarchical($3, nullptr, 0); Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = nullptr; }
  ;

opt_all
  : ALL { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

distinct_clause
  : DISTINCT { $$ = Distinct(1, $1); Keep($$, $1); }
  | DISTINCT ON '(' expr_list ')'
      {
        auto* d = static_cast<qs::TLz_SelectDistinct*>(Distinct(2, $1));
        d->Exprs = $4;
        Keep(d, $1); Keep(d, $2); Keep(d, $3); Keep(d, $5);
        $$ = d;
      }
  | ALL { $$ = Distinct(3, $1); Keep($$, $1); }
  | UNIQUE { $$ = Distinct(4, $1); Keep($$, $1); }
  | %empty { $$ = Distinct(0, nullptr); }
  ;

order_by_clause
  : ORDER BY sort_item_list { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
  ;

sort_item_list
  : sort_item { $$ = MakeList($1, true); }
  | sort_item_list ',' sort_item { $$ = Append($1, $3, $2); }
  ;

sort_item
  : expr sort_direction nulls_order
      {
        auto* s = CreateNode<qs::TLz_SortGroupBy>();
        s->SortExpr = $1;
        s->DirectionToken = $2;
        // The operator after USING is kept beside its USING token.
        if ($2 && $2 == UsingToken) s->UsingOperatorToken = UsingOperator;
        s->NullsOrder = $3->IntSlot1;
        s->NullsGroup = $3;
        $$ = s;
      }
  ;

sort_direction
  : USING any_operator { $$ = $1; UsingToken = $1; UsingOperator = $2; }
  | ASC { $$ = $1; UsingToken = UsingOperator = nullptr; }
  | DESC { $$ = $1; UsingToken = UsingOperator = nullptr; }
  | %empty { $$ = nullptr; UsingToken = UsingOperator = nullptr; }
  ;

nulls_order
  : NULLS FIRST { $$ = Holder(); $$->IntSlot1 = 1; Keep($$, $1); Keep($$, $2); }
  | NULLS LAST { $$ = Holder(); $$->IntSlot1 = 2; Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; }
  ;

group_by_clause
  : GROUP BY group_by_list { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = Holder(); $$->Items = nullptr; }
  ;

group_by_list
  : group_by_item { $$ = MakeList($1, true); }
  | group_by_list ',' group_by_item { $$ = Append($1, $3, $2); }
  ;

group_by_item
  : expr { $$ = $1; }
  | rollup_cube { $$ = $1; }
  | grouping_sets { $$ = $1; }
  ;

rollup_cube
  : ROLLUP '(' grouping_element_list ')'
      { $$ = MakeExpression(qs::Expr_Rollup, $1, $3, nullptr); Keep($$, $2); Keep($$, $4); }
  | CUBE '(' grouping_element_list ')'
      { $$ = MakeExpression(qs::Expr_Cube, $1, $3, nullptr); Keep($$, $2); Keep($$, $4); }
  ;

grouping_sets
  : GROUPING SETS '(' grouping_element_list ')'
      {
        $$ = MakeExpression(qs::Expr_GroupingSets, $1, $4, nullptr);
        Keep($$, $2); Keep($$, $3); Keep($$, $5);
      }
  ;

grouping_element_list
  : grouping_element { $$ = MakeList($1, true); }
  | grouping_element_list ',' grouping_element { $$ = Append($1, $3, $2); }
  ;

grouping_element
  : restricted_expr { $$ = $1; }
  | rollup_cube { $$ = $1; }
  | '(' expr_list ')' { $$ = ParenExpr($2, $1, $3); }
  ;

having_clause
  : HAVING expr { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
  | %empty { $$ = Holder(); $$->NodeSlot1 = nullptr; }
  ;

opt_for_update_clause
  : for_update_clause { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

for_update_clause
  : FOR UPDATE OF for_update_column_list wait_option
      {
        auto* f = ForUpdate(1, $5);
        f->ColumnList = $4;
        Keep(f, $1); Keep(f, $2); Keep(f, $3);
        $$ = f;
      }
  | FOR READ ONLY { $$ = ForUpdate(2, nullptr); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | FOR UPDATE wait_option { $$ = ForUpdate(3, $3); Keep($$, $1); Keep($$, $2); }
  ;

wait_option
  : NOWAIT { $$ = Holder(); $$->TextSlot1 = $1->Text; Keep($$, $1); }
  | WAIT integer_literal
      {
        $$ = Holder();
        $$->TextSlot1 = $1->Text;
        $$->IntSlot1 = IntegerOf($2);
        Keep($$, $1); Keep($$, $2);
      }
  | %empty { $$ = nullptr; }
  ;

for_update_column_list
  : table_name { $$ = MakeList($1, true); }
  | for_update_column_list ',' table_name { $$ = Append($1, $3, $2); }
  ;

where_clause
  : WHERE expr { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
  | WHERE CURRENT OF expr
      { $$ = Holder(); $$->NodeSlot1 = $4; Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | %empty { $$ = Holder(); $$->NodeSlot1 = nullptr; }
  ;

target_list
  : target_list ',' target_item { $$ = Append($1, $3, $2); }
  | target_item { $$ = MakeList($1, true); }
  ;

column_alias
  : AS string_literal { $$ = Alias($1, $2, nullptr); }
  | AS dotted_alias_name { $$ = Alias($1, nullptr, $2); }
  | dotted_alias_name { $$ = Alias(nullptr, nullptr, $1); }
  ;

target_item
  : simple_expr column_alias { $$ = Target($1, $2); }
  | simple_expr { $$ = Target($1, nullptr); }
  | '*'
      {
        qs::TLz_Node* i = Ident($1);
        Keep(i, $1);
        $$ = Target(MakeExpression(qs::Expr_Ident, nullptr, i, nullptr), nullptr);
      }
  ;

/* ---- FROM clause, joins, table names --------------------------------------------------- */

using_column_list
  : single_name { $$ = MakeList($1, true); }
  | using_column_list ',' single_name { $$ = Append($1, $3, $2); }
  ;

from_clause
  : FROM from_item_list { $$ = Holder(); $$->Items = $2; Keep($$, $1); }
  ;

from_item_list
  : from_item_list ',' from_item { $$ = Append($1, $3, $2); }
  | from_item { $$ = MakeList($1, true); }
  ;

from_item
  : table_name { $$ = TableRef($1, nullptr); }
  | table_name table_alias { $$ = TableRef($1, $2); }
  | parenthesized_select { $$ = TableRef($1, nullptr); }
  | parenthesized_select table_alias { $$ = TableRef($1, $2); }
  | joined_table { $$ = $1; }
  | '(' joined_table ')' table_alias
      {
        auto* j = Join(qs::jetNested, $2, nullptr, nullptr);
        j->AliasClause = static_cast<qs::TLz_AliasClause*>($4);
        Keep(j, $1); Keep(j, $3);
        $$ = j;
      }
  | TABLE '(' select_with_options ')' { $$ = Collection($1, $2, $3, $4, nullptr); }
  | TABLE '(' expr ')' { $$ = Collection($1, $2, $3, $4, nullptr); }
  | TABLE '(' select_with_options ')' table_alias { $$ = Collection($1, $2, $3, $4, $5); }
  | TABLE '(' expr ')' table_alias { $$ = Collection($1, $2, $3, $4, $5); }
  ;

joined_table
  : '(' joined_table ')'
      { $$ = Join(qs::jetNested, $2, nullptr, nullptr); Keep($$, $1); Keep($$, $3); }
  | from_item CROSS JOIN from_item
      { $$ = Join(qs::jetCross, $1, $4, nullptr); Keep($$, $2); Keep($$, $3); }
  | from_item NATURAL JOIN from_item
      { $$ = Join(qs::jetNatural, $1, $4, nullptr); Keep($$, $2); Keep($$, $3); }
  | from_item JOIN from_item join_qualification
      { $$ = Join(qs::jetJoin, $1, $3, $4); Keep($$, $2); }
  | from_item join_type JOIN from_item join_qualification
      {
        auto* j = Join(static_cast<uint8_t>($2->IntSlot1), $1, $4, $5);
        j->JoinWords = $2;
        Keep(j, $3);
        $$ = j;
      }
  ;

join_type
  : FULL opt_outer { $$ = JoinWords(4, $1, $2); }
  | LEFT opt_outer { $$ = JoinWords(5, $1, $2); }
  | RIGHT opt_outer { $$ = JoinWords(6, $1, $2); }
  | INNER { $$ = Holder(); $$->IntSlot1 = 10; $$->TokenSlot1 = $1; }
  ;

opt_outer
  : OUTER { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; }
  ;

join_qualification
  : USING '(' using_column_list ')'
      {
        auto* q = CreateNode<qs::TLz_joinqual>();
        q->UsingList = $3;
        q->QualKind = 1;
        Keep(q, $1); Keep(q, $2); Keep(q, $4);
        $$ = q;
      }
  | ON expr
      {
        auto* q = CreateNode<qs::TLz_joinqual>();
        q->OnCondition = $2;
        q->QualKind = 2;
        Keep(q, $1);
        $$ = q;
      }
  ;

table_alias
  : AS string_literal { $$ = Alias($1, $2, nullptr); }
  | AS dotted_alias_name { $$ = Alias($1, nullptr, $2); }
  | object_name { $$ = Alias(nullptr, $1, nullptr); }
  | string_literal { $$ = Alias(nullptr, $1, nullptr); }
  ;

dotted_alias_name
  : alias_name { $$ = MakeList($1, true); }
  | dotted_alias_name '.' alias_name { $$ = Append($1, $3, $2); }
  ;

table_name
  : qualified_name { $$ = $1; }
  | object_name
      {
        auto* a = CreateNode<qs::TLz_Attr>();
        a->HeadToken = $1;
        a->ReservedInt1 = 0;
        a->Parts = nullptr;
        a->ReservedInt2 = 0;
        $$ = a;
      }
  | table_name '@' table_name
      {
        // a@b@c groups from the left; the new link goes after the last one, so every link
        // stays in the name.
        qs::TLz_Attr* end = $1;
        while (auto* next = dynamic_cast<qs::TLz_Attr*>(end->TrailingNode)) end = next;
        end->TrailingToken = $2;
        end->TrailingNode = $3;
        $$ = $1;
      }
  ;

/* ---- INSERT, UPDATE, DELETE, MERGE ----------------------------------------------------- */

insert_stmt
  : INSERT INTO insert_target insert_source returning_clause
      { $$ = Insert($3, $4, $5); Keep($$, $1); Keep($$, $2); }
  | INSERT INTO table_name insert_source returning_clause
      { $$ = Insert(TableRef($3, nullptr), $4, $5); Keep($$, $1); Keep($$, $2); }
  ;

insert_target
  : dml_table_ref { $$ = $1; }
  ;

insert_source
  : VALUES '(' target_list ')'
      {
        auto* r = CreateNode<qs::TLzinsert_rest>();
        r->ValuesList = $3;
        r->ReservedNode = nullptr;
        r->SelectSource = nullptr;
        Keep(r, $1); Keep(r, $2); Keep(r, $4);
        $$ = r;
      }
  | select_statement
      {
        auto* r = CreateNode<qs::TLzinsert_rest>();
        r->ValuesList = nullptr;
        r->ReservedNode = nullptr;
        r->SelectSource = static_cast<qs::TLz_SelectStmt*>($1);
        $$ = r;
      }
  ;

column_name_list
  : column_name_list ',' table_name { $$ = Append($1, $3, $2); }
  | table_name { $$ = MakeList($1, true); }
  ;

opt_column_name_list
  : '(' column_name_list ')' { $$ = Holder(); $$->Items = $2; Keep($$, $1); Keep($$, $3); }
  | %empty { $$ = Holder(); $$->Items = nullptr; }
  ;

update_stmt
  : UPDATE update_target SET set_clause_list where_clause returning_clause
      {
        auto* u = CreateNode<qs::TLz_UpdateStmt>();
        u->TargetTable = static_cast<qs::TLz_TableRef*>($2);
        u->SetList = $4;
        u->WhereCondition = $5->NodeSlot1;
        u->WhereClause = $5;
        u->ReturningClause = static_cast<qs::TLzReturningClause*>($6);
        Keep(u, $1); Keep(u, $3);
        $$ = u;
      }
  ;

update_target
  : dml_table_ref { $$ = $1; }
  ;

set_clause_list
  : set_clause_list ',' set_clause { $$ = Append($1, $3, $2); }
  | set_clause { $$ = MakeList($1, true); }
  ;

set_clause
  : table_name '=' expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); Keep($$, $2); }
  | '(' expr ')' any_operator parenthesized_select
      { $$ = MakeExpression(qs::Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
  | '(' row_expr_list ')' any_operator parenthesized_select
      { $$ = MakeExpression(qs::Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
  ;

delete_stmt
  : DELETE FROM dml_table_ref where_clause returning_clause
      { $$ = Delete($3, $4, $5, 0); Keep($$, $1); Keep($$, $2); }
  | DELETE dml_table_ref where_clause returning_clause
      { $$ = Delete($2, $3, $4, 1); Keep($$, $1); }
  ;

returning_clause
  : RETURNING expr_list INTO using_column_list
      { $$ = Returning(1, $1, $2, nullptr, nullptr, $3, $4); }
  | RETURNING expr_list BULK COLLECT INTO using_column_list
      { $$ = Returning(2, $1, $2, $3, $4, $5, $6); }
  | %empty { $$ = nullptr; }
  ;

dml_table_ref
  : table_name %prec PCTFREE { $$ = TableRef($1, nullptr); }
  | table_name '(' expr_list ')' { $$ = TableRefWithList($1, nullptr, $2, $3, $4); }
  | parenthesized_select { $$ = TableRef($1, nullptr); }
  | table_name table_alias { $$ = TableRef($1, $2); }
  | table_name table_alias '(' expr_list ')' { $$ = TableRefWithList($1, $2, $3, $4, $5); }
  | parenthesized_select table_alias { $$ = TableRef($1, $2); }
  ;

merge_stmt
  : MERGE INTO table_name table_alias USING table_name table_alias ON '(' expr ')'
    WHEN MATCHED THEN merge_update_clause WHEN NOT MATCHED THEN merge_insert_clause
      { $$ = Merge(yyvsp - 20, false); }
  | MERGE INTO table_name table_alias USING parenthesized_select table_alias ON '(' expr ')'
    WHEN MATCHED THEN merge_update_clause WHEN NOT MATCHED THEN merge_insert_clause
      { $$ = Merge(yyvsp - 20, true); }
  ;

merge_update_clause
  : UPDATE SET set_clause_list
      { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->Items = $3; }
  ;

merge_insert_clause
  : INSERT '(' target_list ')' VALUES '(' target_list ')'
      {
        $$ = Holder();
        $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->Items = $3; $$->TokenSlot3 = $4;
        $$->TokenSlot4 = $5; $$->TokenSlot5 = $6; $$->List2 = $7; $$->TokenSlot6 = $8;
      }
  ;

/* ---- Expressions and conditions --------------------------------------------------------
   expr: the full condition; restricted_expr: BETWEEN bounds, DEFAULT values and grouping
   elements; simple_expr: result columns, INSERT values, the right side of IN, index
   columns. */

row_comparison
  : '(' row_expr_list ')' IN parenthesized_select
      { $$ = MakeExpression(qs::Expr_In, $4, ParenExpr($2, $1, $3), $5); }
  | '(' row_expr_list ')' NOT IN parenthesized_select
      {
        $$ = MakeExpression(qs::Expr_NotIn, $4, ParenExpr($2, $1, $3), $6);
        Keep($$, $4); Keep($$, $5);
      }
  | '(' row_expr_list ')' any_operator quantifier parenthesized_select
      { $$ = Quantified(MakeExpression(qs::Expr_AllOp, $4, ParenExpr($2, $1, $3), $6), $5); }
  | '(' row_expr_list ')' any_operator parenthesized_select
      { $$ = MakeExpression(qs::Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
  | '(' row_expr_list ')' any_operator '(' row_expr_list ')'
      {
        qs::TLz_Node* p = ParenExpr($2, $1, $3);
        $$ = MakeExpression(qs::Expr_AllOp, $4, p, ParenExpr($6, $5, $7));
      }
  | '(' row_expr_list ')' any_operator quantifier '(' row_expr_list ')'
      {
        qs::TLz_Node* p = ParenExpr($2, $1, $3);
        $$ = Quantified(MakeExpression(qs::Expr_AllOp, $4, p, ParenExpr($7, $6, $8)), $5);
      }
  | '(' row_expr_list ')' OVERLAPS '(' row_expr_list ')'
      {
        qs::TLz_Node* p = ParenExpr($2, $1, $3);
        $$ = MakeExpression(qs::Expr_AllOp, $4, p, ParenExpr($6, $5, $7));
      }
  ;

row_expr_list
  : expr_list ',' expr { $$ = Append($1, $3, $2); }
  ;

quantifier
  : ANY { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
  | SOME { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
  | ALL { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; }
  ;

any_operator
  : tkOperator { $$ = $1; }
  | operator_char { $$ = $1; }
  ;

operator_char
  : '+' { $$ = $1; }
  | '-' { $$ = $1; }
  | '*' { $$ = $1; }
  | '/' { $$ = $1; }
  | '%' { $$ = $1; }
  | '^' { $$ = $1; }
  | '<' { $$ = $1; }
  | '>' { $$ = $1; }
  | '=' { $$ = $1; }
  ;

expr
  : primary_expr { $$ = $1; }
  | expr TYPECAST data_type { $$ = MakeExpression(qs::Expr_Other, $2, $1, $3); }
  | expr AT TIME ZONE primary_expr
      { $$ = MakeExpression(qs::Expr_AtTimeZone, $2, $1, $5); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  | '+' expr %prec UMINUS { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | '-' expr %prec UMINUS { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | '%' expr { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | '^' expr { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | PRIOR expr { $$ = MakeExpression(qs::Expr_Other, $1, nullptr, $2); }
  | expr '%' { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, nullptr); }
  | expr '^' { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, nullptr); }
  | expr '+' expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | expr '-' expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | expr '*' expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | expr '/' expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | expr '%' expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | expr '^' expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | expr '<' expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | expr '>' expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | expr '=' expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | expr tkOperator expr { $$ = MakeExpression(qs::Expr_OP, $2, $1, $3); }
  | tkOperator expr { $$ = MakeExpression(qs::Expr_OP, $1, nullptr, $2); }
  | expr tkOperator %prec POSTFIX { $$ = MakeExpression(qs::Expr_OP, $2, $1, nullptr); }
  | expr AND expr { $$ = MakeExpression(qs::Expr_AND, $2, $1, $3); }
  | expr OR expr { $$ = MakeExpression(qs::Expr_OR, $2, $1, $3); }
  | NOT expr { $$ = MakeExpression(qs::Expr_NOT, $1, nullptr, $2); }
  | expr LIKE expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | expr LIKE expr ESCAPE expr
      {
        qs::TLz_Node* e = MakeExpression(qs::Expr_Escape, $4, $3, $5);
        $$ = MakeExpression(qs::Expr_Comparison, $2, $1, e);
      }
  | expr NOT LIKE expr
      { $$ = MakeExpression(qs::Expr_NotLike, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
  | expr NOT LIKE expr ESCAPE expr
      {
        qs::TLz_Node* e = MakeExpression(qs::Expr_Escape, $5, $4, $6);
        $$ = MakeExpression(qs::Expr_NotLike, $2, $1, e);
        Keep($$, $2); Keep($$, $3);
      }
  | expr IS NULL
      { $$ = MakeExpression(qs::Expr_IsNull, nullptr, $1, nullptr); Keep($$, $2); Keep($$, $3); }
  | expr IS NOT NULL
      {
        $$ = MakeExpression(qs::Expr_IsNotNull, nullptr, $1, nullptr);
        Keep($$, $2); Keep($$, $3); Keep($$, $4);
      }
  | expr BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
      {
        qs::TLz_Node* b = MakeExpression(qs::Expr_AND, $4, $3, $5);
        $$ = MakeExpression(qs::Expr_Between, $2, $1, b);
      }
  | expr NOT BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
      {
        qs::TLz_Node* b = MakeExpression(qs::Expr_AND, $5, $4, $6);
        $$ = MakeExpression(qs::Expr_NotBetween, $2, $1, b);
        Keep($$, $2); Keep($$, $3);
      }
  | expr IN in_list { $$ = MakeExpression(qs::Expr_In, $2, $1, $3); }
  | expr NOT IN in_list
      { $$ = MakeExpression(qs::Expr_NotIn, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
  | expr any_operator quantifier parenthesized_select
      { $$ = Quantified(MakeExpression(qs::Expr_AllOp, $2, $1, $4), $3); }
  | expr any_operator quantifier '(' row_expr_list ')'
      { $$ = Quantified(MakeExpression(qs::Expr_AllOp, $2, $1, ParenExpr($5, $4, $6)), $3); }
  | row_comparison { $$ = $1; }
  | expr tkOuterJoin { $$ = MakeExpression(qs::Expr_OuterJoin, $2, $1, nullptr); }
  | expr IS OF '(' type_name_list ')'
      { $$ = MakeSourceRangeExpression(qs::Expr_NotSupported, $2, $1, $6); }
  | expr IS OF TYPE '(' type_name_list ')'
      { $$ = MakeSourceRangeExpression(qs::Expr_NotSupported, $2, $1, $7); }
  | expr IS NOT OF '(' type_name_list ')'
      { $$ = MakeSourceRangeExpression(qs::Expr_NotSupported, $2, $1, $7); }
  | expr IS NOT OF TYPE '(' type_name_list ')'
      { $$ = MakeSourceRangeExpression(qs::Expr_NotSupported, $2, $1, $8); }
  ;

/* Only parsed: IS OF is kept as its source text, from the operand to the ")". */
type_name_list
  : type_name_item {}
  | type_name_list ',' type_name_item {}
  ;

type_name_item
  : data_type {}
  | ONLY data_type {}
  | ONLY object_name '.' data_type {}
  | object_name '.' data_type {}
  ;

restricted_expr
  : primary_expr { $$ = $1; }
  | restricted_expr TYPECAST data_type { $$ = MakeExpression(qs::Expr_Other, $2, $1, $3); }
  | '+' restricted_expr %prec UMINUS { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | '-' restricted_expr %prec UMINUS { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | '%' restricted_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | '^' restricted_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | PRIOR expr { $$ = MakeExpression(qs::Expr_Other, $1, nullptr, $2); }
  | restricted_expr '%' { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, nullptr); }
  | restricted_expr '^' { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, nullptr); }
  | restricted_expr '+' restricted_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | restricted_expr '-' restricted_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | restricted_expr '*' restricted_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | restricted_expr '/' restricted_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | restricted_expr '%' restricted_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | restricted_expr '^' restricted_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | restricted_expr '<' restricted_expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | restricted_expr '>' restricted_expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | restricted_expr '=' restricted_expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | restricted_expr tkOperator restricted_expr { $$ = MakeExpression(qs::Expr_OP, $2, $1, $3); }
  | tkOperator restricted_expr { $$ = MakeExpression(qs::Expr_OP, $1, nullptr, $2); }
  | restricted_expr tkOperator %prec POSTFIX { $$ = MakeExpression(qs::Expr_OP, $2, $1, nullptr); }
  ;

primary_expr
  : table_name { $$ = MakeExpression(qs::Expr_Attr, nullptr, $1, nullptr); }
  | TYPE { $$ = IdentExpr($1); }
  | FULL { $$ = IdentExpr($1); }
  | LEFT { $$ = IdentExpr($1); }
  | object_name '.' '*'
      {
        auto* a = CreateNode<qs::TLz_Attr>();
        a->HeadToken = $1;
        a->ReservedInt1 = 0;
        a->Parts = MakeList($3, true);
        a->ReservedInt2 = 0;
        a->FirstSeparator = $2;
        $$ = MakeExpression(qs::Expr_Attr, nullptr, a, nullptr);
      }
  | constant { $$ = MakeExpression(qs::Expr_Const, nullptr, $1, nullptr); }
  | function_call { $$ = MakeExpression(qs::Expr_FuncCall, nullptr, $1, nullptr); }
  | '(' expr ')' { $$ = ParenExpr($2, $1, $3); }
  | CURSOR parenthesized_select { $$ = MakeExpression(qs::Expr_Cursor, $1, nullptr, $2); }
  | case_expr { $$ = $1; }
  | parenthesized_select { $$ = MakeExpression(qs::Expr_subquery, nullptr, $1, nullptr); }
  | EXISTS parenthesized_select { $$ = MakeExpression(qs::Expr_Exists, $1, nullptr, $2); }
  | function_call '.' object_name
      {
        $$ = MakeExpression(qs::Expr_FuncCall, $3, $1, nullptr);
        qs::SetItemSeparator($3, $2);
      }
  ;

simple_expr
  : primary_expr { $$ = $1; }
  | '+' simple_expr %prec UMINUS { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | '-' simple_expr %prec UMINUS { $$ = MakeExpression(qs::Expr_Arithmetic, $1, nullptr, $2); }
  | PRIOR simple_expr { $$ = MakeExpression(qs::Expr_Other, $1, nullptr, $2); }
  | simple_expr '+' simple_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | simple_expr '-' simple_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | simple_expr '*' simple_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | simple_expr '/' simple_expr { $$ = MakeExpression(qs::Expr_Arithmetic, $2, $1, $3); }
  | simple_expr '<' simple_expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | simple_expr '>' simple_expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | simple_expr '=' simple_expr { $$ = MakeExpression(qs::Expr_Comparison, $2, $1, $3); }
  | simple_expr tkOperator simple_expr { $$ = MakeExpression(qs::Expr_OP, $2, $1, $3); }
  | tkOperator simple_expr { $$ = MakeExpression(qs::Expr_OP, $1, nullptr, $2); }
  ;

/* ---- CREATE, DROP and transaction statements ------------------------------------------- */

create_table_stmt
  : CREATE temporary_option TABLE table_name '(' table_element_list ')' on_commit_clause
    physical_properties_option
      {
        auto* c = CreateNode<qs::TLz_CreateTableStmt>();
        c->TableKind = static_cast<uint8_t>($2->IntSlot1 & 0xFF);
        c->TemporaryNode = $2;
        c->TableName = $4;
        c->ColumnNameList = nullptr;
        c->ElementList = $6;
        c->OnCommitClause = static_cast<qs::TLz_DummyNode*>($8);
        c->SelectSource = nullptr;
        c->PhysicalProperties = static_cast<qs::TLz_DummyNode*>($9);
        Keep(c, $1); Keep(c, $3); Keep(c, $5); Keep(c, $7);
        $$ = c;
      }
  | CREATE temporary_option TABLE table_name AS select_statement
      {
        auto* c = CreateNode<qs::TLz_CreateTableStmt>();
        c->TableKind = static_cast<uint8_t>($2->IntSlot1 & 0xFF);
        c->TemporaryNode = $2;
        c->TableName = $4;
        c->SelectSource = static_cast<qs::TLz_SelectStmt*>($6);
        c->AsToken = $5;
        Keep(c, $1); Keep(c, $3);
        $$ = c;
      }
  | CREATE temporary_option TABLE table_name '(' using_column_list ')' AS select_statement
      {
        auto* c = CreateNode<qs::TLz_CreateTableStmt>();
        c->TableKind = static_cast<uint8_t>($2->IntSlot1 & 0xFF);
        c->TemporaryNode = $2;
        c->TableName = $4;
        c->ColumnNameList = $6;
        c->SelectSource = static_cast<qs::TLz_SelectStmt*>($9);
        Keep(c, $1); Keep(c, $3); Keep(c, $5); Keep(c, $7);
        c->AsToken = $8;
        $$ = c;
      }
  ;

on_commit_clause
  : ON COMMIT DELETE ROWS { $$ = Words(-9999, $1, $2, $3, $4); }
  | ON COMMIT PRESERVE ROWS { $$ = Words(-9999, $1, $2, $3, $4); }
  | %empty { $$ = nullptr; }
  ;

physical_properties_option
  : physical_property_list { auto* h = Holder(); h->IntSlot1 = 0; h->Items = $1; $$ = h; }
  | %empty { $$ = nullptr; }
  ;

physical_property_list
  : physical_property { $$ = MakeList($1, true); }
  | physical_property_list physical_property { $$ = AppendToList($1, $2, true); }
  ;

physical_property
  : physical_attribute_list %prec DEFAULT
      { auto* h = Holder(); h->IntSlot1 = 0; h->Items = $1; $$ = h; }
  | TABLESPACE object_name { $$ = Words(782, $1, $2); }
  | logging_clause { $$ = $1; }
  ;

logging_clause
  : LOGGING { $$ = Words(632, $1); }
  | NOLOGGING { $$ = Words(673, $1); }
  ;

physical_attribute_list
  : physical_attribute { $$ = MakeList($1, true); }
  ;

physical_attribute
  : PCTFREE integer_literal
      { auto* p = CreateNode<qs::TLzOraclePhysicalPoperties>(); p->KeywordToken = $1; p->ValueToken = $2; $$ = p; }
  | PCTUSED integer_literal
      { auto* p = CreateNode<qs::TLzOraclePhysicalPoperties>(); p->KeywordToken = $1; p->ValueToken = $2; $$ = p; }
  | INITRANS integer_literal
      { auto* p = CreateNode<qs::TLzOraclePhysicalPoperties>(); p->KeywordToken = $1; p->ValueToken = $2; $$ = p; }
  | MAXTRANS integer_literal
      { auto* p = CreateNode<qs::TLzOraclePhysicalPoperties>(); p->KeywordToken = $1; p->ValueToken = $2; $$ = p; }
  | storage_clause
      {
        auto* p = CreateNode<qs::TLzOraclePhysicalPoperties>();
        p->StorageClause = static_cast<qs::TLz_DummyNode*>($1);
        $$ = p;
      }
  ;

storage_clause
  : STORAGE '(' storage_item_list ')'
      { auto* h = Words(775, $1, $2, $4); h->Items = $3; $$ = h; }
  ;

storage_item_list
  : storage_item { $$ = MakeList($1, true); }
  | storage_item_list storage_item { $$ = AppendToList($1, $2, true); }
  ;

/* Each item keeps the code of its first keyword (FREELIST GROUPS counts as FREELISTS). */
storage_item
  : INITIAL integer_literal { $$ = Words(423, $1, $2); }
  | INITIAL integer_literal tkIdentifier { $$ = Words(423, $1, $2, $3); }
  | NEXT integer_literal { $$ = Words(660, $1, $2); }
  | NEXT integer_literal tkIdentifier { $$ = Words(660, $1, $2, $3); }
  | MINEXTENTS integer_literal { $$ = Words(647, $1, $2); }
  | MAXEXTENTS integer_literal { $$ = Words(433, $1, $2); }
  | MAXEXTENTS tkIdentifier { $$ = Words(433, $1, $2); }
  | PCTINCREASE integer_literal { $$ = Words(708, $1, $2); }
  | FREELISTS integer_literal { $$ = Words(597, $1, $2); }
  | FREELIST GROUPS integer_literal { $$ = Words(597, $1, $2, $3); }
  | OPTIMAL { $$ = Words(695, $1); }
  | OPTIMAL NULL { $$ = Words(695, $1, $2); }
  | OPTIMAL integer_literal { $$ = Words(695, $1, $2); }
  | OPTIMAL integer_literal tkIdentifier { $$ = Words(695, $1, $2, $3); }
  | BUFFER_POOL KEEP { $$ = Words(882, $1, $2); }
  | BUFFER_POOL RECYCLE { $$ = Words(882, $1, $2); }
  | BUFFER_POOL DEFAULT { $$ = Words(882, $1, $2); }
  ;

create_table_of_type_stmt
  : CREATE temporary_option TABLE table_name OF table_name { $$ = nullptr; }
  ;

temporary_option
  : TEMPORARY { $$ = Words(1, $1); }
  | TEMP { $$ = Words(2, $1); }
  | LOCAL TEMPORARY { $$ = Words(3, $1, $2); }
  | LOCAL TEMP { $$ = Words(4, $1, $2); }
  | GLOBAL TEMPORARY { $$ = Words(5, $1, $2); }
  | GLOBAL TEMP { $$ = Words(6, $1, $2); }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; }
  ;

create_index_stmt
  : CREATE index_kind INDEX table_name ON table_name '(' index_column_list ')'
      {
        auto* c = CreateNode<qs::TLz_CreateIndexSqlStatement>();
        c->IndexKind = static_cast<uint8_t>($2->IntSlot1);
        c->IndexKindToken = $2->TokenSlot1;
        c->IndexName = $4;
        c->TableName = $6;
        c->ColumnList = $8;
        Keep(c, $1); Keep(c, $3); Keep(c, $5); Keep(c, $7); Keep(c, $9);
        $$ = c;
      }
  ;

index_kind
  : UNIQUE { $$ = Words(1, $1); }
  | BITMAP { $$ = Words(2, $1); }
  | %empty { $$ = Words(0, nullptr); }
  ;

index_column_list
  : index_column_items { $$ = $1; }
  ;

index_column_items
  : index_column_items ',' index_column { $$ = Append($1, $3, $2); }
  | index_column { $$ = MakeList($1, true); }
  ;

index_column
  : simple_expr { $$ = Words(0, nullptr); $$->NodeSlot1 = $1; }
  | simple_expr ASC { $$ = Words(1, $2); $$->NodeSlot1 = $1; }
  | simple_expr DESC { $$ = Words(2, $2); $$->NodeSlot1 = $1; }
  ;

create_view_stmt
  : CREATE view_force_option VIEW table_name opt_column_name_list AS select_statement
    view_check_option
      {
        $$ = CreateView(0, $2, $4, $5, $7, $8);
        Keep($$, $1); Keep($$, $3); Keep($$, $6);
      }
  | CREATE OR REPLACE view_force_option VIEW table_name opt_column_name_list AS
    select_statement view_check_option
      {
        $$ = CreateView(1, $4, $6, $7, $9, $10);
        Keep($$, $1); Keep($$, $5); Keep($$, $8); Keep($$, $2); Keep($$, $3);
      }
  ;

view_check_option
  : WITH READ ONLY { $$ = CheckOption(1, nullptr); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | WITH READ ONLY CONSTRAINT single_name
      {
        $$ = CheckOption(1, $5);
        Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); Keep($$, $5);
      }
  | WITH CHECK OPTION { $$ = CheckOption(2, nullptr); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | WITH CHECK OPTION CONSTRAINT single_name
      {
        $$ = CheckOption(2, $5);
        Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); Keep($$, $5);
      }
  | %empty { $$ = CheckOption(0, nullptr); }
  ;

view_force_option
  : FORCE { $$ = Words(1, $1); }
  | NOFORCE { $$ = Words(2, $1); }
  | %empty { $$ = Words(0, nullptr); }
  ;

drop_table_stmt
  : DROP TABLE table_name
      {
        auto* d = CreateNode<qs::TLz_DropTableStmt>();
        d->TableName = $3;
        Keep(d, $1); Keep(d, $2);
        $$ = d;
      }
  | DROP TABLE table_name CASCADE CONSTRAINTS
      {
        auto* d = CreateNode<qs::TLz_DropTableStmt>();
        d->TableName = $3;
        Keep(d, $1); Keep(d, $2); Keep(d, $4); Keep(d, $5);
        $$ = d;
      }
  ;

drop_index_stmt
  : DROP INDEX table_name
      {
        auto* d = CreateNode<qs::TLz_DropIndexSqlStatement>();
        d->IndexName = $3;
        Keep(d, $1); Keep(d, $2);
        $$ = d;
      }
  | DROP INDEX table_name FORCE
      {
        auto* d = CreateNode<qs::TLz_DropIndexSqlStatement>();
        d->IndexName = $3;
        d->DropOption = 1;
        Keep(d, $1); Keep(d, $2); Keep(d, $4);
        $$ = d;
      }
  ;

drop_view_stmt
  : DROP VIEW table_name
      {
        auto* d = CreateNode<qs::TLz_DropViewSqlStatement>();
        d->ViewName = $3;
        Keep(d, $1); Keep(d, $2);
        $$ = d;
      }
  | DROP VIEW table_name CASCADE CONSTRAINTS
      {
        auto* d = CreateNode<qs::TLz_DropViewSqlStatement>();
        d->ViewName = $3;
        d->DropOption = 1;
        Keep(d, $1); Keep(d, $2); Keep(d, $4); Keep(d, $5);
        $$ = d;
      }
  ;

/* Recognised for their syntax only: they deliver no node, so the root stays nil. */
commit_stmt
  : COMMIT { $$ = nullptr; }
  | COMMIT WORK { $$ = nullptr; }
  ;

rollback_stmt
  : ROLLBACK work_option { $$ = nullptr; }
  | ROLLBACK work_option TO single_name { $$ = nullptr; }
  | ROLLBACK work_option TO SAVEPOINT single_name { $$ = nullptr; }
  | ROLLBACK work_option FORCE string_literal { $$ = nullptr; }
  ;

work_option
  : WORK { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

savepoint_stmt
  : SAVEPOINT single_name { $$ = nullptr; }
  ;

set_transaction_stmt
  : SET TRANSACTION READ ONLY transaction_name_option { $$ = $1; }
  | SET TRANSACTION READ WRITE transaction_name_option { $$ = $1; }
  | SET TRANSACTION ISOLATION LEVEL SERIALIZABLE transaction_name_option { $$ = $1; }
  | SET TRANSACTION ISOLATION LEVEL READ COMMITTED transaction_name_option { $$ = $1; }
  ;

transaction_name_option
  : NAME string_literal { $$ = $1; }
  | %empty {}
  ;

lock_table_stmt
  : LOCK TABLE column_name_list IN lock_mode MODE { $$ = $1; }
  | LOCK TABLE column_name_list IN lock_mode MODE NOWAIT { $$ = $1; }
  ;

lock_mode
  : ROW SHARE { $$ = $1; }
  | SHARE UPDATE { $$ = $1; }
  | SHARE { $$ = $1; }
  ;

create_sequence_stmt
  : CREATE SEQUENCE name_part_list sequence_option_list { $$ = nullptr; }
  ;

sequence_option_list
  : sequence_option { $$ = $1; }
  | sequence_option_list sequence_option { $$ = $1; }
  ;

sequence_option
  : INCREMENT BY integer_literal { $$ = $1; }
  | START WITH integer_literal { $$ = $1; }
  | MAXVALUE integer_literal { $$ = $1; }
  | NOMAXVALUE { $$ = $1; }
  | MINVALUE integer_literal { $$ = $1; }
  | NOMINVALUE { $$ = $1; }
  | CYCLE { $$ = $1; }
  | NOCYCLE { $$ = $1; }
  | CACHE integer_literal { $$ = $1; }
  | NOCACHE { $$ = $1; }
  | ORDER { $$ = $1; }
  | NOORDER { $$ = $1; }
  ;

drop_sequence_stmt
  : DROP SEQUENCE name_part_list { $$ = nullptr; }
  ;

drop_type_stmt
  : DROP TYPE name_part_list { $$ = nullptr; }
  | DROP TYPE name_part_list FORCE { $$ = nullptr; }
  | DROP TYPE name_part_list VALIDATE { $$ = nullptr; }
  ;

/* ---- ALTER TABLE and ALTER SESSION -----------------------------------------------------
   ALTER TABLE t { properties | column actions | one constraint action } [ENABLE|DISABLE ...]
   or ALTER TABLE t ENABLE|DISABLE ... alone. */

alter_table_stmt
  : ALTER TABLE table_name alter_table_property_list constraint_state_list_option
      { $$ = AlterTable($1, $2, $3, $4, $5); }
  | ALTER TABLE table_name alter_column_action_list constraint_state_list_option
      { $$ = AlterTable($1, $2, $3, $4, $5); }
  | ALTER TABLE table_name alter_constraint_action constraint_state_list_option
      { $$ = AlterTable($1, $2, $3, MakeList($4, true), $5); }
  | ALTER TABLE table_name constraint_state_list
      { $$ = AlterTable($1, $2, $3, nullptr, $4); }
  ;

alter_table_property_list
  : alter_table_property { $$ = MakeList($1, true); }
  | alter_table_property_list alter_table_property { $$ = AppendToList($1, $2, true); }
  ;

alter_table_property
  : physical_attribute { auto* o = AlterOption(7); o->AttributePart = $1; $$ = o; }
  | logging_clause
      { auto* o = AlterOption(8); o->LoggingPart = static_cast<qs::TLz_DummyNode*>($1); $$ = o; }
  | CACHE { auto* o = AlterOption(9); o->CacheToken = $1; $$ = o; }
  | NOCACHE { auto* o = AlterOption(9); o->CacheToken = $1; $$ = o; }
  | MONITORING { auto* o = AlterOption(9); o->MonitoringToken = $1; $$ = o; }
  | NOMONITORING { auto* o = AlterOption(9); o->MonitoringToken = $1; $$ = o; }
  | RENAME TO object_name
      {
        auto* o = AlterOption(9);
        o->RenameToken = $1;
        o->RenameToToken = $2;
        o->RenameNameToken = $3;
        $$ = o;
      }
  | PARALLEL { auto* o = AlterOption(9); o->ParallelToken = $1; $$ = o; }
  | PARALLEL integer_literal
      { auto* o = AlterOption(9); o->ParallelToken = $1; o->ParallelDegreeToken = $2; $$ = o; }
  | NOPARALLEL { auto* o = AlterOption(9); o->ParallelToken = $1; $$ = o; }
  ;

alter_column_action_list
  : alter_column_action { $$ = MakeList($1, true); }
  | alter_column_action_list alter_column_action { $$ = AppendToList($1, $2, true); }
  ;

alter_column_action
  : add_columns_action { $$ = $1; }
  | modify_columns_action { $$ = $1; }
  | drop_column_action { $$ = $1; }
  | rename_column_action { $$ = $1; }
  ;

add_columns_action
  : ADD '(' table_element_list ')'
      {
        auto* o = AlterOption(1);
        o->ColumnToken = nullptr;
        o->TableElements = $3;
        o->AddToken = $1;
        o->LParenToken = $2;
        o->RParenToken = $4;
        $$ = o;
      }
  ;

modify_columns_action
  : MODIFY '(' table_element_list ')'
      {
        auto* o = AlterOption(2);
        o->ColumnToken = nullptr;
        o->TableElements = $3;
        o->AddToken = $1;
        o->LParenToken = $2;
        o->RParenToken = $4;
        $$ = o;
      }
  ;

drop_column_action
  : SET UNUSED COLUMN object_name drop_column_options
      {
        auto* o = AlterOption(10);
        o->ColumnClause = Words(-9999, $1, $2, $3, $4);
        o->ColumnClause->IntSlot2 = 1;
        o->ColumnClause->NodeSlot1 = $5;
        $$ = o;
      }
  | SET UNUSED '(' using_column_list ')' drop_column_options
      {
        auto* o = AlterOption(11);
        o->ColumnClause = Words(-9999, $1, $2, $3, $5);
        o->ColumnClause->IntSlot2 = 2;
        o->ColumnClause->Items = $4;
        o->ColumnClause->NodeSlot1 = $6;
        $$ = o;
      }
  | DROP COLUMN object_name drop_column_options checkpoint_option
      {
        auto* o = AlterOption(12);
        o->ColumnClause = Words(-9999, $1, $2, $3);
        o->ColumnClause->IntSlot2 = 3;
        o->ColumnClause->NodeSlot1 = $4;
        o->ColumnClause->NodeSlot2 = $5;
        $$ = o;
      }
  | DROP '(' using_column_list ')' drop_column_options checkpoint_option
      {
        auto* o = AlterOption(13);
        o->ColumnClause = Words(-9999, $1, $2, $4);
        o->ColumnClause->IntSlot2 = 4;
        o->ColumnClause->Items = $3;
        o->ColumnClause->NodeSlot1 = $5;
        o->ColumnClause->NodeSlot2 = $6;
        $$ = o;
      }
  | DROP UNUSED COLUMNS checkpoint_option
      {
        auto* o = AlterOption(14);
        o->ColumnClause = Words(-9999, $1, $2, $3);
        o->ColumnClause->IntSlot2 = 5;
        o->ColumnClause->NodeSlot1 = $4;
        $$ = o;
      }
  ;

drop_column_options
  : CASCADE CONSTRAINTS { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
  | INVALIDATE { $$ = Holder(); Keep($$, $1); }
  | CASCADE CONSTRAINTS INVALIDATE { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | INVALIDATE CASCADE CONSTRAINTS { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | %empty { $$ = nullptr; }
  ;

checkpoint_option
  : CHECKPOINT integer_literal { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = nullptr; }
  ;

rename_column_action
  : RENAME COLUMN object_name TO object_name
      {
        auto* o = AlterOption(16);
        o->RenameColumnClause = Words(-9999, $1, $2, $3, $4, $5);
        $$ = o;
      }
  ;

alter_constraint_action
  : ADD column_constraint_list
      { auto* o = AlterOption(17); o->AddToken = $1; o->ConstraintNodes = $2; $$ = o; }
  | ADD table_key_constraint
      { auto* o = AlterOption(18); o->AddToken = $1; o->ConstraintNode = $2; $$ = o; }
  | MODIFY CONSTRAINT object_name column_deferrable
      {
        auto* o = AlterOption(19);
        o->ModifyConstraintClause = Words(-9999, $1, $2, $3);
        o->ModifyConstraintClause->NodeSlot1 = $4;
        $$ = o;
      }
  | RENAME CONSTRAINT object_name TO object_name
      {
        auto* o = AlterOption(20);
        o->RenameConstraintClause = Words(-9999, $1, $2, $3, $4, $5);
        $$ = o;
      }
  | DROP PRIMARY KEY drop_constraint_options
      {
        auto* o = AlterOption(21);
        o->DropPrimaryKeyClause = Words(-9999, $1, $2, $3);
        o->DropPrimaryKeyClause->NodeSlot1 = $4;
        $$ = o;
      }
  | DROP UNIQUE '(' using_column_list ')' drop_constraint_options
      {
        auto* o = AlterOption(22);
        o->DropUniqueClause = Words(-9999, $1, $2, $3, $5);
        o->DropUniqueClause->Items = $4;
        o->DropUniqueClause->NodeSlot1 = $6;
        $$ = o;
      }
  | DROP CONSTRAINT object_name
      {
        auto* o = AlterOption(23);
        o->DropConstraintClause = Words(-9999, $1, $2, $3);
        $$ = o;
      }
  | DROP CONSTRAINT object_name CASCADE
      {
        auto* o = AlterOption(23);
        o->DropConstraintClause = Words(-9999, $1, $2, $3, $4);
        $$ = o;
      }
  ;

drop_constraint_options
  : CASCADE { $$ = Words(-9999, $1); }
  | CASCADE KEEP INDEX { $$ = Words(-9999, $1, $2, $3); }
  | CASCADE DROP INDEX { $$ = Words(-9999, $1, $2, $3); }
  | KEEP INDEX { $$ = Words(-9999, $1, $2); }
  | DROP INDEX { $$ = Words(-9999, $1, $2); }
  | %empty { $$ = nullptr; }
  ;

constraint_state_list_option
  : constraint_state_list { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

constraint_state_list
  : constraint_state_clause { $$ = MakeList($1, true); }
  | constraint_state_list constraint_state_clause { $$ = AppendToList($1, $2, true); }
  ;

constraint_state_clause
  : enable_disable TABLE LOCK { $$ = Words(1, $1, $2, $3); }
  | enable_disable ALL TRIGGERS { $$ = Words(2, $1, $2, $3); }
  | enable_disable validate_option UNIQUE '(' using_column_list ')' constraint_state_placeholder
    exceptions_into_option drop_constraint_options
      {
        auto* h = Words(5, $1, $3, $4, $6);
        h->NodeSlot1 = $2;
        h->Items = $5;
        h->NodeSlot2 = $7;
        h->NodeSlot3 = $8;
        h->NodeSlot4 = $9;
        $$ = h;
      }
  | enable_disable validate_option PRIMARY KEY constraint_state_placeholder
    exceptions_into_option drop_constraint_options
      {
        auto* h = Words(6, $1, $3, $4);
        h->NodeSlot1 = $2;
        h->NodeSlot2 = $5;
        h->NodeSlot3 = $6;
        h->NodeSlot4 = $7;
        $$ = h;
      }
  | enable_disable validate_option CONSTRAINT object_name constraint_state_placeholder
    exceptions_into_option drop_constraint_options
      {
        auto* h = Words(7, $1, $3, $4);
        h->NodeSlot1 = $2;
        h->NodeSlot2 = $5;
        h->NodeSlot3 = $6;
        h->NodeSlot4 = $7;
        $$ = h;
      }
  ;

enable_disable
  : ENABLE { $$ = $1; }
  | DISABLE { $$ = $1; }
  ;

constraint_state_placeholder
  : %empty { $$ = nullptr; }
  ;

exceptions_into_option
  : EXCEPTIONS INTO table_name { auto* h = Words(-9999, $1, $2); h->NodeSlot1 = $3; $$ = h; }
  | %empty { $$ = nullptr; }
  ;

validate_option
  : VALIDATE { $$ = Words(-9999, $1); }
  | NOVALIDATE { $$ = Words(-9999, $1); }
  | %empty { $$ = nullptr; }
  ;

alter_session_stmt
  : ALTER SESSION SET object_name '=' string_literal { $$ = nullptr; }
  ;

/* ---- Column definitions and constraints ------------------------------------------------ */

table_element_list
  : table_element_list ',' table_element { $$ = Append($1, $3, $2); }
  | table_element { $$ = MakeList($1, true); }
  ;

table_element
  : column_def { $$ = $1; }
  | table_constraint { $$ = $1; }
  ;

column_def
  : column_def_name data_type column_constraint_list { $$ = ColumnDef($1, $2, $3); }
  | column_def_name column_constraint_list { $$ = ColumnDef($1, nullptr, $2); }
  | column_def_name data_type { $$ = ColumnDef($1, $2, nullptr); }
  ;

column_def_name
  : object_name { $$ = $1; }
  | TYPE { $$ = $1; }
  ;

column_constraint_list
  : column_constraint_list column_constraint { $$ = AppendToList($1, $2, true); }
  | column_constraint { $$ = MakeList($1, true); }
  ;

column_constraint
  : CONSTRAINT single_name column_constraint_body { $$ = NameConstraint($3, $1, $2); }
  | column_constraint_body { $$ = $1; }
  | column_deferrable { $$ = $1; }
  ;

column_constraint_body
  : NOT NULL
      {
        auto* c = Constraint(0, qs::ctNotNull);
        c->NotToken = $1;
        c->NullToken = $2;
        $$ = c;
      }
  | NULL { auto* c = Constraint(0, qs::ctNull); c->NullToken = $1; $$ = c; }
  | UNIQUE { auto* c = Constraint(0, qs::ctUnique); c->UniqueToken = $1; $$ = c; }
  | PRIMARY KEY
      {
        auto* c = Constraint(0, qs::ctPrimaryKey);
        c->PrimaryToken = $1;
        c->KeyToken = $2;
        $$ = c;
      }
  | CHECK '(' expr ')' { $$ = Check(0, $1, $2, $3, $4); }
  | DEFAULT restricted_expr
      {
        auto* c = Constraint(0, qs::ctDefault);
        c->Expr = $2;
        c->DefaultToken = $1;
        $$ = c;
      }
  | REFERENCES table_name opt_column_name_list match_option referential_actions
      {
        auto* c = Constraint(0, qs::ctReferences);
        c->SetRefClause(RefClause($1, $2, $3, $4, $5));
        $$ = c;
      }
  ;

column_deferrable
  : DEFERRABLE { $$ = Words(-9999, $1); }
  | NOT DEFERRABLE { $$ = Words(-9999, $1, $2); }
  ;

table_constraint
  : table_check_constraint { $$ = $1; }
  | table_key_constraint { $$ = $1; }
  ;

table_check_constraint
  : CONSTRAINT single_name table_check_body { $$ = NameConstraint($3, $1, $2); }
  | table_check_body { $$ = $1; }
  ;

table_key_constraint
  : CONSTRAINT single_name table_key_body { $$ = NameConstraint($3, $1, $2); }
  | table_key_body { $$ = $1; }
  ;

table_check_body
  : CHECK '(' expr ')' { $$ = Check(1, $1, $2, $3, $4); }
  ;

table_key_body
  : UNIQUE '(' column_name_list ')'
      {
        auto* c = Constraint(1, qs::ctUnique);
        c->Columns = $3;
        c->UniqueToken = $1;
        c->LParenToken = $2;
        c->RParenToken = $4;
        $$ = c;
      }
  | PRIMARY KEY '(' column_name_list ')'
      {
        auto* c = Constraint(1, qs::ctPrimaryKey);
        c->Columns = $4;
        c->PrimaryToken = $1;
        c->KeyToken = $2;
        c->LParenToken = $3;
        c->RParenToken = $5;
        $$ = c;
      }
  | FOREIGN KEY '(' column_name_list ')'
      {
        auto* c = Constraint(1, qs::ctForeignKey);
        c->Columns = $4;
        c->SetRefClause(nullptr);
        c->ForeignToken = $1;
        c->KeyToken = $2;
        c->LParenToken = $3;
        c->RParenToken = $5;
        $$ = c;
      }
  | FOREIGN KEY '(' column_name_list ')' REFERENCES table_name opt_column_name_list
    match_option referential_actions constraint_deferral
      {
        auto* c = Constraint(1, qs::ctForeignKey);
        c->Columns = $4;
        c->SetRefClause(RefClause($6, $7, $8, $9, $10));
        c->DeferralNode = static_cast<qs::TLz_DummyNode*>($11);
        c->ForeignToken = $1;
        c->KeyToken = $2;
        c->LParenToken = $3;
        c->RParenToken = $5;
        $$ = c;
      }
  ;

match_option
  : MATCH FULL { $$ = Words(1, $1, $2); }
  | MATCH PARTIAL { $$ = Words(2, $1, $2); }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; }
  ;

referential_actions
  : on_delete_action { $$ = RefActions(1, $1, nullptr, $1, nullptr); }
  | on_update_action { $$ = RefActions(2, nullptr, $1, $1, nullptr); }
  | on_delete_action on_update_action { $$ = RefActions(3, $1, $2, $1, $2); }
  | on_update_action on_delete_action { $$ = RefActions(3, $2, $1, $1, $2); }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; }
  ;

on_delete_action
  : ON DELETE referential_action { $$ = $3; $$->TokenSlot3 = $1; $$->TokenSlot4 = $2; }
  ;

on_update_action
  : ON UPDATE referential_action { $$ = $3; $$->TokenSlot3 = $1; $$->TokenSlot4 = $2; }
  ;

referential_action
  : NO ACTION { $$ = Words(0, $1, $2); }
  | RESTRICT { $$ = Words(1, $1); }
  | CASCADE { $$ = Words(2, $1); }
  | SET NULL { $$ = Words(3, $1, $2); }
  | SET DEFAULT { $$ = Words(4, $1, $2); }
  ;

/* Kept as its words, written after the referential actions. */
constraint_deferral
  : deferrable_option { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

deferrable_option
  : NOT DEFERRABLE { $$ = Words(-9999, $1, $2); }
  | DEFERRABLE { $$ = Words(-9999, $1); }
  ;

/* ---- Data types ------------------------------------------------------------------------ */

data_type
  : data_type_core array_suffixes { $$ = $1; $$->ArraySuffixes = $2; }
  ;

array_suffixes
  : array_suffixes '[' ']' { $$ = AppendToList($1, KeptValue(nullptr), true); }
  | array_suffixes '[' integer_literal ']' { $$ = AppendToList($1, KeptValue($3), true); }
  | %empty { $$ = nullptr; }
  ;

data_type_core
  : scalar_type { $$ = $1; }
  | interval_type { $$ = $1; }
  ;

scalar_type
  : named_type { $$ = $1; }
  | numeric_type { $$ = $1; }
  | character_type { $$ = $1; }
  | datetime_type { $$ = $1; }
  | long_raw_type { $$ = $1; }
  | lob_type { $$ = $1; }
  | rowid_type { $$ = $1; }
  ;

named_type
  : plain_name { $$ = Type(2, $1); }
  ;

numeric_type
  : FLOAT float_precision { $$ = PrecisionType(3, $1, $2); }
  | DOUBLE PRECISION { $$ = Type(7, $1); $$->SecondWordToken = $2; }
  | DECIMAL decimal_precision { $$ = PrecisionType(8, $1, $2); }
  | DEC decimal_precision { $$ = PrecisionType(9, $1, $2); }
  | NUMERIC number_precision { $$ = PrecisionType(10, $1, $2); }
  | NUMBER number_precision { $$ = PrecisionType(11, $1, $2); }
  | INTEGER { $$ = Type(13, $1); }
  | INT { $$ = Type(39, $1); }
  | SMALLINT { $$ = Type(40, $1); }
  | REAL number_precision { $$ = PrecisionType(41, $1, $2); }
  ;

float_precision
  : '(' integer_literal ')' { $$ = Words(-9999, $1, $2, $3); }
  | %empty { $$ = nullptr; }
  ;

number_precision
  : '(' integer_literal ',' integer_literal ')' { $$ = Words(-9999, $1, $2, $3, $4, $5); }
  | '(' integer_literal ')' { $$ = Words(-9999, $1, $2, $3); }
  | %empty { $$ = nullptr; }
  ;

decimal_precision
  : '(' integer_literal ',' integer_literal ')' { $$ = Words(-9999, $1, $2, $3, $4, $5); }
  | '(' integer_literal ')' { $$ = Words(-9999, $1, $2, $3); }
  | %empty { $$ = nullptr; }
  ;

character_type
  : character_type_name '(' integer_literal length_unit ')' character_set_clause
      { $$ = CharType($1, $2, $3, $4, $5, $6); }
  | character_type_name character_set_clause
      { $$ = CharType($1, nullptr, nullptr, nullptr, nullptr, $2); }
  ;

length_unit
  : BYTE { $$ = $1; }
  | CHAR { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

character_type_name
  : CHARACTER varying_option { $$ = Words(45, $1, $2); }
  | CHAR varying_option { $$ = Words(46, $1, $2); }
  | VARCHAR { $$ = Words(47, $1); }
  | VARCHAR2 { $$ = Words(48, $1); }
  | NVARCHAR2 { $$ = Words(49, $1); }
  | NATIONAL CHARACTER varying_option { $$ = Words(50, $2, $3, $1); }
  | NATIONAL CHAR varying_option { $$ = Words(54, $2, $3, $1); }
  | NCHAR varying_option { $$ = Words(55, $1, $2); }
  ;

varying_option
  : VARYING { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

character_set_clause
  : CHARACTER SET object_name { $$ = Words(-9999, $1, $2, $3); }
  | %empty { $$ = Holder(); }
  ;

/* WITH, LOCAL, TIME and ZONE are the type's trailing words. */
datetime_type
  : DATE { $$ = Type(56, $1); }
  | TIMESTAMP { $$ = Type(57, $1); }
  | TIMESTAMP '(' integer_literal ')'
      { $$ = Type(57, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
  | TIMESTAMP WITH TIME ZONE
      {
        $$ = Type(58, $1);
        $$->TrailToken1 = $2; $$->TrailToken3 = $3; $$->TrailToken4 = $4;
      }
  | TIMESTAMP WITH LOCAL TIME ZONE
      {
        $$ = Type(59, $1);
        $$->TrailToken1 = $2; $$->TrailToken2 = $3; $$->TrailToken3 = $4; $$->TrailToken4 = $5;
      }
  | TIMESTAMP '(' integer_literal ')' WITH TIME ZONE
      {
        $$ = Type(58, $1);
        $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4;
        $$->TrailToken1 = $5; $$->TrailToken3 = $6; $$->TrailToken4 = $7;
      }
  | TIMESTAMP '(' integer_literal ')' WITH LOCAL TIME ZONE
      {
        $$ = Type(59, $1);
        $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4;
        $$->TrailToken1 = $5; $$->TrailToken2 = $6; $$->TrailToken3 = $7; $$->TrailToken4 = $8;
      }
  ;

/* The INTERVAL keyword stands in IntervalToken; NameToken stays empty. */
interval_type
  : INTERVAL YEAR TO MONTH
      {
        $$ = Type(64, nullptr);
        $$->IntervalToken = $1; $$->IntervalFromToken = $2;
        $$->IntervalToToken = $3; $$->IntervalEndToken = $4;
      }
  | INTERVAL YEAR '(' integer_literal ')' TO MONTH
      {
        $$ = Type(64, nullptr);
        $$->IntervalToken = $1; $$->IntervalFromToken = $2;
        $$->LParenToken = $3; $$->LengthToken = $4; $$->RParenToken = $5;
        $$->IntervalToToken = $6; $$->IntervalEndToken = $7;
      }
  | INTERVAL DAY TO SECOND
      {
        $$ = Type(65, nullptr);
        $$->IntervalToken = $1; $$->IntervalFromToken = $2;
        $$->IntervalToToken = $3; $$->IntervalEndToken = $4;
      }
  | INTERVAL DAY '(' integer_literal ')' TO SECOND
      {
        $$ = Type(65, nullptr);
        $$->IntervalToken = $1; $$->IntervalFromToken = $2;
        $$->LParenToken = $3; $$->LengthToken = $4; $$->RParenToken = $5;
        $$->IntervalToToken = $6; $$->IntervalEndToken = $7;
      }
  | INTERVAL DAY TO SECOND '(' integer_literal ')'
      {
        $$ = Type(65, nullptr);
        $$->IntervalToken = $1; $$->IntervalFromToken = $2;
        $$->IntervalToToken = $3; $$->IntervalEndToken = $4;
        $$->LParen2Token = $5; $$->ScaleToken = $6; $$->RParen2Token = $7;
      }
  | INTERVAL DAY '(' integer_literal ')' TO SECOND '(' integer_literal ')'
      {
        $$ = Type(65, nullptr);
        $$->IntervalToken = $1; $$->IntervalFromToken = $2;
        $$->LParenToken = $3; $$->LengthToken = $4; $$->RParenToken = $5;
        $$->IntervalToToken = $6; $$->IntervalEndToken = $7;
        $$->LParen2Token = $8; $$->ScaleToken = $9; $$->RParen2Token = $10;
      }
  ;

long_raw_type
  : LONG { $$ = Type(66, $1); }
  | RAW { $$ = Type(67, $1); }
  | LONG RAW { $$ = Type(68, $1); $$->SecondWordToken = $2; }
  | RAW '(' integer_literal ')'
      { $$ = Type(67, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
  ;

lob_type
  : BLOB { $$ = Type(69, $1); }
  | CLOB { $$ = Type(70, $1); }
  | NCLOB { $$ = Type(71, $1); }
  | BFILE { $$ = Type(72, $1); }
  ;

rowid_type
  : UROWID { $$ = Type(83, $1); }
  | UROWID '(' integer_literal ')'
      { $$ = Type(83, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
  ;

/* ---- Function calls, CASE, names, literals --------------------------------------------- */

expr_list
  : expr { $$ = MakeList($1, true); }
  | expr_list ',' expr { $$ = Append($1, $3, $2); }
  ;

extract_arg
  : extract_unit FROM expr { $$ = MakeExpression(qs::Expr_Other, $2, Ident($1), $3); }
  | %empty { $$ = nullptr; }
  ;

extract_unit
  : tkIdentifier { $$ = $1; }
  | YEAR { $$ = $1; }
  | MONTH { $$ = $1; }
  | DAY { $$ = $1; }
  | HOUR { $$ = $1; }
  | MINUTE { $$ = $1; }
  | SECOND { $$ = $1; }
  | string_literal { $$ = $1; }
  | tkBindVar { $$ = $1; }
  ;

trim_arg
  : expr FROM expr { $$ = MakeExpression(qs::Expr_Other, $2, $1, $3); }
  | expr { $$ = $1; }
  ;

in_list
  : simple_expr %prec LIKE { $$ = $1; }
  | '(' in_expr_list ')' { $$ = ParenExpr($2, $1, $3); }
  ;

in_expr_list
  : expr { $$ = MakeList($1, true); }
  | in_expr_list ',' expr { $$ = Append($1, $3, $2); }
  ;

case_expr
  : CASE case_input_expr when_clause_list else_clause END
      {
        auto* c = CreateNode<qs::TLzCaseExpression>();
        c->ExprType = qs::Expr_Case;
        if ($2) c->SetInputExpr($2);
        c->WhenList = $3;
        c->SetElseExpr($4->NodeSlot1);
        c->ElsePart = $4;
        Keep(c, $1); Keep(c, $5);
        $$ = c;
      }
  ;

when_clause_list
  : when_clause_list when_clause { $$ = AppendToList($1, $2, true); }
  | when_clause { $$ = MakeList($1, true); }
  ;

when_clause
  : WHEN expr THEN expr
      {
        auto* w = CreateNode<qs::TLzCaseWhen>();
        w->SetConditionExpr($2);
        w->SetResultExpr($4);
        Keep(w, $1); Keep(w, $3);
        $$ = w;
      }
  ;

else_clause
  : ELSE expr { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
  | %empty { $$ = Holder(); $$->NodeSlot1 = nullptr; }
  ;

case_input_expr
  : expr { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

qualified_name
  : object_name '.' name_part_list { $$ = Qualified($1, $2, $3); }
  | FULL '.' name_part_list { $$ = Qualified($1, $2, $3); }
  | LEFT '.' name_part_list { $$ = Qualified($1, $2, $3); }
  | TYPE '.' name_part_list { $$ = Qualified($1, $2, $3); }
  ;

name_part_list
  : object_name { $$ = MakeList($1, true); }
  | name_part_list '.' object_name { $$ = Append($1, $3, $2); }
  | name_part_list '.' '*' { $$ = Append($1, $3, $2); }
  | TYPE { $$ = MakeList($1, true); }
  | FULL { $$ = MakeList($1, true); }
  | LEFT { $$ = MakeList($1, true); }
  ;

function_name
  : function_name_keyword
      {
        auto* a = CreateNode<qs::TLz_Attr>();
        a->HeadToken = $1;
        Keep(a, $1);
        $$ = a;
      }
  | table_name { $$ = $1; }
  ;

function_call
  : special_function_call { $$ = $1; }
  | function_name '(' ')' over_clause { $$ = Call($1, $2, nullptr, $3, $4); }
  | function_name '(' expr_list ')' over_clause { $$ = Call($1, $2, $3, $4, $5); }
  | function_name '(' ALL expr_list ')' over_clause
      { auto* f = Call($1, $2, $4, $5, $6); f->AllArg = 1; f->QuantifierToken = $3; $$ = f; }
  | function_name '(' DISTINCT expr_list ')' over_clause
      { auto* f = Call($1, $2, $4, $5, $6); f->DistinctArg = 1; f->QuantifierToken = $3; $$ = f; }
  | function_name '(' '*' ')' over_clause
      { auto* f = Call($1, $2, nullptr, $4, $5); f->StarArg = 1; f->QuantifierToken = $3; $$ = f; }
  ;

over_clause
  : OVER '(' ')' { $$ = Over($1, $2, nullptr, nullptr, nullptr, nullptr, $3); }
  | OVER '(' PARTITION BY expr_list ')' { $$ = Over($1, $2, $3, $4, $5, nullptr, $6); }
  | OVER '(' PARTITION BY expr_list order_by_clause ')' { $$ = Over($1, $2, $3, $4, $5, $6, $7); }
  | OVER '(' order_by_clause ')' { $$ = Over($1, $2, nullptr, nullptr, nullptr, $3, $4); }
  | %empty { $$ = nullptr; }
  ;

special_function_call
  : EXTRACT '(' extract_arg ')'
      { $$ = Builtin(4, $1, $2, $3 ? MakeList($3, true) : nullptr, $4); }
  | TRIM '(' BOTH trim_arg ')' { $$ = Trim(1, $1, $2, $3, $4, $5); }
  | TRIM '(' LEADING trim_arg ')' { $$ = Trim(2, $1, $2, $3, $4, $5); }
  | TRIM '(' TRAILING trim_arg ')' { $$ = Trim(3, $1, $2, $3, $4, $5); }
  | TRIM '(' trim_arg ')' { $$ = Trim(0, $1, $2, nullptr, $3, $4); }
  | CAST '(' expr AS data_type ')'
      {
        auto* f = Builtin(2, $1, $2, nullptr, $6);
        f->CastExpr = $3;
        f->CastType = $5;
        f->Args = MakeList(MakeExpression(qs::Expr_Other, $4, $3, $5), true);
        $$ = f;
      }
  ;

single_name
  : object_name { $$ = $1; }
  ;

constant
  : integer_literal { $$ = Const(55, $1); }
  | float_literal { $$ = Const(48, $1); }
  | string_literal { $$ = Const(174, $1); }
  | NULL { $$ = Const(64, $1); }
  | DATE string_literal { $$ = Const(105, $2); $$->Tokens->Insert(0, $1); }
  | INTERVAL interval_value YEAR interval_leading_precision year_month_interval_end
      { $$ = IntervalConst(106, $1, $2, $3, $4, $5); }
  | INTERVAL interval_value MONTH interval_leading_precision year_month_interval_end
      { $$ = IntervalConst(107, $1, $2, $3, $4, $5); }
  | INTERVAL interval_value DAY interval_leading_precision day_second_interval_end
      { $$ = IntervalConst(108, $1, $2, $3, $4, $5); }
  | INTERVAL interval_value HOUR interval_leading_precision day_second_interval_end
      { $$ = IntervalConst(109, $1, $2, $3, $4, $5); }
  | INTERVAL interval_value MINUTE interval_leading_precision day_second_interval_end
      { $$ = IntervalConst(110, $1, $2, $3, $4, $5); }
  | INTERVAL interval_value SECOND interval_second_precision day_second_interval_end
      { $$ = IntervalConst(111, $1, $2, $3, $4, $5); }
  | tkBindVar INDICATOR tkBindVar
      { $$ = Const(12, nullptr); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  ;

interval_value
  : string_literal { $$ = $1; }
  | integer_literal { $$ = $1; }
  ;

interval_leading_precision
  : '(' integer_literal ')'
      { $$ = Holder(); $$->IntSlot1 = IntegerOf($2); Keep($$, $1); Keep($$, $2); Keep($$, $3); }
  | %empty { $$ = nullptr; }
  ;

interval_second_precision
  : '(' integer_literal ')'
      {
        $$ = Holder();
        $$->IntSlot1 = IntegerOf($2);
        $$->IntSlot2 = -9999;
        Keep($$, $1); Keep($$, $2); Keep($$, $3);
      }
  | '(' integer_literal ',' integer_literal ')'
      {
        $$ = Holder();
        $$->IntSlot1 = IntegerOf($2);
        $$->IntSlot2 = IntegerOf($4);
        Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); Keep($$, $5);
      }
  | %empty { $$ = nullptr; }
  ;

year_month_interval_end
  : TO YEAR { $$ = Holder(); $$->IntSlot1 = 1; Keep($$, $1); Keep($$, $2); }
  | TO MONTH { $$ = Holder(); $$->IntSlot1 = 2; Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = nullptr; }
  ;

day_second_interval_end
  : TO DAY { $$ = Holder(); $$->IntSlot1 = 3; Keep($$, $1); Keep($$, $2); }
  | TO HOUR { $$ = Holder(); $$->IntSlot1 = 4; Keep($$, $1); Keep($$, $2); }
  | TO MINUTE { $$ = Holder(); $$->IntSlot1 = 5; Keep($$, $1); Keep($$, $2); }
  | TO SECOND { $$ = Holder(); $$->IntSlot1 = 6; Keep($$, $1); Keep($$, $2); }
  | TO SECOND '(' integer_literal ')'
      {
        $$ = Holder();
        $$->IntSlot1 = 6;
        $$->IntSlot2 = IntegerOf($4);
        Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); Keep($$, $5);
      }
  | %empty { $$ = nullptr; }
  ;

integer_literal : tkInteger { $$ = $1; } ;
string_literal : tkString { $$ = $1; } ;
float_literal : tkFloat { $$ = $1; } ;

object_name
  : tkIdentifier { $$ = $1; }
  | unreserved_keyword { $$ = $1; }
  | type_name_keyword { $$ = $1; }
  | INT { $$ = $1; }
  | DATE { $$ = $1; }
  | tkBindVar { $$ = $1; }
  ;

plain_name
  : tkIdentifier { $$ = $1; }
  | unreserved_keyword { $$ = $1; }
  | tkBindVar { $$ = $1; }
  ;

alias_name
  : tkIdentifier { $$ = $1; }
  | unreserved_keyword { $$ = $1; }
  | type_name_keyword { $$ = $1; }
  | function_name_keyword { $$ = $1; }
  | alias_name_keyword { $$ = $1; }
  | tkBindVar { $$ = $1; }
  ;

/* ---- Keywords usable as names ---------------------------------------------------------- */

unreserved_keyword
  : ACCESS { $$ = $1; }
  | ACCOUNT { $$ = $1; }
  | ACTION { $$ = $1; }
  | AFTER { $$ = $1; }
  | AT { $$ = $1; }
  | BEFORE { $$ = $1; }
  | BOTH { $$ = $1; }
  | BY { $$ = $1; }
  | BYTE { $$ = $1; }
  | CACHE { $$ = $1; }
  | CHAINED { $$ = $1; }
  | CHECKPOINT { $$ = $1; }
  | CLOSE { $$ = $1; }
  | COMMENT { $$ = $1; }
  | CONSTRAINTS { $$ = $1; }
  | COUNT { $$ = $1; }
  | COST { $$ = $1; }
  | CYCLE { $$ = $1; }
  | DATABASE { $$ = $1; }
  | DECODE { $$ = $1; }
  | DEFERRED { $$ = $1; }
  | DOUBLE { $$ = $1; }
  | DUMP { $$ = $1; }
  | EACH { $$ = $1; }
  | ESCAPE { $$ = $1; }
  | EXECUTE { $$ = $1; }
  | EXCEPT { $$ = $1; }
  | EXPLAIN { $$ = $1; }
  | EXTRACT { $$ = $1; }
  | EXTEND { $$ = $1; }
  | EXTERNALLY { $$ = $1; }
  | FORCE { $$ = $1; }
  | FETCH { $$ = $1; }
  | GLOBALLY { $$ = $1; }
  | GLOBAL_NAME { $$ = $1; }
  | HOUR { $$ = $1; }
  | IMMEDIATE { $$ = $1; }
  | INCREMENT { $$ = $1; }
  | INSERT { $$ = $1; }
  | INSTEAD { $$ = $1; }
  | ISOLATION { $$ = $1; }
  | KEY { $$ = $1; }
  | LEADING { $$ = $1; }
  | LOCATOR { $$ = $1; }
  | LOCK { $$ = $1; }
  | LOG { $$ = $1; }
  | MATCH { $$ = $1; }
  | MATCHED { $$ = $1; }
  | MAX { $$ = $1; }
  | MAXVALUE { $$ = $1; }
  | MIN { $$ = $1; }
  | MINUTE { $$ = $1; }
  | MINVALUE { $$ = $1; }
  | MODE { $$ = $1; }
  | MONITORING { $$ = $1; }
  | MONTH { $$ = $1; }
  | MOVE { $$ = $1; }
  | MOVEMENT { $$ = $1; }
  | NATIONAL { $$ = $1; }
  | NO { $$ = $1; }
  | NOMONITORING { $$ = $1; }
  | NORELY { $$ = $1; }
  | NOTHING { $$ = $1; }
  | OBJECT { $$ = $1; }
  | OF { $$ = $1; }
  | OPTION { $$ = $1; }
  | OTHERS { $$ = $1; }
  | OUT { $$ = $1; }
  | OUTER { $$ = $1; }
  | OVERLAPS { $$ = $1; }
  | PACKAGE { $$ = $1; }
  | PARTIAL { $$ = $1; }
  | PASSWORD { $$ = $1; }
  | PRECISION { $$ = $1; }
  | PRIVILEGES { $$ = $1; }
  | READ { $$ = $1; }
  | REF { $$ = $1; }
  | RENAME { $$ = $1; }
  | RECORD { $$ = $1; }
  | REPLACE { $$ = $1; }
  | RESET { $$ = $1; }
  | RESTRICT { $$ = $1; }
  | RESTRICTED { $$ = $1; }
  | RESTRICT_REFERENCES { $$ = $1; }
  | REVOKE { $$ = $1; }
  | ROLE { $$ = $1; }
  | ROLES { $$ = $1; }
  | RULE { $$ = $1; }
  | SCHEMA { $$ = $1; }
  | SECOND { $$ = $1; }
  | SERIALLY_REUSABLE { $$ = $1; }
  | SEQUENCE { $$ = $1; }
  | SERIALIZABLE { $$ = $1; }
  | SHARE { $$ = $1; }
  | STATISTICS { $$ = $1; }
  | STORE { $$ = $1; }
  | SUM { $$ = $1; }
  | SYSDATE { $$ = $1; }
  | TIES { $$ = $1; }
  | TRAILING { $$ = $1; }
  | TRIGGER { $$ = $1; }
  | TRIM { $$ = $1; }
  | TRANSACTION { $$ = $1; }
  | TRIGGERS { $$ = $1; }
  | TRUNCATE { $$ = $1; }
  | TYPECAST { $$ = $1; }
  | UID { $$ = $1; }
  | UNTIL { $$ = $1; }
  | USAGE { $$ = $1; }
  | USER { $$ = $1; }
  | VALUE { $$ = $1; }
  | VARYING { $$ = $1; }
  | VIEW { $$ = $1; }
  | WAIT { $$ = $1; }
  | WITHOUT { $$ = $1; }
  | WRITE { $$ = $1; }
  | WORK { $$ = $1; }
  | FILE { $$ = $1; }
  | FIRST { $$ = $1; }
  | ROWNUM { $$ = $1; }
  | LEVEL { $$ = $1; }
  | ZONE { $$ = $1; }
  | ROWTYPE { $$ = $1; }
  | ROWCOUNT { $$ = $1; }
  | ISOPEN { $$ = $1; }
  | NOTFOUND { $$ = $1; }
  | FOUND { $$ = $1; }
  | EXCEPTION_INIT { $$ = $1; }
  | PRAGMA { $$ = $1; }
  | SQL { $$ = $1; }
  | BINARY_INTEGER { $$ = $1; }
  | BOOLEAN { $$ = $1; }
  | SESSION { $$ = $1; }
  | MEMBER { $$ = $1; }
  | INTERVAL { $$ = $1; }
  | CURRENT { $$ = $1; }
  | CONSTANT { $$ = $1; }
  | EXIT { $$ = $1; }
  | ROLLBACK { $$ = $1; }
  | COMMIT { $$ = $1; }
  | MERGE { $$ = $1; }
  | COLLECT { $$ = $1; }
  | INDICATOR { $$ = $1; }
  | PARTITION { $$ = $1; }
  | PCTFREE { $$ = $1; }
  | BLOCK { $$ = $1; }
  | YEAR { $$ = $1; }
  | DAY { $$ = $1; }
  | SIZE { $$ = $1; }
  | THEN { $$ = $1; }
  | DEFAULT { $$ = $1; }
  | NAME { $$ = $1; }
  | FUNCTION { $$ = $1; }
  | SUBTYPE { $$ = $1; }
  | USE { $$ = $1; }
  | IF { $$ = $1; }
  | LAST { $$ = $1; }
  | MAP { $$ = $1; }
  | NESTED { $$ = $1; }
  | TEMPORARY { $$ = $1; }
  | BODY { $$ = $1; }
  | DETERMINISTIC { $$ = $1; }
  | PARALLEL_ENABLE { $$ = $1; }
  | NULLS { $$ = $1; }
  | TEMP { $$ = $1; }
  | INITIAL { $$ = $1; }
  | TABLESPACE { $$ = $1; }
  | PCTUSED { $$ = $1; }
  | MAXTRANS { $$ = $1; }
  | INITRANS { $$ = $1; }
  | ROLLUP { $$ = $1; }
  | CUBE { $$ = $1; }
  | SETS { $$ = $1; }
  | GROUPING { $$ = $1; }
  | INVALIDATE { $$ = $1; }
  | VALID { $$ = $1; }
  | INVALID { $$ = $1; }
  | ASSOCIATE { $$ = $1; }
  | DISASSOCIATE { $$ = $1; }
  | DDL { $$ = $1; }
  | NEXT { $$ = $1; }
  | FREELIST { $$ = $1; }
  | FREELISTS { $$ = $1; }
  | GROUPS { $$ = $1; }
  | LOGGING { $$ = $1; }
  | STORAGE { $$ = $1; }
  | BUFFER_POOL { $$ = $1; }
  | RECYCLE { $$ = $1; }
  | ENABLE { $$ = $1; }
  | NOVALIDATE { $$ = $1; }
  | VALIDATE { $$ = $1; }
  | DISABLE { $$ = $1; }
  | EXCEPTIONS { $$ = $1; }
  | PARALLEL { $$ = $1; }
  | NOPARALLEL { $$ = $1; }
  | SORT { $$ = $1; }
  | AUTHID { $$ = $1; }
  | ROWS { $$ = $1; }
  | PRESERVE { $$ = $1; }
  ;

type_name_keyword
  : CHAR { $$ = $1; }
  | CHARACTER { $$ = $1; }
  | DEC { $$ = $1; }
  | DECIMAL { $$ = $1; }
  | FLOAT { $$ = $1; }
  | INTEGER { $$ = $1; }
  | NCHAR { $$ = $1; }
  | NUMERIC { $$ = $1; }
  | REAL { $$ = $1; }
  | ROW { $$ = $1; }
  | SMALLINT { $$ = $1; }
  | TIME { $$ = $1; }
  | TIMESTAMP { $$ = $1; }
  | VARCHAR { $$ = $1; }
  | VARCHAR2 { $$ = $1; }
  | EXCEPTION { $$ = $1; }
  ;

function_name_keyword
  : BETWEEN { $$ = $1; }
  | FULL { $$ = $1; }
  | IS { $$ = $1; }
  | LIKE { $$ = $1; }
  | JOIN { $$ = $1; }
  | LEFT { $$ = $1; }
  | RIGHT { $$ = $1; }
  ;

alias_name_keyword
  : AS { $$ = $1; }
  | CASCADE { $$ = $1; }
  | CURSOR { $$ = $1; }
  | GLOBAL { $$ = $1; }
  | INNER { $$ = $1; }
  | INT { $$ = $1; }
  | LOCAL { $$ = $1; }
  | ARRAY { $$ = $1; }
  | BEGIN { $$ = $1; }
  | BFILE { $$ = $1; }
  | BITMAP { $$ = $1; }
  | BLOB { $$ = $1; }
  | CAST { $$ = $1; }
  | CLOB { $$ = $1; }
  | COMMITTED { $$ = $1; }
  | CONSTRAINT { $$ = $1; }
  | DEFERRABLE { $$ = $1; }
  | END { $$ = $1; }
  | LOB { $$ = $1; }
  | NCLOB { $$ = $1; }
  | NOCACHE { $$ = $1; }
  | NOCYCLE { $$ = $1; }
  | NOFORCE { $$ = $1; }
  | NOMAXVALUE { $$ = $1; }
  | NOMINVALUE { $$ = $1; }
  | NOORDER { $$ = $1; }
  | NVARCHAR2 { $$ = $1; }
  | ONLY { $$ = $1; }
  | OPEN { $$ = $1; }
  | PERCENT { $$ = $1; }
  | PLS_INTEGER { $$ = $1; }
  | POSITIVE { $$ = $1; }
  | POSITIVEN { $$ = $1; }
  | PRIMARY { $$ = $1; }
  | PURGE { $$ = $1; }
  | RETURN { $$ = $1; }
  | RETURNING { $$ = $1; }
  | REVERSE { $$ = $1; }
  | ROWLABEL { $$ = $1; }
  | SAVEPOINT { $$ = $1; }
  | SNAPSHOT { $$ = $1; }
  | SOME { $$ = $1; }
  | UROWID { $$ = $1; }
  | USING { $$ = $1; }
  | VARRAY { $$ = $1; }
  | WHEN { $$ = $1; }
  | WHILE { $$ = $1; }
  | PRIOR { $$ = $1; }
  | EXISTS { $$ = $1; }
  | TYPE { $$ = $1; }
  | TOP { $$ = $1; }
  | VALUES { $$ = $1; }
  ;
%%
