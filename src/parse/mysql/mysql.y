/* The MySQL grammar: one statement (or a ';'-separated list whose first statement becomes
   the root). Nonterminals and their productions stand in the grammar's order; nothing
   depends on rule numbers. Sections follow the statement kinds. */

%code top {
#include <string>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/mysql/lzparsemysql.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
#include "statementstructure/sqlstatement_ddl.h"
}

%code {
namespace {
inline void Keep(qs::TLz_Node* Node, qs::TSourceToken* Token) {
  if (Node && Token) Node->Tokens->Add(Token);
}
inline qs::TLz_SelectStmt* Sel(qs::TLz_Node* Node) {
  return static_cast<qs::TLz_SelectStmt*>(Node);
}
inline qs::TLzCustomExpression* Ex(qs::TLz_Node* Node) {
  return static_cast<qs::TLzCustomExpression*>(Node);
}
}  // namespace
}

%define api.parser.class {TLzParserMySQLSql}
%define api.value.type {mysqlYYSType}
%define lr.default-reduction consistent

/* Keywords: the codes of the MySQL lexer's keyword list
   (src/lexer/mysql/lzlexmysql_keywords.def); the build checks that they agree. */
%token <Token> ACCESS 381 ACCOUNT 494 ACTION 828 ADD 382 AFTER 497 ALL 383 ALTER 384 AND 385 
%token <Token> ANY 386 ARRAY 277 AS 387 ASC 388 ASCII 892 AT 281 AUTO_INCREMENT 876 AVG_ROW_LENGTH 877 
%token <Token> BEFORE 508 BEGIN 285 BETWEEN 390 BFILE 509 BIGINT 901 BINARY_INTEGER 286 BITMAP 510 BLOB 511 
%token <Token> BLOCK 512 BODY 287 BOOLEAN 288 BOTH 846 BULK 289 BY 391 BYTE 833 CACHE 513 
%token <Token> CASCADE 516 CASE 290 CAST 517 CHAINED 519 CHAR 392 CHARACTER 521 CHARSET 887 CHECK 393 
%token <Token> CHECKPOINT 523 CHECKSUM 878 CLOB 527 CLOSE 292 COLLECT 821 COLUMN 395 COMMENT 396 COMMIT 533 
%token <Token> COMMITTED 849 CONNECT 398 CONSTANT 295 CONSTRAINT 541 CONSTRAINTS 542 COST 547 COUNT 548 CREATE 399 
%token <Token> CROSS 819 CURRENT 400 CURSOR 298 CYCLE 553 DATABASE 299 DATE 401 DATETIME 902 DAY 839 
%token <Token> DEC 560 DECIMAL 402 DECLARE 304 DECODE 854 DEFAULT 403 DEFERRABLE 561 DEFERRED 562 DELAY_KEY_WRITE 882 
%token <Token> DELETE 404 DESC 405 DISTINCT 406 DOUBLE 571 DROP 407 DUMP 572 DYNAMIC 903 EACH 573 
%token <Token> ELSE 408 ELSIF 310 END 311 ENGINE 875 ENUM 905 ESCAPE 576 EXCEPT 938 EXCEPTION 313 
%token <Token> EXECUTE 583 EXISTS 410 EXIT 314 EXPLAIN 863 EXTEND 864 EXTERNALLY 588 EXTRACT 844 FETCH 316 
%token <Token> FILE 411 FIRST 855 FIXED 904 FLOAT 412 FOR 413 FORALL 856 FORCE 594 FOREIGN 595 
%token <Token> FOUND 871 FROM 414 FULL 820 FUNCTION 318 GLOBAL 598 GLOBALLY 599 GLOBAL_NAME 600 GOTO 320 
%token <Token> GRANT 415 GROUP 416 HAVING 417 HOUR 838 IF 321 IGNORE 874 IMMEDIATE 419 IN 420 
%token <Token> INCREMENT 421 INDEX 422 INITIAL 423 INNER 824 INSERT 424 INSTEAD 614 INT 615 INTEGER 425 
%token <Token> INTERSECT 426 INTERVAL 842 INTO 427 IS 428 ISOLATION 617 ISOPEN 865 JOIN 818 KEY 620 
%token <Token> LAST 853 LEADING 847 LEFT 822 LEVEL 429 LIKE 430 LIMIT 625 LOB 628 LOCAL 629 
%token <Token> LOCATOR 866 LOCK 431 LOG 630 LONG 432 LONGBLOB 896 LONGTEXT 900 LOOP 326 MAP 851 
%token <Token> MATCH 825 MATCHED 857 MAX 327 MAXVALUE 645 MAX_ROWS 879 MEDIUMBLOB 895 MEDIUMINT 891 MEDIUMTEXT 899 
%token <Token> MEMBER 646 MERGE 867 MIN 328 MINUS 434 MINUTE 837 MINVALUE 649 MIN_ROWS 880 MODE 436 
%token <Token> MODIFY 437 MONITORING 858 MONTH 840 MOVE 651 MOVEMENT 868 NATIONAL 654 NATURAL 330 NATURALN 331 
%token <Token> NCHAR 655 NCLOB 657 NESTED 659 NO 827 NOCACHE 670 NOCYCLE 671 NOFORCE 672 NOMAXVALUE 674 
%token <Token> NOMINVALUE 850 NOMONITORING 859 NOORDER 676 NORELY 869 NOT 441 NOTFOUND 870 NOTHING 683 NOWAIT 442 
%token <Token> NULL 443 NUMBER 444 NUMERIC 684 NVARCHAR2 685 OBJECT 686 OF 445 OFFSET 907 ON 447 
%token <Token> ONLY 693 OPEN 335 OPTION 449 OR 450 ORDER 451 OTHERS 336 OUT 337 OUTER 872 
%token <Token> PACKAGE 338 PACK_KEYS 881 PARTIAL 826 PASSWORD 701 PERCENT 712 PLS_INTEGER 340 POSITIVE 341 POSITIVEN 342 
%token <Token> PRAGMA 343 PRECISION 717 PRIMARY 718 PRIOR 453 PRIVILEGES 454 PROCEDURE 345 PUBLIC 455 PURGE 873 
%token <Token> RAID_CHUNKS 885 RAID_CHUNKSIZE 886 RAID_TYPE 884 RAISE 860 RAW 456 READ 726 REAL 347 RECORD 348 
%token <Token> REF 349 REFERENCES 731 RENAME 457 REPLACE 734 RESET 735 RESTRICT 829 RESTRICTED 738 RESTRICT_REFERENCES 940 
%token <Token> RETURN 352 RETURNING 739 REVERSE 353 REVOKE 459 RIGHT 823 ROLE 741 ROLES 742 ROLLBACK 492 
%token <Token> ROW 460 ROWCOUNT 861 ROWLABEL 462 ROWNUM 463 ROWTYPE 354 ROW_FORMAT 883 RULE 744 SAVEPOINT 493 
%token <Token> SCHEMA 356 SECOND 836 SELECT 465 SEQUENCE 755 SERIALIZABLE 756 SERIALLY_REUSABLE 941 SESSION 466 SET 467 
%token <Token> SHARE 468 SIZE 469 SMALLINT 470 SNAPSHOT 763 SOME 764 SORT 765 SQL 360 SQLCODE 361 
%token <Token> SQLERRM 362 SQLERROR 768 START 471 STATISTICS 772 STORE 775 SUBTYPE 365 SUCCESSFUL 472 SUM 366 
%token <Token> SYNONYM 473 SYSDATE 474 TABLE 475 TEMP 816 TEMPORARY 784 TEXT 898 THEN 476 TIES 862 
%token <Token> TIME 787 TIMESTAMP 788 TINYBLOB 894 TINYINT 890 TINYTEXT 897 TO 477 TOP 852 TRAILING 848 
%token <Token> TRANSACTION 792 TRIGGER 478 TRIGGERS 794 TRIM 845 TRUNCATE 795 TYPE 372 UID 479 UNICODE 893 
%token <Token> UNION 480 UNIQUE 481 UNSIGNED 888 UNTIL 804 UPDATE 482 UROWID 843 USAGE 808 USE 373 
%token <Token> USER 483 USING 809 VALIDATE 484 VALUE 811 VALUES 485 VARCHAR 486 VARCHAR2 487 VARRAY 812 
%token <Token> VARYING 813 VIEW 488 WAIT 817 WHEN 376 WHENEVER 489 WHERE 490 WHILE 377 WITH 491 
%token <Token> WITHOUT 814 WORK 378 WRITE 379 YEAR 841 ZEROFILL 889 ZONE 835 
/* Token classes shared by every lexer. */
%token <Token> tkFloat 261 tkString 262 tkInteger 263 tkIdentifier 264 tkOperator 265
%token <Token> tkSqlVar 274
%token <Token> '%' '(' ')' '*' '+' ',' '-' '.' '/' ';' '<' '=' '>' '[' ']' '^'

/* Operator precedence, loosest first. */
%left UNION INTERSECT MINUS                   /* set operators group from the left */
%left CROSS FULL INNER JOIN LEFT NATURAL RIGHT /* a join word after a FROM item starts a join */
%precedence AFTER FIRST THEN                  /* these end an expression after a postfix % ^ */
%left OR AND                                  /* one level: a OR b AND c is (a OR b) AND c */
%right NOT                                    /* NOT a = b is NOT (a = b) */
%right '='                                    /* a = b = c is a = (b = c) */
%nonassoc '<' '>'                             /* a < b < c is an error */
%nonassoc LIKE                                /* a LIKE b LIKE c is an error */
%precedence ESCAPE                            /* ESCAPE belongs to the nearest LIKE */
%precedence BETWEEN IN                        /* their operands bind tighter than comparisons */
%precedence POSTFIX                           /* expr tkOperator: completed only before words */
%left tkOperator                              /* a || b IS NULL is a || (b IS NULL) */
%precedence IS NULL                           /* a % NULL is an error, a || NULL is not */
%left '+' '-'
%left '*' '/' '%'
%left '^'                                     /* a ^ -b is (a ^) - b */
%precedence AT                                /* AT TIME ZONE binds to its operand */
%precedence UMINUS                            /* prefix + and - bind tightest */

/* Keywords that may also be names, and the optional parts that may follow a name, leave
   choices open; shifting settles every one the levels above do not. */
%expect 84

%type <Node> statement_list statement select_statement parenthesized_select
%type <Node> select_with_options select_operand select_body distinct_clause top_clause
%type <Node> sort_item opt_limit_clause limit_clause opt_for_update_clause for_update_clause
%type <Node> column_alias target_item from_item joined_table join_qualification table_alias
%type <Node> insert_stmt insert_target insert_source update_stmt set_clause delete_stmt
%type <Node> returning_clause dml_table_ref row_comparison expr restricted_expr primary_expr
%type <Node> simple_expr create_table_stmt create_index_stmt create_view_stmt drop_table_stmt
%type <Node> drop_index_stmt drop_view_stmt commit_stmt rollback_stmt alter_table_stmt
%type <Node> alter_table_action table_element column_def column_constraint
%type <Node> column_constraint_body column_deferrable table_constraint table_constraint_body
%type <Node> constraint_deferral deferrable_option extract_arg trim_arg in_list case_expr
%type <Node> when_clause case_input_expr function_call special_function_call constant

%type <Dummy> into_clause order_by_clause group_by_clause having_clause wait_option
%type <Dummy> where_clause from_clause join_type opt_outer opt_column_name_list quantifier
%type <Dummy> if_not_exists_option create_table_select_option table_option
%type <Dummy> character_set_option temporary_option index_kind index_column view_check_option
%type <Dummy> view_force_option if_exists_option constraint_name_option
%type <Dummy> column_position_option match_option referential_actions on_delete_action
%type <Dummy> on_update_action referential_action decimal_type_name integer_type_name
%type <Dummy> number_precision integer_display_width else_clause

%type <List> sort_item_list for_update_column_list target_list from_item_list
%type <List> dotted_alias_name column_name_list set_clause_list row_expr_list value_expr_list
%type <List> table_option_list_option table_option_list index_column_list index_column_items
%type <List> alter_table_action_list table_element_list column_constraint_list array_suffixes
%type <List> expr_list in_expr_list when_clause_list name_part_list single_name_list

%type <Attr> table_name qualified_name function_name

%type <TypeName> data_type data_type_core scalar_type named_type numeric_type character_type
%type <TypeName> datetime_type lob_type

%type <Token> opt_all sort_direction any_operator operator_char default_keyword_option
%type <Token> character_set_name equals_option row_format_value raid_type_value
%type <Token> drop_behaviour work_option ignore_option column_keyword_option unsigned_option
%type <Token> zerofill_option charset_keyword_option extract_unit opt_index_name single_name
%type <Token> integer_literal string_literal float_literal object_name plain_name alias_name
%type <Token> unreserved_keyword type_name_keyword function_name_keyword alias_name_keyword

%start statement_list

%%

/* ---- Statement list and queries ---------------------------------------------------------
   SELECT [DISTINCT|ALL|UNIQUE] [TOP n] targets [INTO ...] [FROM ...] [WHERE ...]
   [GROUP BY ...] [HAVING ...], set operations, ( query ), ORDER BY, LIMIT, FOR UPDATE. */

statement_list
  : statement_list ';' statement { $$ = $1; }
  | statement { RootNode = $1; }
  ;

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
  | alter_table_stmt { $$ = $1; }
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
  | select_operand order_by_clause opt_limit_clause opt_for_update_clause
      { $$ = AttachOptions($1, $2, $4, $3); }
  | select_operand opt_limit_clause for_update_clause
      { $$ = AttachOptions($1, nullptr, $3, $2); }
  | select_operand limit_clause { $$ = AttachOptions($1, nullptr, nullptr, $2); }
  ;

select_operand
  : select_body { $$ = $1; }
  | parenthesized_select { $$ = $1; }
  ;

select_body
  : SELECT distinct_clause top_clause target_list into_clause from_clause where_clause
    group_by_clause having_clause
      {
        auto* s = CreateNode<qs::TLz_SelectStmt>();
        s->SelectToken = $1;
        s->DistinctClause = static_cast<qs::TLz_SelectDistinct*>($2);
        s->TopClause = static_cast<qs::TLzTopClause*>($3);
        s->TargetList = $4;
        s->IntoList = $5->Items;
        s->IntoNode = $5;
        s->FromList = $6 ? $6->Items : nullptr;
        s->FromNode = $6;
        s->WhereCondition = $7->NodeSlot1;
        s->WhereNode = $7;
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
  : INTO expr_list { $$ = Holder(); $$->Items = $2; Keep($$, $1); }
  | %empty { $$ = Holder(); $$->Items = nullptr; }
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

top_clause
  : TOP integer_literal { $$ = Top($2, false, false); Keep($$, $1); }
  | TOP integer_literal PERCENT { $$ = Top($2, true, false); Keep($$, $1); Keep($$, $3); }
  | TOP integer_literal WITH TIES
      { $$ = Top($2, false, true); Keep($$, $1); Keep($$, $3); Keep($$, $4); }
  | TOP integer_literal PERCENT WITH TIES
      { $$ = Top($2, true, true); Keep($$, $1); Keep($$, $3); Keep($$, $4); Keep($$, $5); }
  | %empty { $$ = nullptr; }
  ;

order_by_clause
  : ORDER BY sort_item_list { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
  ;

sort_item_list
  : sort_item { $$ = MakeList($1, true); }
  | sort_item_list ',' sort_item { $$ = Append($1, $3, $2); }
  ;

sort_item
  : expr sort_direction
      {
        auto* s = CreateNode<qs::TLz_SortGroupBy>();
        s->SortExpr = $1;
        s->DirectionToken = $2;
        if ($2 && $2 == UsingToken) s->UsingOperatorToken = UsingOperator;
        UsingToken = UsingOperator = nullptr;
        $$ = s;
      }
  ;

/* Every alternative sets the USING pair, so the sort item reduced right after never reads
   one left over from an earlier parse that stopped in between. */
sort_direction
  : USING any_operator { $$ = $1; UsingToken = $1; UsingOperator = $2; }
  | ASC { $$ = $1; UsingToken = UsingOperator = nullptr; }
  | DESC { $$ = $1; UsingToken = UsingOperator = nullptr; }
  | %empty { $$ = nullptr; UsingToken = UsingOperator = nullptr; }
  ;

group_by_clause
  : GROUP BY expr_list { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = Holder(); $$->Items = nullptr; }
  ;

having_clause
  : HAVING expr { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
  | %empty { $$ = Holder(); $$->NodeSlot1 = nullptr; }
  ;

opt_limit_clause
  : limit_clause { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

limit_clause
  : LIMIT integer_literal { $$ = Limit($1, nullptr, nullptr, nullptr, $2); }
  | LIMIT integer_literal ',' integer_literal { $$ = Limit($1, $2, $3, nullptr, $4); }
  | LIMIT integer_literal OFFSET integer_literal { $$ = Limit($1, $4, nullptr, $3, $2); }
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
  : USING '(' single_name_list ')'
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
  ;

dotted_alias_name
  : alias_name { $$ = MakeList($1, true); }
  | dotted_alias_name '.' alias_name { $$ = Append($1, $3, $2); }
  ;

/* ---- INSERT, UPDATE, DELETE ------------------------------------------------------------ */

insert_stmt
  : INSERT INTO insert_target insert_source returning_clause
      {
        auto* i = CreateNode<qs::TLz_InsertStmt>();
        auto* src = static_cast<qs::TLzinsert_rest*>($4);
        i->TargetTable = static_cast<qs::TLz_TableRef*>($3);
        i->ValueClause = src;
        i->ValuesList = src->ValuesList;
        i->ReservedNode = src->ReservedNode;
        i->SelectSource = src->SelectSource;
        i->ReturningClause = static_cast<qs::TLzReturningClause*>($5);
        i->ReservedInt = 0;
        Keep(i, $1); Keep(i, $2);
        $$ = i;
      }
  ;

insert_target
  : dml_table_ref { $$ = $1; }
  ;

insert_source
  : VALUES '(' target_list ')'
      {
        auto* r = CreateNode<qs::TLzinsert_rest>();
        r->ValuesList = $3;
        Keep(r, $1); Keep(r, $2); Keep(r, $4);
        $$ = r;
      }
  | select_statement
      {
        auto* r = CreateNode<qs::TLzinsert_rest>();
        r->SelectSource = Sel($1);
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
  : UPDATE from_item_list SET set_clause_list where_clause returning_clause
      {
        auto* u = CreateNode<qs::TLz_UpdateStmt>();
        u->TargetList = $2;
        u->SetList = $4;
        u->WhereCondition = $5->NodeSlot1;
        u->WhereClause = $5;
        u->ReturningClause = static_cast<qs::TLzReturningClause*>($6);
        Keep(u, $1); Keep(u, $3);
        $$ = u;
      }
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
  : RETURNING value_expr_list INTO single_name_list
      {
        auto* r = CreateNode<qs::TLzReturningClause>();
        r->Exprs = $2;
        r->Variables = $4;
        r->Mode = qs::TLzReturningClause::rmInto;
        r->ReturningToken = $1;
        r->IntoToken = $3;
        $$ = r;
      }
  | RETURNING value_expr_list BULK COLLECT INTO single_name_list
      {
        auto* r = CreateNode<qs::TLzReturningClause>();
        r->Exprs = $2;
        r->Variables = $6;
        r->Mode = qs::TLzReturningClause::rmBulkCollectInto;
        r->ReturningToken = $1;
        r->BulkToken = $3;
        r->CollectToken = $4;
        r->IntoToken = $5;
        $$ = r;
      }
  | %empty { $$ = nullptr; }
  ;

dml_table_ref
  : table_name { $$ = TableRef($1, nullptr); }
  | table_name '(' expr_list ')' { $$ = TableRefWithList($1, nullptr, $2, $3, $4); }
  | parenthesized_select { $$ = TableRef($1, nullptr); }
  | table_name table_alias { $$ = TableRef($1, $2); }
  | table_name table_alias '(' expr_list ')' { $$ = TableRefWithList($1, $2, $3, $4, $5); }
  | parenthesized_select table_alias { $$ = TableRef($1, $2); }
  ;

/* ---- Expressions and conditions --------------------------------------------------------
   expr: the full condition; restricted_expr: BETWEEN bounds and DEFAULT values;
   simple_expr: result columns, INSERT values, the right side of IN, index columns. */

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
  ;

row_expr_list
  : value_expr_list ',' expr { $$ = Append($1, $3, $2); }
  ;

value_expr_list
  : value_expr_list ',' expr { $$ = Append($1, $3, $2); }
  | expr { $$ = MakeList($1, true); }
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
  | expr IS OF '(' type_name_list ')'
      { $$ = MakeSourceRangeExpression(qs::Expr_NotSupported, $2, $1, $6); }
  | expr IS OF TYPE '(' type_name_list ')'
      { $$ = MakeSourceRangeExpression(qs::Expr_NotSupported, $2, $1, $7); }
  | expr IS NOT OF '(' type_name_list ')'
      { $$ = MakeSourceRangeExpression(qs::Expr_NotSupported, $2, $1, $7); }
  | expr IS NOT OF TYPE '(' type_name_list ')'
      { $$ = MakeSourceRangeExpression(qs::Expr_NotSupported, $2, $1, $8); }
  ;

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
  | tkSqlVar { $$ = IdentExpr($1); }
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

/* ---- CREATE, DROP, COMMIT, ROLLBACK, ALTER TABLE ---------------------------------------- */

create_table_stmt
  : CREATE temporary_option TABLE if_not_exists_option table_name create_table_select_option
      { $$ = CreateTable($1, $2, $3, $4, $5, nullptr, nullptr, $6); }
  | CREATE temporary_option TABLE if_not_exists_option table_name table_option_list
    create_table_select_option
      { $$ = CreateTable($1, $2, $3, $4, $5, nullptr, $6, $7); }
  | CREATE temporary_option TABLE if_not_exists_option table_name '(' table_element_list ')'
    table_option_list_option create_table_select_option
      {
        auto* c = CreateTable($1, $2, $3, $4, $5, $7, $9, $10);
        Keep(c, $6); Keep(c, $8);
        $$ = c;
      }
  | CREATE temporary_option TABLE if_not_exists_option table_name LIKE table_name
      {
        auto* c = CreateTable($1, $2, $3, $4, $5, nullptr, nullptr, nullptr);
        c->LikeToken = $6;
        c->LikeTableName = $7;
        $$ = c;
      }
  | CREATE temporary_option TABLE if_not_exists_option table_name '(' LIKE table_name ')'
      {
        auto* c = CreateTable($1, $2, $3, $4, $5, nullptr, nullptr, nullptr);
        c->LikeLeftParen = $6;
        c->LikeToken = $7;
        c->LikeTableName = $8;
        c->LikeRightParen = $9;
        $$ = c;
      }
  ;

if_not_exists_option
  : IF NOT EXISTS
      { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3; }
  | %empty { $$ = nullptr; }
  ;

create_table_select_option
  : select_statement { $$ = Holder(); $$->NodeSlot1 = $1; }
  | REPLACE select_statement { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
  | IGNORE select_statement { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
  | REPLACE AS select_statement
      { $$ = Holder(); $$->NodeSlot1 = $3; Keep($$, $1); Keep($$, $2); }
  | IGNORE AS select_statement
      { $$ = Holder(); $$->NodeSlot1 = $3; Keep($$, $1); Keep($$, $2); }
  | AS select_statement { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
  | %empty { $$ = nullptr; }
  ;

table_option_list_option
  : table_option_list { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

table_option_list
  : table_option { $$ = MakeList($1, true); }
  | table_option_list table_option { $$ = AppendToList($1, $2, true); }
  | table_option_list ',' table_option { $$ = Append($1, $3, $2); }
  ;

table_option
  : ENGINE equals_option object_name { $$ = TableOption($1, $2, $3); }
  | TYPE equals_option object_name { $$ = TableOption($1, $2, $3); }
  | AUTO_INCREMENT equals_option integer_literal { $$ = TableOption($1, $2, $3); }
  | AVG_ROW_LENGTH equals_option integer_literal { $$ = TableOption($1, $2, $3); }
  | COMMENT equals_option string_literal { $$ = TableOption($1, $2, $3); }
  | CHECKSUM equals_option integer_literal { $$ = TableOption($1, $2, $3); }
  | MAX_ROWS equals_option integer_literal { $$ = TableOption($1, $2, $3); }
  | MIN_ROWS equals_option integer_literal { $$ = TableOption($1, $2, $3); }
  | PACK_KEYS equals_option integer_literal { $$ = TableOption($1, $2, $3); }
  | PACK_KEYS equals_option DEFAULT { $$ = TableOption($1, $2, $3); }
  | PASSWORD equals_option string_literal { $$ = TableOption($1, $2, $3); }
  | DELAY_KEY_WRITE equals_option integer_literal { $$ = TableOption($1, $2, $3); }
  | ROW_FORMAT equals_option row_format_value { $$ = TableOption($1, $2, $3); }
  | RAID_TYPE equals_option raid_type_value { $$ = TableOption($1, $2, $3); }
  | RAID_CHUNKS equals_option integer_literal { $$ = TableOption($1, $2, $3); }
  | RAID_CHUNKSIZE equals_option integer_literal { $$ = TableOption($1, $2, $3); }
  | UNION equals_option '(' single_name_list ')'
      {
        $$ = Holder();
        $$->Items = $4;
        Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $5);
      }
  | character_set_option { $$ = $1; }
  ;

character_set_option
  : default_keyword_option CHARACTER SET equals_option character_set_name
      {
        $$ = Holder();
        Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); Keep($$, $5);
      }
  | default_keyword_option CHARSET equals_option character_set_name
      { $$ = Holder(); Keep($$, $1); Keep($$, $2); Keep($$, $3); Keep($$, $4); }
  ;

default_keyword_option
  : DEFAULT { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

character_set_name
  : object_name { $$ = $1; }
  | DEFAULT { $$ = $1; }
  ;

equals_option
  : '=' { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

row_format_value
  : DEFAULT { $$ = $1; }
  | FIXED { $$ = $1; }
  | DYNAMIC { $$ = $1; }
  ;

raid_type_value
  : integer_literal { $$ = $1; }
  ;

temporary_option
  : TEMPORARY { $$ = Temporary(1, $1, nullptr); }
  | TEMP { $$ = Temporary(2, $1, nullptr); }
  | LOCAL TEMPORARY { $$ = Temporary(3, $1, $2); }
  | LOCAL TEMP { $$ = Temporary(4, $1, $2); }
  | GLOBAL TEMPORARY { $$ = Temporary(5, $1, $2); }
  | GLOBAL TEMP { $$ = Temporary(6, $1, $2); }
  | %empty { $$ = Temporary(0, nullptr, nullptr); }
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
  : UNIQUE { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
  | BITMAP { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; $$->TokenSlot1 = nullptr; }
  ;

index_column_list
  : index_column_items { $$ = $1; }
  ;

index_column_items
  : index_column_items ',' index_column { $$ = Append($1, $3, $2); }
  | index_column { $$ = MakeList($1, true); }
  ;

index_column
  : simple_expr { $$ = Holder(); $$->IntSlot1 = 0; $$->NodeSlot1 = $1; $$->TokenSlot1 = nullptr; }
  | simple_expr ASC { $$ = Holder(); $$->IntSlot1 = 1; $$->NodeSlot1 = $1; $$->TokenSlot1 = $2; }
  | simple_expr DESC { $$ = Holder(); $$->IntSlot1 = 2; $$->NodeSlot1 = $1; $$->TokenSlot1 = $2; }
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
  : FORCE { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
  | NOFORCE { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
  | %empty { $$ = Holder(); $$->IntSlot1 = 0; $$->TokenSlot1 = nullptr; }
  ;

drop_table_stmt
  : DROP temporary_option TABLE if_exists_option single_name_list drop_behaviour
      {
        auto* d = CreateNode<qs::TLz_DropTableStmt>();
        d->TableKind = static_cast<uint8_t>($2->IntSlot1);
        d->TemporaryNode = $2;
        d->IfExists = $4;
        d->TableNames = $5;
        d->DropBehaviourToken = $6;
        Keep(d, $1); Keep(d, $3);
        $$ = d;
      }
  ;

if_exists_option
  : IF EXISTS { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = nullptr; }
  ;

drop_behaviour
  : RESTRICT { $$ = $1; }
  | CASCADE { $$ = $1; }
  | %empty { $$ = nullptr; }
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

/* COMMIT and ROLLBACK are recognised for their syntax only: the value of their last symbol,
   a token's, has no node, so the root stays nil. */
commit_stmt
  : COMMIT {}
  | COMMIT WORK {}
  ;

rollback_stmt
  : ROLLBACK work_option {}
  | ROLLBACK work_option TO single_name {}
  | ROLLBACK work_option TO SAVEPOINT single_name {}
  | ROLLBACK work_option FORCE string_literal {}
  ;

work_option
  : WORK { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

alter_table_stmt
  : ALTER ignore_option TABLE table_name alter_table_action_list
      {
        auto* a = CreateNode<qs::TLz_alterTableStmt>();
        a->AlterToken = $1;
        a->IgnoreToken = $2;
        a->TableToken = $3;
        a->TableName = $4;
        a->OptionList = $5;
        $$ = a;
      }
  ;

ignore_option
  : IGNORE { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

alter_table_action_list
  : alter_table_action { $$ = MakeList($1, true); }
  | alter_table_action_list ',' alter_table_action { $$ = Append($1, $3, $2); }
  ;

alter_table_action
  : ADD column_keyword_option column_def column_position_option
      {
        auto* o = AlterOption(0, $1);
        o->ColumnToken = $2;
        o->ColumnDef = static_cast<qs::TLzColumnDef*>($3);
        o->PositionPart = $4;
        $$ = o;
      }
  | ADD column_keyword_option '(' table_element_list ')'
      {
        auto* o = AlterOption(1, $1);
        o->ColumnToken = $2;
        o->TableElements = $4;
        o->LParenToken = $3;
        o->RParenToken = $5;
        $$ = o;
      }
  | ADD INDEX opt_index_name '(' column_name_list ')'
      {
        auto* o = AlterOption(3, $1);
        o->IndexName = $3;
        o->ColumnList = $5;
        o->IndexToken = $2;
        o->LParenToken = $4;
        o->RParenToken = $6;
        $$ = o;
      }
  | ADD constraint_name_option PRIMARY KEY '(' column_name_list ')'
      {
        auto* o = AlterOption(4, $1);
        o->ConstraintNamePart = $2;
        o->ColumnList = $6;
        o->PrimaryToken = $3;
        o->KeyToken = $4;
        o->LParenToken = $5;
        o->RParenToken = $7;
        $$ = o;
      }
  | ADD constraint_name_option UNIQUE opt_index_name '(' column_name_list ')'
      {
        auto* o = AlterOption(5, $1);
        o->ConstraintNamePart = $2;
        o->IndexName = $4;
        o->ColumnList = $6;
        o->UniqueToken = $3;
        o->LParenToken = $5;
        o->RParenToken = $7;
        $$ = o;
      }
  | ADD constraint_name_option FOREIGN KEY '(' column_name_list ')'
      { $$ = ForeignKeyOption($1, $2, $3, $4, $5, $6, $7); }
  | ADD constraint_name_option FOREIGN KEY '(' column_name_list ')' REFERENCES table_name
    opt_column_name_list match_option referential_actions
      {
        auto* o = ForeignKeyOption($1, $2, $3, $4, $5, $6, $7);
        o->RefClause = RefClause($8, $9, $10, $11, $12);
        $$ = o;
      }
  ;

constraint_name_option
  : CONSTRAINT opt_index_name { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = nullptr; }
  ;

column_keyword_option
  : COLUMN { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

column_position_option
  : FIRST { $$ = Holder(); Keep($$, $1); }
  | AFTER object_name { $$ = Holder(); Keep($$, $1); Keep($$, $2); }
  | %empty { $$ = nullptr; }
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
  : object_name data_type column_constraint_list { $$ = ColumnDef($1, $2, $3); }
  | object_name data_type { $$ = ColumnDef($1, $2, nullptr); }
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
  | AUTO_INCREMENT
      {
        auto* c = Constraint(0, qs::ctAutoIncrement);
        c->AutoIncrementToken = $1;
        $$ = c;
      }
  ;

column_deferrable
  : DEFERRABLE { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
  | NOT DEFERRABLE { auto* h = Holder(); h->TokenSlot1 = $1; h->TokenSlot2 = $2; $$ = h; }
  ;

table_constraint
  : CONSTRAINT single_name table_constraint_body { $$ = NameConstraint($3, $1, $2); }
  | table_constraint_body { $$ = $1; }
  ;

table_constraint_body
  : CHECK '(' expr ')' { $$ = Check(1, $1, $2, $3, $4); }
  | UNIQUE '(' column_name_list ')'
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
  | FOREIGN KEY opt_index_name '(' column_name_list ')'
      {
        auto* c = ForeignKey($1, $2, $3, $4, $5, $6);
        c->SetRefClause(nullptr);
        $$ = c;
      }
  | FOREIGN KEY opt_index_name '(' column_name_list ')' REFERENCES table_name
    opt_column_name_list match_option referential_actions constraint_deferral
      {
        auto* c = ForeignKey($1, $2, $3, $4, $5, $6);
        c->SetRefClause(RefClause($7, $8, $9, $10, $11));
        c->DeferralNode = static_cast<qs::TLz_DummyNode*>($12);
        $$ = c;
      }
  | KEY opt_index_name '(' column_name_list ')'
      {
        auto* c = Constraint(1, qs::ctKey);
        c->Columns = $4;
        c->KeyName = $2;
        c->KeyToken = $1;
        c->LParenToken = $3;
        c->RParenToken = $5;
        $$ = c;
      }
  | INDEX opt_index_name '(' column_name_list ')'
      {
        auto* c = Constraint(1, qs::ctIndex);
        c->Columns = $4;
        c->IndexName = $2;
        c->IndexToken = $1;
        c->LParenToken = $3;
        c->RParenToken = $5;
        $$ = c;
      }
  ;

match_option
  : MATCH FULL { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
  | MATCH PARTIAL { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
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
  : NO ACTION { $$ = Holder(); $$->IntSlot1 = 0; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
  | RESTRICT { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
  | CASCADE { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
  | SET NULL { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
  | SET DEFAULT { $$ = Holder(); $$->IntSlot1 = 4; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
  ;

constraint_deferral
  : deferrable_option { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

/* Kept so that the clause prints as written. */
deferrable_option
  : NOT DEFERRABLE { auto* h = Holder(); h->TokenSlot1 = $1; h->TokenSlot2 = $2; $$ = h; }
  | DEFERRABLE { auto* h = Holder(); h->TokenSlot1 = $1; $$ = h; }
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
  ;

scalar_type
  : named_type { $$ = $1; }
  | numeric_type { $$ = $1; }
  | character_type { $$ = $1; }
  | datetime_type { $$ = $1; }
  | lob_type { $$ = $1; }
  | ENUM '(' expr_list ')'
      {
        auto* t = Type(84, $1);
        t->LParenToken = $2;
        t->Values = $3;
        t->RParenToken = $4;
        $$ = t;
      }
  ;

named_type
  : plain_name { $$ = Type(2, $1); }
  ;

decimal_type_name
  : FLOAT { $$ = Holder(); $$->IntSlot1 = 46; $$->TokenSlot1 = $1; }
  | DOUBLE { $$ = Holder(); $$->IntSlot1 = 53; $$->TokenSlot1 = $1; }
  | DECIMAL { $$ = Holder(); $$->IntSlot1 = 8; $$->TokenSlot1 = $1; }
  | NUMERIC { $$ = Holder(); $$->IntSlot1 = 10; $$->TokenSlot1 = $1; }
  | REAL { $$ = Holder(); $$->IntSlot1 = 41; $$->TokenSlot1 = $1; }
  ;

integer_type_name
  : TINYINT { $$ = Holder(); $$->IntSlot1 = 42; $$->TokenSlot1 = $1; }
  | SMALLINT { $$ = Holder(); $$->IntSlot1 = 40; $$->TokenSlot1 = $1; }
  | MEDIUMINT { $$ = Holder(); $$->IntSlot1 = 43; $$->TokenSlot1 = $1; }
  | INT { $$ = Holder(); $$->IntSlot1 = 39; $$->TokenSlot1 = $1; }
  | INTEGER { $$ = Holder(); $$->IntSlot1 = 13; $$->TokenSlot1 = $1; }
  | BIGINT { $$ = Holder(); $$->IntSlot1 = 44; $$->TokenSlot1 = $1; }
  ;

numeric_type
  : decimal_type_name number_precision unsigned_option zerofill_option
      { $$ = NumericType($1, $2, $3, $4); }
  | integer_type_name integer_display_width unsigned_option zerofill_option
      { $$ = NumericType($1, $2, $3, $4); }
  ;

number_precision
  : '(' integer_literal ',' integer_literal ')'
      {
        $$ = Holder();
        $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3;
        $$->TokenSlot4 = $4; $$->TokenSlot5 = $5;
      }
  | '(' integer_literal ')'
      { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3; }
  | %empty { $$ = nullptr; }
  ;

integer_display_width
  : '(' integer_literal ')'
      { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3; }
  | %empty { $$ = nullptr; }
  ;

unsigned_option
  : UNSIGNED { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

zerofill_option
  : ZEROFILL { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

character_type
  : CHAR '(' integer_literal ')' charset_keyword_option
      { $$ = CharType(46, $1, $2, $3, $4, $5); }
  | VARCHAR '(' integer_literal ')' charset_keyword_option
      { $$ = CharType(47, $1, $2, $3, $4, $5); }
  | CHAR charset_keyword_option { $$ = CharType(46, $1, nullptr, nullptr, nullptr, $2); }
  ;

charset_keyword_option
  : ASCII { $$ = $1; }
  | UNICODE { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

datetime_type
  : TIMESTAMP { $$ = Type(57, $1); }
  | DATE { $$ = Type(56, $1); }
  | TIME { $$ = Type(61, $1); }
  | DATETIME { $$ = Type(62, $1); }
  ;

lob_type
  : BLOB { $$ = Type(69, $1); }
  | TINYBLOB { $$ = Type(74, $1); }
  | MEDIUMBLOB { $$ = Type(75, $1); }
  | LONGBLOB { $$ = Type(76, $1); }
  | TINYTEXT { $$ = Type(77, $1); }
  | TEXT { $$ = Type(78, $1); }
  | MEDIUMTEXT { $$ = Type(81, $1); }
  | LONGTEXT { $$ = Type(82, $1); }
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
  ;

name_part_list
  : object_name { $$ = MakeList($1, true); }
  | name_part_list '.' object_name { $$ = Append($1, $3, $2); }
  | name_part_list '.' '*' { $$ = Append($1, $3, $2); }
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
  | function_name '(' ')' { $$ = Call($1, $2, nullptr, $3); }
  | function_name '(' expr_list ')' { $$ = Call($1, $2, $3, $4); }
  | function_name '(' ALL expr_list ')'
      { auto* f = Call($1, $2, $4, $5); f->AllArg = 1; f->QuantifierToken = $3; $$ = f; }
  | function_name '(' DISTINCT expr_list ')'
      { auto* f = Call($1, $2, $4, $5); f->DistinctArg = 1; f->QuantifierToken = $3; $$ = f; }
  | function_name '(' '*' ')'
      { auto* f = Call($1, $2, nullptr, $4); f->StarArg = 1; f->QuantifierToken = $3; $$ = f; }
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

opt_index_name
  : object_name { $$ = $1; }
  | %empty { $$ = nullptr; }
  ;

single_name
  : object_name { $$ = $1; }
  ;

single_name_list
  : single_name { $$ = MakeList($1, true); }
  | single_name_list ',' single_name { $$ = Append($1, $3, $2); }
  ;

constant
  : integer_literal { $$ = Const(55, $1); }
  | float_literal { $$ = Const(48, $1); }
  | string_literal { $$ = Const(174, $1); }
  | NULL { $$ = Const(64, $1); }
  ;

integer_literal : tkInteger { $$ = $1; } ;
string_literal : tkString { $$ = $1; } ;
float_literal : tkFloat { $$ = $1; } ;

object_name
  : tkIdentifier { $$ = $1; }
  | unreserved_keyword { $$ = $1; }
  | type_name_keyword { $$ = $1; }
  ;

plain_name
  : tkIdentifier { $$ = $1; }
  | unreserved_keyword { $$ = $1; }
  ;

alias_name
  : tkIdentifier { $$ = $1; }
  | unreserved_keyword { $$ = $1; }
  | type_name_keyword { $$ = $1; }
  | function_name_keyword { $$ = $1; }
  | alias_name_keyword { $$ = $1; }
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
  | DECODE { $1->TokenType = ttDecodeKeyword; $$ = $1; }
  | DEFERRED { $$ = $1; }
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
  | BLOCK { $$ = $1; }
  | YEAR { $$ = $1; }
  | DAY { $$ = $1; }
  | SIZE { $$ = $1; }
  | THEN { $$ = $1; }
  | START { $$ = $1; }
  | PUBLIC { $$ = $1; }
  | TYPE { $$ = $1; }
  | LAST { $$ = $1; }
  | CAST { $$ = $1; }
  | RAW { $$ = $1; }
  | LOOP { $$ = $1; }
  | IGNORE { $$ = $1; }
  | ENGINE { $$ = $1; }
  | AVG_ROW_LENGTH { $$ = $1; }
  | CHECKSUM { $$ = $1; }
  | MAX_ROWS { $$ = $1; }
  | MIN_ROWS { $$ = $1; }
  | PACK_KEYS { $$ = $1; }
  | DELAY_KEY_WRITE { $$ = $1; }
  | ROW_FORMAT { $$ = $1; }
  | RAID_TYPE { $$ = $1; }
  | RAID_CHUNKS { $$ = $1; }
  | RAID_CHUNKSIZE { $$ = $1; }
  | CHARSET { $$ = $1; }
  | UNSIGNED { $$ = $1; }
  | ZEROFILL { $$ = $1; }
  | ASCII { $$ = $1; }
  | UNICODE { $$ = $1; }
  | DYNAMIC { $$ = $1; }
  | FIXED { $$ = $1; }
  | ENUM { $$ = $1; }
  | TEMP { $$ = $1; }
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
  | DATE { $$ = $1; }
  | TINYINT { $$ = $1; }
  | BIGINT { $$ = $1; }
  | MEDIUMINT { $$ = $1; }
  | TINYBLOB { $$ = $1; }
  | MEDIUMBLOB { $$ = $1; }
  | LONGBLOB { $$ = $1; }
  | TINYTEXT { $$ = $1; }
  | TEXT { $$ = $1; }
  | MEDIUMTEXT { $$ = $1; }
  | LONGTEXT { $$ = $1; }
  | DATETIME { $$ = $1; }
  | INT { $$ = $1; }
  | DOUBLE { $$ = $1; }
  ;

function_name_keyword
  : BETWEEN { $$ = $1; }
  | FULL { $$ = $1; }
  | IS { $$ = $1; }
  | LIKE { $$ = $1; }
  | JOIN { $$ = $1; }
  | RIGHT { $$ = $1; }
  | LEFT { $$ = $1; }
  | IF { $$ = $1; }
  ;

alias_name_keyword
  : AS { $$ = $1; }
  | CASCADE { $$ = $1; }
  | CURSOR { $$ = $1; }
  | GLOBAL { $$ = $1; }
  | INNER { $$ = $1; }
  | LOCAL { $$ = $1; }
  | TEMPORARY { $$ = $1; }
  | ARRAY { $$ = $1; }
  | BEGIN { $$ = $1; }
  | BFILE { $$ = $1; }
  | BITMAP { $$ = $1; }
  | BLOB { $$ = $1; }
  | BODY { $$ = $1; }
  | CLOB { $$ = $1; }
  | COMMITTED { $$ = $1; }
  | CONSTRAINT { $$ = $1; }
  | END { $$ = $1; }
  | LOB { $$ = $1; }
  | NCLOB { $$ = $1; }
  | NESTED { $$ = $1; }
  | NOCACHE { $$ = $1; }
  | NOCYCLE { $$ = $1; }
  | NOFORCE { $$ = $1; }
  | NOMAXVALUE { $$ = $1; }
  | NOMINVALUE { $$ = $1; }
  | NOORDER { $$ = $1; }
  | NVARCHAR2 { $$ = $1; }
  | ONLY { $$ = $1; }
  | OPEN { $$ = $1; }
  | FUNCTION { $$ = $1; }
  | PERCENT { $$ = $1; }
  | POSITIVE { $$ = $1; }
  | POSITIVEN { $$ = $1; }
  | PRIMARY { $$ = $1; }
  | PURGE { $$ = $1; }
  | RETURN { $$ = $1; }
  | REVERSE { $$ = $1; }
  | SOME { $$ = $1; }
  | SORT { $$ = $1; }
  | USING { $$ = $1; }
  | VARRAY { $$ = $1; }
  | WHEN { $$ = $1; }
  | WHILE { $$ = $1; }
  | MAP { $$ = $1; }
  | PRIOR { $$ = $1; }
  | EXISTS { $$ = $1; }
  | TOP { $$ = $1; }
  | VALUES { $$ = $1; }
  ;
%%
