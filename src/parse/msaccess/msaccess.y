/* The MS Access grammar: one statement or several separated by ';'; the parser's root is
   the first statement. Sections follow the statement kinds; each opens with the syntax it
   covers. Only productions that MS Access input can reach are here: forms that need a word
   the MS Access lexer delivers as a plain name (CASE, EXTRACT, TRIM, CAST, FOR UPDATE,
   INTERSECT, MINUS, FULL, USING, CHECK, DEFAULT, MATCH, CASCADE, ESCAPE, AT TIME ZONE ...)
   could never be reduced and are left out, so those words stay names. */

%code top {
#include <string>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_constraints.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"
#include "parse/msaccess/lzparsemsaccess.h"
#include "statementstructure/lzexpression.h"
#include "statementstructure/sqlstatement_clauses.h"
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
inline qs::TLz_SelectStmt* Sel(qs::TLz_Node* Node) {
  return static_cast<qs::TLz_SelectStmt*>(Node);
}
// A comparison with ANY, SOME or ALL keeps the quantifier's code and keyword.
inline void Quantify(qs::TLz_Node* Expression, const qs::TLz_DummyNode* Quantifier) {
  auto* e = static_cast<qs::TLzCustomExpression*>(Expression);
  e->Quantifier = static_cast<uint8_t>(Quantifier->IntSlot1);
  e->QuantifierToken = Quantifier->TokenSlot1;
}
}  // namespace
}

%define api.parser.class {TLzParserMsaccessSql}
%define api.value.type {accessYYSType}
%define lr.default-reduction consistent

/* Keywords: the codes of the MS Access lexer's keyword list
   (src/lexer/msaccess/lzlexmsaccess_keywords.def); the build checks that they agree. */
%token <Token> ADD 275 ALL 276 ALPHANUMBERIC 277 ALTER 278 AND 279 ANY 280 AS 281 ASC 282
%token <Token> BETWEEN 285 BIT 287 BOOLEAN 288 BY 286 CHAR 289 CHARACTER 290 COLUMN 293
%token <Token> CONSTRAINT 292 COUNT 291 COUNTER 294 CREATE 295 CURRENCY 296 DATABASE 297
%token <Token> DATE 298 DELETE 299 DESC 300 DISALLOW 304 DISTINCT 301 DISTINCTROW 305
%token <Token> DOUBLE 302 DROP 303 EQV 307 EXISTS 306 FLOAT 308 FLOAT4 309 FLOAT8 310
%token <Token> FOREIGN 311 FROM 312 GENERAL 313 GROUP 314 GUID 315 HAVING 316 IEEEDOUBLE 317
%token <Token> IEEESINGLE 318 IGNORE 320 IMP 321 IN 319 INDEX 327 INNER 328 INSERT 329
%token <Token> INT 322 INTEGER 323 INTEGER1 324 INTEGER2 325 INTEGER4 326 INTO 330 IS 331
%token <Token> JOIN 332 KEY 333 LEFT 334 LEVEL 335 LIKE 336 LOGICAL 337 LOGICAL1 338
%token <Token> LONG 339 LONGBINARY 340 LONGTEXT 341 MAX 342 MEMO 343 MIN 344 MOD 345
%token <Token> MONEY 346 NOT 347 NULL 348 NUMBER 349 NUMERIC 350 OLEOBJECT 352 ON 351
%token <Token> OPTION 353 OR 354 ORDER 355 OUTER 356 OWNERACCESS 357 PARAMETERS 358
%token <Token> PERCENT 359 PIVOT 360 PRIMARY 361 PROCEDURE 362 REAL 363 REFERENCES 364
%token <Token> RIGHT 365 SELECT 366 SET 367 SHORT 368 SINGLE 372 SMALLINT 373 SOME 374
%token <Token> STDEV 369 STDEVP 370 STRING 375 SUM 371 TABLE 376 TABLED 377 TEXT 378
%token <Token> TIME 379 TIMESTAMP 380 TOP 382 TRANSFORM 381 UNION 383 UNIQUE 384 UPDATE 385
%token <Token> VALUE 390 VALUES 386 VAR 387 VARBINARY 388 VARCHAR 392 VARP 389 WHERE 393
%token <Token> WITH 394 XOR 391 YESNO 395

/* Token classes shared by every lexer. A bind variable reaches the grammar as an
   identifier. */
%token <Token> tkFloat 261 tkString 262 tkInteger 263 tkIdentifier 264 tkOperator 265
%token <Token> tkRange 268 tkSqlVar 274
%token <Token> '%' '(' ')' '*' '+' ',' '-' '.' '/' ';' '<' '=' '>' '[' ']' '^'

/* Operator precedence, loosest first. VALUES after a table name starts the values of an
   INSERT rather than an alias; a table name alone is complete before JOIN, LEFT and RIGHT.
   The postfix tkOperator binds looser than every infix operator, so an operator followed
   by something that can start an operand is read as infix. ORDER shares the level of IS,
   so a postfix % or ^ is complete before ORDER BY while ORDER after || starts the right
   operand; NULL would share that level too, but no NULL can follow an expression here, so
   a % NULL always reads on and the level would decide nothing. */
%left UNION
%precedence VALUES
%precedence JOIN LEFT RIGHT
%left OR AND
%right NOT
%right '='
%nonassoc '<' '>'
%nonassoc LIKE
%precedence BETWEEN IN
%precedence POSTFIX
%left tkOperator
%precedence IS ORDER
%left '+' '-'
%left '*' '/' '%'
%left '^'
%precedence UMINUS

%type <Node> statement_list statement select_statement parenthesized_select select_with_options
%type <Node> select_operand select_body distinct_clause top_clause sort_item
%type <Node> opt_for_update_clause table_alias column_alias table_ref_name table_reference
%type <Node> from_item joined_table join_qualification table_name target_item
%type <Node> insert_stmt insert_source update_stmt set_clause delete_stmt row_comparison
%type <Node> expr restricted_expr primary_expr simple_expr
%type <Node> create_table_stmt create_index_stmt drop_table_stmt drop_index_stmt
%type <Node> index_column_list index_column_items index_column_call index_column
%type <Node> table_element column_def column_constraint column_constraint_body
%type <Node> table_constraint table_constraint_body
%type <Node> function_name in_list qualified_name function_call constant

%type <Dummy> into_clause order_by_clause group_by_clause having_clause from_clause
%type <Dummy> join_type opt_outer where_clause opt_column_name_list quantifier
%type <Dummy> temporary_option match_option referential_actions on_delete_action
%type <Dummy> on_update_action referential_action float_precision number_precision
%type <Dummy> character_type_name

%type <TypeName> data_type data_type_core scalar_type named_type numeric_type
%type <TypeName> character_type datetime_type long_data_type

%type <List> sort_item_list dotted_alias_name from_item_list target_list column_name_list
%type <List> set_clause_list row_expr_list value_expr_list table_element_list
%type <List> column_constraint_list array_suffixes expr_list in_expr_list name_part_list
%type <List> single_name_list

%type <Token> opt_all sort_direction any_operator operator_char index_kind single_name
%type <Token> index_column_name index_name integer_literal string_literal float_literal
%type <Token> object_name plain_name function_keyword_name alias_name
%type <Token> unreserved_keyword type_name_keyword function_name_keyword alias_name_keyword

/* Four choices are left to the shift: '(' after a table name (with or without alias)
   opens its parenthesised list rather than a query after the target of INSERT; in
   ((query)) the inner parentheses belong to the query; and in x IN (a) the parentheses
   make one parenthesised operand rather than a one-item list. */
%expect 4

%start statement_list

%%

/* ---------------------------------------------------------------------------------------
   Statements
     statement [; statement]...    The root is the first statement's node. */

statement_list
    : statement_list ';' statement  { $$ = $1; }  /* the root stays the first statement's */
    | statement                     { RootNode = $1; }
    ;

statement
    : select_statement
    | insert_stmt
    | update_stmt
    | delete_stmt
    | create_table_stmt
    | create_index_stmt
    | drop_table_stmt
    | drop_index_stmt
    | %empty            { $$ = nullptr; }
    ;

/* ---------------------------------------------------------------------------------------
   Queries
     SELECT [DISTINCT [ON (exprs)] | DISTINCTROW | ALL | UNIQUE] [TOP n [PERCENT]] items
       [INTO exprs] [FROM items] [WHERE cond] [GROUP BY exprs] [HAVING cond]
     query UNION [ALL] query     (query)     query ORDER BY items */

select_statement
    : select_with_options
    | parenthesized_select
    ;

parenthesized_select
    : '(' select_with_options ')'   { $$ = $2; WrapInParens(Sel($$), $1, $3); }
    | '(' parenthesized_select ')'  { $$ = $2; WrapInParens(Sel($$), $1, $3); }
    ;

select_with_options
    : select_body
    | select_operand order_by_clause opt_for_update_clause
        { auto* s = Sel($1); AttachSelectOptions(s, $2->Items, nullptr, nullptr, nullptr);
          CloseParensBeforeClauses(s); s->OrderByNode = $2; $$ = s; }
    ;

select_operand
    : select_body
    | parenthesized_select
    ;

select_body
    : SELECT distinct_clause top_clause target_list into_clause from_clause where_clause
      group_by_clause having_clause
        { auto* s = CreateNode<TLz_SelectStmt>(); s->SelectToken = $1;
          s->DistinctClause = As<TLz_SelectDistinct>($2); s->TopClause = As<TLzTopClause>($3);
          s->TargetList = $4; s->IntoList = $5->Items; s->IntoNode = $5;
          s->FromList = $6->Items; s->FromNode = $6; s->WhereCondition = $7->NodeSlot1;
          s->WhereNode = $7; s->GroupByList = $8->Items; s->GroupByOptions = $8;
          s->HavingCondition = $9->NodeSlot1; s->HavingNode = $9; Keep(s, $1); $$ = s; }
    | select_operand UNION opt_all select_operand
        { auto* s = MakeSetOperation($3 ? sotUnionAll : sotUnion, $2, $1, $4);
          s->SetOpAllToken = $3; $$ = s; }
    ;

into_clause
    : INTO expr_list  { $$ = Holder(); $$->Items = $2; Keep($$, $1); }
    | %empty          { $$ = Holder(); }
    ;

opt_all
    : ALL
    | %empty          { $$ = nullptr; }
    ;

distinct_clause
    : DISTINCT                        { $$ = Distinct(1, $1); }
    | DISTINCT ON '(' expr_list ')'
        { auto* d = Distinct(2, $1); d->Exprs = $4; Keep(d, $2); Keep(d, $3); Keep(d, $5); $$ = d; }
    | ALL                             { $$ = Distinct(3, $1); }
    | UNIQUE                          { $$ = Distinct(4, $1); }
    | DISTINCTROW                     { $$ = Distinct(5, $1); }
    | %empty                          { $$ = Distinct(0, nullptr); }
    ;

top_clause
    : TOP integer_literal
        { auto* t = CreateNode<TLzTopClause>(); t->NumberToken = $2; t->SetPercent(false);
          t->SetWithties(false); Keep(t, $1); $$ = t; }
    | TOP integer_literal PERCENT
        { auto* t = CreateNode<TLzTopClause>(); t->NumberToken = $2; t->SetPercent(true);
          t->SetWithties(false); Keep(t, $1); Keep(t, $3); $$ = t; }
    | %empty          { $$ = nullptr; }
    ;

order_by_clause
    : ORDER BY sort_item_list  { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
    ;

sort_item_list
    : sort_item                     { $$ = MakeList($1, true); }
    | sort_item_list ',' sort_item  { $$ = Append($1, $3, $2); }
    ;

sort_item
    : expr sort_direction
        { auto* s = CreateNode<TLz_SortGroupBy>(); s->SortExpr = $1; s->DirectionToken = $2; $$ = s; }
    ;

sort_direction
    : ASC
    | DESC
    | %empty          { $$ = nullptr; }
    ;

group_by_clause
    : GROUP BY expr_list  { $$ = Holder(); $$->Items = $3; Keep($$, $1); Keep($$, $2); }
    | %empty              { $$ = Holder(); }
    ;

having_clause
    : HAVING expr     { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
    | %empty          { $$ = Holder(); }
    ;

opt_for_update_clause
    : %empty          { $$ = nullptr; }
    ;

/* Aliases: a table alias without AS is an object name; a column alias may be any alias
   name. A one-word alias without AS, and a quoted column alias, is marked as an alias. */

table_alias
    : AS string_literal       { $$ = Alias($1, $2, nullptr, false); }
    | AS dotted_alias_name    { $$ = Alias($1, nullptr, $2, false); }
    | object_name             { $$ = Alias(nullptr, $1, nullptr, true); }
    | string_literal          { $$ = Alias(nullptr, $1, nullptr, true); }
    ;

column_alias
    : AS string_literal       { $$ = Alias($1, $2, nullptr, true); }
    | string_literal          { $$ = Alias(nullptr, $1, nullptr, true); }
    | AS dotted_alias_name    { $$ = Alias($1, nullptr, $2, false); }
    | dotted_alias_name       { $$ = Alias(nullptr, nullptr, $1, false); }
    ;

dotted_alias_name
    : alias_name                        { $$ = MakeList($1, true); }
    | dotted_alias_name '.' alias_name  { $$ = Append($1, $3, $2); }
    ;

/* FROM items
     table [alias] [(exprs)] | table (exprs) [alias] | table WITH (hints)
     (query) [alias] | item [LEFT | RIGHT [OUTER] | INNER] JOIN item ON cond
     (join) [alias] */

from_clause
    : FROM from_item_list  { $$ = Holder(); $$->Items = $2; Keep($$, $1); }
    | %empty               { $$ = Holder(); }
    ;

from_item_list
    : from_item_list ',' from_item  { $$ = Append($1, $3, $2); }
    | from_item                     { $$ = MakeList($1, true); }
    ;

table_ref_name
    : table_name
    ;

table_reference
    : table_ref_name %prec JOIN
        { auto* t = CreateNode<TLz_TableRef>(); t->TableItem = $1; $$ = t; }
    | table_ref_name '(' expr_list ')' %prec JOIN
        { auto* t = CreateNode<TLz_TableRef>(); t->TableItem = $1; SetParenList(t, $3, $2, $4); $$ = t; }
    | table_ref_name '(' expr_list ')' table_alias
        { auto* t = CreateNode<TLz_TableRef>(); t->TableItem = $1;
          t->AliasClause = As<TLz_AliasClause>($5); SetParenList(t, $3, $2, $4); $$ = t; }
    | table_ref_name WITH '(' expr_list ')'
        { auto* t = CreateNode<TLz_TableRef>(); t->TableItem = $1; t->Hints = $4;
          t->HintsFlag = 1; Keep(t, $3); Keep(t, $5); Keep(t, $2); $$ = t; }
    | table_ref_name table_alias
        { auto* t = CreateNode<TLz_TableRef>(); t->TableItem = $1;
          t->AliasClause = As<TLz_AliasClause>($2); $$ = t; }
    | table_ref_name table_alias '(' expr_list ')'
        { auto* t = CreateNode<TLz_TableRef>(); t->TableItem = $1;
          t->AliasClause = As<TLz_AliasClause>($2); SetParenList(t, $4, $3, $5); $$ = t; }
    ;

from_item
    : table_reference
    | parenthesized_select
        { auto* t = CreateNode<TLz_TableRef>(); t->TableItem = $1; $$ = t; }
    | parenthesized_select table_alias
        { auto* t = CreateNode<TLz_TableRef>(); t->TableItem = $1;
          t->AliasClause = As<TLz_AliasClause>($2); $$ = t; }
    | joined_table
    | '(' joined_table ')' table_alias
        { auto* j = Join(jetNested, $2, nullptr, nullptr, nullptr);
          j->AliasClause = As<TLz_AliasClause>($4); Keep(j, $1); Keep(j, $3); $$ = j; }
    ;

joined_table
    : '(' joined_table ')'
        { auto* j = Join(jetNested, $2, nullptr, nullptr, nullptr); Keep(j, $1); Keep(j, $3); $$ = j; }
    | from_item JOIN from_item join_qualification
        { auto* j = Join(jetJoin, $1, $3, $4, nullptr); Keep(j, $2); $$ = j; }
    | from_item join_type JOIN from_item join_qualification
        { auto* j = Join($2->IntSlot1, $1, $4, $5, $2); Keep(j, $3); $$ = j; }
    ;

join_type
    : LEFT opt_outer
        { $$ = Holder(); $$->IntSlot1 = $2->IntSlot1 + jetLeft; $$->TokenSlot1 = $1;
          $$->TokenSlot2 = $2->TokenSlot1; }
    | RIGHT opt_outer
        { $$ = Holder(); $$->IntSlot1 = $2->IntSlot1 + jetRight; $$->TokenSlot1 = $1;
          $$->TokenSlot2 = $2->TokenSlot1; }
    | INNER           { $$ = Holder(); $$->IntSlot1 = jetInner; $$->TokenSlot1 = $1; }
    ;

opt_outer
    : OUTER           { $$ = Holder(); $$->IntSlot1 = jetOuter; $$->TokenSlot1 = $1; }
    | %empty          { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

join_qualification
    : ON expr
        { auto* q = CreateNode<TLz_joinqual>(); q->OnCondition = $2; q->QualKind = 2; Keep(q, $1); $$ = q; }
    ;

table_name
    : qualified_name
    | object_name     { $$ = NameOf($1); }
    | ORDER           { $$ = NameOf($1); }
    ;

where_clause
    : WHERE expr      { $$ = Holder(); $$->NodeSlot1 = $2; Keep($$, $1); }
    | %empty          { $$ = Holder(); }
    ;

target_list
    : target_list ',' target_item  { $$ = Append($1, $3, $2); }
    | target_item                  { $$ = MakeList($1, true); }
    ;

target_item
    : simple_expr column_alias
        { auto* r = CreateNode<TLz_ResTarget>(); r->AliasClause = As<TLz_AliasClause>($2);
          r->Expression = $1; r->AsWritten = 1; $$ = r; }
    | simple_expr
        { auto* r = CreateNode<TLz_ResTarget>(); r->Expression = $1; r->AsWritten = 0; $$ = r; }
    | '*'
        { auto* id = CreateNode<TLz_Ident>(); id->Token = $1; id->Tag = 0; Keep(id, $1);
          auto* r = CreateNode<TLz_ResTarget>();
          r->Expression = MakeExpression(Expr_Ident, nullptr, id, nullptr); $$ = r; }
    ;

/* ---------------------------------------------------------------------------------------
   INSERT, UPDATE, DELETE
     INSERT [INTO] table | (query) VALUES (values) | query
     UPDATE items SET col = expr, ... [FROM items] [WHERE cond]
     DELETE [FROM] table [FROM items] [WHERE cond] */

insert_stmt
    : INSERT INTO table_reference insert_source   { $$ = NewInsert($1, $2, $3, $4, false); }
    | INSERT table_reference insert_source        { $$ = NewInsert($1, nullptr, $2, $3, false); }
    | INSERT INTO parenthesized_select insert_source
        { $$ = NewInsert($1, $2, $3, $4, true); }
    | INSERT parenthesized_select insert_source
        { $$ = NewInsert($1, nullptr, $2, $3, true); }
    ;

insert_source
    : VALUES '(' target_list ')'
        { auto* r = CreateNode<TLzinsert_rest>(); r->ValuesList = $3; Keep(r, $1); Keep(r, $2);
          Keep(r, $4); $$ = r; }
    | select_statement
        { auto* r = CreateNode<TLzinsert_rest>(); r->SelectSource = Sel($1); $$ = r; }
    ;

column_name_list
    : column_name_list ',' table_name  { $$ = Append($1, $3, $2); }
    | table_name                       { $$ = MakeList($1, true); }
    ;

opt_column_name_list
    : '(' column_name_list ')'  { $$ = Holder(); $$->Items = $2; Keep($$, $1); Keep($$, $3); }
    | %empty                    { $$ = Holder(); }
    ;

update_stmt
    : UPDATE from_item_list SET set_clause_list from_clause where_clause
        { auto* u = CreateNode<TLz_UpdateStmt>(); u->TargetList = $2; u->SetList = $4;
          u->FromList = $5->Items; u->FromClause = $5; u->WhereCondition = $6->NodeSlot1;
          u->WhereClause = $6; u->ReservedNode = nullptr; Keep(u, $1); Keep(u, $3); $$ = u; }
    ;

set_clause_list
    : set_clause_list ',' set_clause  { $$ = Append($1, $3, $2); }
    | set_clause                      { $$ = MakeList($1, true); }
    ;

set_clause
    : table_name '=' expr
        { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); Keep($$, $2); }
    | tkSqlVar '=' expr
        { auto* id = CreateNode<TLz_Ident>(); id->Token = $1; id->Tag = 0; Keep(id, $1);
          $$ = MakeExpression(Expr_Comparison, $2, id, $3); }
    | '(' expr ')' any_operator parenthesized_select
        { $$ = MakeExpression(Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
    | '(' row_expr_list ')' any_operator parenthesized_select
        { $$ = MakeExpression(Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
    | '(' row_expr_list ')' any_operator '(' row_expr_list ')'
        { TLz_Node* p = ParenExpr($2, $1, $3);
          $$ = MakeExpression(Expr_AllOp, $4, p, ParenExpr($6, $5, $7)); }
    ;

delete_stmt
    : DELETE FROM table_reference from_clause where_clause
        { $$ = NewDelete($1, $2, $3, $4, $5); }
    | DELETE table_reference from_clause where_clause
        { $$ = NewDelete($1, nullptr, $2, $3, $4); }
    ;

/* ---------------------------------------------------------------------------------------
   Expressions, loosest operator first: OR and AND (one level), NOT, =, < >, LIKE,
   BETWEEN and IN, postfix tkOperator, tkOperator, IS, + -, * / %, ^, prefix + -.
   restricted_expr (bounds of BETWEEN) has no AND, OR, NOT, LIKE, IN, IS or BETWEEN;
   simple_expr (result columns, IN without parentheses) has only + - * / < > = and
   tkOperator. */

row_comparison
    : '(' row_expr_list ')' IN parenthesized_select
        { $$ = MakeExpression(Expr_In, $4, ParenExpr($2, $1, $3), $5); }
    | '(' row_expr_list ')' NOT IN parenthesized_select
        { $$ = MakeExpression(Expr_NotIn, $4, ParenExpr($2, $1, $3), $6); Keep($$, $4); Keep($$, $5); }
    | '(' row_expr_list ')' any_operator quantifier parenthesized_select
        { $$ = MakeExpression(Expr_AllOp, $4, ParenExpr($2, $1, $3), $6); Quantify($$, $5); }
    | '(' row_expr_list ')' any_operator parenthesized_select
        { $$ = MakeExpression(Expr_AllOp, $4, ParenExpr($2, $1, $3), $5); }
    | '(' row_expr_list ')' any_operator '(' row_expr_list ')'
        { TLz_Node* p = ParenExpr($2, $1, $3);
          $$ = MakeExpression(Expr_AllOp, $4, p, ParenExpr($6, $5, $7)); }
    | '(' row_expr_list ')' any_operator quantifier '(' row_expr_list ')'
        { TLz_Node* p = ParenExpr($2, $1, $3);
          $$ = MakeExpression(Expr_AllOp, $4, p, ParenExpr($7, $6, $8)); Quantify($$, $5); }
    ;

row_expr_list
    : value_expr_list ',' expr  { $$ = Append($1, $3, $2); }
    ;

value_expr_list
    : value_expr_list ',' expr  { $$ = Append($1, $3, $2); }
    | expr                      { $$ = MakeList($1, true); }
    ;

quantifier
    : ANY             { $$ = Holder(); $$->IntSlot1 = 1; $$->TokenSlot1 = $1; }
    | SOME            { $$ = Holder(); $$->IntSlot1 = 2; $$->TokenSlot1 = $1; }
    | ALL             { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; }
    ;

any_operator
    : tkOperator
    | operator_char
    ;

operator_char
    : '+' | '-' | '*' | '/' | '%' | '^' | '<' | '>' | '='
    ;

expr
    : primary_expr
    | '+' expr %prec UMINUS       { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | '-' expr %prec UMINUS       { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | '%' expr                    { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | '^' expr                    { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | expr '%'                    { $$ = MakeExpression(Expr_Arithmetic, $2, $1, nullptr); }
    | expr '^'                    { $$ = MakeExpression(Expr_Arithmetic, $2, $1, nullptr); }
    | expr '+' expr               { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | expr '-' expr               { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | expr '*' expr               { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | expr '/' expr               { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | expr '%' expr               { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | expr '^' expr               { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | expr '<' expr               { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | expr '>' expr               { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | expr '=' expr               { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | expr tkOperator expr        { $$ = MakeExpression(Expr_OP, $2, $1, $3); }
    | tkOperator expr             { $$ = MakeExpression(Expr_OP, $1, nullptr, $2); }
    | expr tkOperator %prec POSTFIX { $$ = MakeExpression(Expr_OP, $2, $1, nullptr); }
    | expr AND expr               { $$ = MakeExpression(Expr_AND, $2, $1, $3); }
    | expr OR expr                { $$ = MakeExpression(Expr_OR, $2, $1, $3); }
    | NOT expr                    { $$ = MakeExpression(Expr_NOT, $1, nullptr, $2); }
    | expr LIKE expr              { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | expr NOT LIKE expr %prec LIKE
        { $$ = MakeExpression(Expr_NotLike, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
    | expr IS NULL
        { $$ = MakeExpression(Expr_IsNull, nullptr, $1, nullptr); Keep($$, $2); Keep($$, $3); }
    | expr IS NOT NULL
        { $$ = MakeExpression(Expr_IsNotNull, nullptr, $1, nullptr); Keep($$, $2); Keep($$, $3);
          Keep($$, $4); }
    | expr BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
        { TLz_Node* b = MakeExpression(Expr_AND, $4, $3, $5);
          $$ = MakeExpression(Expr_Between, $2, $1, b); }
    | expr NOT BETWEEN restricted_expr AND restricted_expr %prec BETWEEN
        { TLz_Node* b = MakeExpression(Expr_AND, $5, $4, $6);
          $$ = MakeExpression(Expr_NotBetween, $2, $1, b); Keep($$, $2); Keep($$, $3); }
    | expr IN in_list             { $$ = MakeExpression(Expr_In, $2, $1, $3); }
    | expr NOT IN in_list %prec IN
        { $$ = MakeExpression(Expr_NotIn, $2, $1, $4); Keep($$, $2); Keep($$, $3); }
    | expr any_operator quantifier parenthesized_select
        { $$ = MakeExpression(Expr_AllOp, $2, $1, $4); Quantify($$, $3); }
    | expr any_operator quantifier '(' row_expr_list ')'
        { $$ = MakeExpression(Expr_AllOp, $2, $1, ParenExpr($5, $4, $6)); Quantify($$, $3); }
    | row_comparison
    ;

restricted_expr
    : primary_expr
    | '+' restricted_expr %prec UMINUS  { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | '-' restricted_expr %prec UMINUS  { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | '%' restricted_expr               { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | '^' restricted_expr               { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | restricted_expr '%'               { $$ = MakeExpression(Expr_Arithmetic, $2, $1, nullptr); }
    | restricted_expr '^'               { $$ = MakeExpression(Expr_Arithmetic, $2, $1, nullptr); }
    | restricted_expr '+' restricted_expr  { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | restricted_expr '-' restricted_expr  { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | restricted_expr '*' restricted_expr  { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | restricted_expr '/' restricted_expr  { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | restricted_expr '%' restricted_expr  { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | restricted_expr '^' restricted_expr  { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | restricted_expr '<' restricted_expr  { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | restricted_expr '>' restricted_expr  { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | restricted_expr '=' restricted_expr  { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | restricted_expr tkOperator restricted_expr  { $$ = MakeExpression(Expr_OP, $2, $1, $3); }
    | tkOperator restricted_expr        { $$ = MakeExpression(Expr_OP, $1, nullptr, $2); }
    | restricted_expr tkOperator %prec POSTFIX  { $$ = MakeExpression(Expr_OP, $2, $1, nullptr); }
    ;

primary_expr
    : function_name   { $$ = MakeExpression(Expr_Attr, nullptr, $1, nullptr); }
    | object_name '.' '*'
        { TLz_List* parts = MakeList($3, true); auto* a = NameOf($1); a->Parts = parts;
          a->FirstSeparator = $2; $$ = MakeExpression(Expr_Attr, nullptr, a, nullptr); }
    | constant        { $$ = MakeExpression(Expr_Const, nullptr, $1, nullptr); }
    | function_call   { $$ = MakeExpression(Expr_FuncCall, nullptr, $1, nullptr); }
    | '(' expr ')'    { $$ = ParenExpr($2, $1, $3); }
    | parenthesized_select  { $$ = MakeExpression(Expr_subquery, nullptr, $1, nullptr); }
    | EXISTS parenthesized_select
        { $$ = MakeExpression(Expr_Exists, $1, nullptr, $2); Keep($$, $1); }
    ;

simple_expr
    : primary_expr
    | '+' simple_expr %prec UMINUS   { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | '-' simple_expr %prec UMINUS   { $$ = MakeExpression(Expr_Arithmetic, $1, nullptr, $2); }
    | simple_expr '+' simple_expr    { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | simple_expr '-' simple_expr    { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | simple_expr '*' simple_expr    { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | simple_expr '/' simple_expr    { $$ = MakeExpression(Expr_Arithmetic, $2, $1, $3); }
    | simple_expr '<' simple_expr    { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | simple_expr '>' simple_expr    { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | simple_expr '=' simple_expr    { $$ = MakeExpression(Expr_Comparison, $2, $1, $3); }
    | simple_expr tkOperator simple_expr  { $$ = MakeExpression(Expr_OP, $2, $1, $3); }
    | tkOperator simple_expr         { $$ = MakeExpression(Expr_OP, $1, nullptr, $2); }
    ;

/* ---------------------------------------------------------------------------------------
   CREATE TABLE, CREATE INDEX, DROP TABLE, DROP INDEX
     CREATE TABLE name (elements) | name AS query | name (names) AS query
     CREATE [UNIQUE] INDEX name ON table (col [ASC | DESC], ... | name (names))
     DROP TABLE name     DROP INDEX name
   CREATE INDEX builds nothing; DROP TABLE and DROP INDEX leave the dropped name. */

create_table_stmt
    : CREATE temporary_option TABLE table_name '(' table_element_list ')'
        { auto* c = NewCreateTable($2, $4); c->ElementList = $6; Keep(c, $1); Keep(c, $3);
          Keep(c, $5); Keep(c, $7); $$ = c; }
    | CREATE temporary_option TABLE table_name AS select_statement
        { auto* c = NewCreateTable($2, $4); c->SelectSource = Sel($6); Keep(c, $1); Keep(c, $3);
          c->AsToken = $5; $$ = c; }
    | CREATE temporary_option TABLE table_name '(' single_name_list ')' AS select_statement
        { auto* c = NewCreateTable($2, $4); c->ColumnNameList = $6; c->SelectSource = Sel($9);
          Keep(c, $1); Keep(c, $3); Keep(c, $5); Keep(c, $7); c->AsToken = $8; $$ = c; }
    ;

temporary_option
    : %empty          { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

create_index_stmt
    : CREATE index_kind INDEX index_name ON table_name '(' index_column_list ')'  {}
    ;

index_kind
    : UNIQUE
    | %empty          { $$ = nullptr; }
    ;

index_column_list
    : index_column_items
    | index_column_call
    ;

index_column_items
    : index_column_items ',' index_column  {}
    | index_column                         {}
    ;

index_column_call
    : function_keyword_name '(' single_name_list ')'  {}
    ;

index_column
    : index_column_name       {}
    | index_column_name ASC   {}
    | index_column_name DESC  {}
    ;

drop_table_stmt
    : DROP TABLE table_name   {}
    ;

drop_index_stmt
    : DROP INDEX table_name   {}
    ;

/* ---------------------------------------------------------------------------------------
   Column definitions, constraints and data types
     name type [[CONSTRAINT name] NOT NULL | NULL | UNIQUE | PRIMARY KEY | REFERENCES ...]...
     [CONSTRAINT name] UNIQUE (cols) | PRIMARY KEY (cols) | FOREIGN KEY (cols) [REFERENCES ...]
     REFERENCES table [(cols)] [ON DELETE SET NULL] [ON UPDATE SET NULL] */

table_element_list
    : table_element_list ',' table_element  { $$ = Append($1, $3, $2); }
    | table_element                         { $$ = MakeList($1, true); }
    ;

table_element
    : column_def
    | table_constraint
    ;

column_def
    : object_name data_type column_constraint_list
        { auto* c = CreateNode<TLzColumnDef>(); c->ColumnName = $1; c->SetDataType($2);
          c->ConstraintItems = $3; Keep(c, $1); $$ = c; }
    | object_name data_type
        { auto* c = CreateNode<TLzColumnDef>(); c->ColumnName = $1; c->SetDataType($2);
          c->ConstraintItems = nullptr; Keep(c, $1); $$ = c; }
    ;

column_constraint_list
    : column_constraint_list column_constraint  { $$ = AppendToList($1, $2, true); }
    | column_constraint                         { $$ = MakeList($1, true); }
    ;

column_constraint
    : CONSTRAINT single_name column_constraint_body  { $$ = NameConstraint($1, $2, $3); }
    | column_constraint_body
    ;

column_constraint_body
    : NOT NULL
        { auto* c = NewConstraint(ctNotNull, 0); c->NotToken = $1; c->NullToken = $2; $$ = c; }
    | NULL
        { auto* c = NewConstraint(ctNull, 0); c->NullToken = $1; $$ = c; }
    | UNIQUE
        { auto* c = NewConstraint(ctUnique, 0); c->UniqueToken = $1; $$ = c; }
    | PRIMARY KEY
        { auto* c = NewConstraint(ctPrimaryKey, 0); c->PrimaryToken = $1; c->KeyToken = $2; $$ = c; }
    | REFERENCES table_name opt_column_name_list match_option referential_actions
        { auto* c = NewConstraint(ctReferences, 0); References(c, $1, $2, $3, $4, $5); $$ = c; }
    ;

table_constraint
    : CONSTRAINT single_name table_constraint_body  { $$ = NameConstraint($1, $2, $3); }
    | table_constraint_body
    ;

table_constraint_body
    : UNIQUE '(' column_name_list ')'
        { auto* c = NewConstraint(ctUnique, 1); c->Columns = $3; c->UniqueToken = $1;
          c->LParenToken = $2; c->RParenToken = $4; $$ = c; }
    | PRIMARY KEY '(' column_name_list ')'
        { auto* c = NewConstraint(ctPrimaryKey, 1); c->Columns = $4; c->PrimaryToken = $1;
          c->KeyToken = $2; c->LParenToken = $3; c->RParenToken = $5; $$ = c; }
    | FOREIGN KEY '(' column_name_list ')'
        { $$ = ForeignKey($1, $2, $3, $4, $5); }
    | FOREIGN KEY '(' column_name_list ')' REFERENCES table_name opt_column_name_list
      match_option referential_actions
        { auto* c = ForeignKey($1, $2, $3, $4, $5); References(c, $6, $7, $8, $9, $10); $$ = c; }
    ;

match_option
    : %empty          { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

referential_actions
    : on_delete_action                   { $$ = RefActions(1, $1, nullptr); }
    | on_update_action                   { $$ = RefActions(2, nullptr, $1); }
    | on_delete_action on_update_action  { $$ = RefActions(3, $1, $2); }
    | on_update_action on_delete_action  { $$ = RefActions(4, $2, $1); }
    | %empty                             { $$ = Holder(); $$->IntSlot1 = 0; }
    ;

on_delete_action
    : ON DELETE referential_action  { $$ = $3; $$->TokenSlot3 = $1; $$->TokenSlot4 = $2; }
    ;

on_update_action
    : ON UPDATE referential_action  { $$ = $3; $$->TokenSlot3 = $1; $$->TokenSlot4 = $2; }
    ;

referential_action
    : SET NULL        { $$ = Holder(); $$->IntSlot1 = 3; $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; }
    ;

data_type
    : data_type_core array_suffixes  { $$ = $1; $$->ArraySuffixes = $2; }
    ;

array_suffixes
    : array_suffixes '[' ']'          { $$ = AppendToList($1, ValueNode(nullptr), true); }
    | array_suffixes '[' integer_literal ']'  { $$ = AppendToList($1, ValueNode($3), true); }
    | %empty                          { $$ = nullptr; }
    ;

data_type_core
    : scalar_type
    ;

scalar_type
    : named_type
    | numeric_type
    | character_type
    | datetime_type
    | long_data_type
    ;

named_type
    : plain_name      { $$ = TypeOf(2, $1); }
    ;

numeric_type
    : FLOAT float_precision       { $$ = TypeOf(3, $1); SetPrecision($$, $2); }
    | FLOAT4 float_precision      { $$ = TypeOf(4, $1); SetPrecision($$, $2); }
    | FLOAT8 float_precision      { $$ = TypeOf(5, $1); SetPrecision($$, $2); }
    | NUMERIC number_precision    { $$ = TypeOf(10, $1); SetPrecision($$, $2); }
    | NUMBER number_precision     { $$ = TypeOf(11, $1); SetPrecision($$, $2); }
    | IEEEDOUBLE      { $$ = TypeOf(6, $1); }
    | INTEGER         { $$ = TypeOf(13, $1); }
    | INT             { $$ = TypeOf(39, $1); }
    | INTEGER1        { $$ = TypeOf(18, $1); }
    | INTEGER2        { $$ = TypeOf(19, $1); }
    | INTEGER4        { $$ = TypeOf(20, $1); }
    | SMALLINT        { $$ = TypeOf(40, $1); }
    | REAL            { $$ = TypeOf(41, $1); }
    | BIT             { $$ = TypeOf(21, $1); }
    | BOOLEAN         { $$ = TypeOf(22, $1); }
    | LOGICAL         { $$ = TypeOf(23, $1); }
    | LOGICAL1        { $$ = TypeOf(24, $1); }
    | YESNO           { $$ = TypeOf(25, $1); }
    | CURRENCY        { $$ = TypeOf(26, $1); }
    | MONEY           { $$ = TypeOf(27, $1); }
    | SINGLE          { $$ = TypeOf(29, $1); }
    | IEEESINGLE      { $$ = TypeOf(30, $1); }
    | SHORT           { $$ = TypeOf(31, $1); }
    ;

datetime_type
    : TIMESTAMP       { $$ = TypeOf(57, $1); }
    | TIMESTAMP '(' integer_literal ')'
        { $$ = TypeOf(57, $1); $$->LParenToken = $2; $$->LengthToken = $3; $$->RParenToken = $4; }
    | DATE            { $$ = TypeOf(56, $1); }
    | TIME            { $$ = TypeOf(61, $1); }
    ;

long_data_type
    : LONG            { $$ = TypeOf(66, $1); }
    | LONGTEXT        { $$ = TypeOf(82, $1); }
    | LONGBINARY      { $$ = TypeOf(34, $1); }
    | MEMO            { $$ = TypeOf(35, $1); }
    | GENERAL         { $$ = TypeOf(36, $1); }
    | OLEOBJECT       { $$ = TypeOf(37, $1); }
    | TEXT            { $$ = TypeOf(78, $1); }
    | GUID            { $$ = TypeOf(38, $1); }
    ;

float_precision
    : '(' integer_literal ')'
        { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3; }
    | %empty          { $$ = nullptr; }
    ;

number_precision
    : '(' integer_literal ',' integer_literal ')'
        { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3;
          $$->TokenSlot4 = $4; $$->TokenSlot5 = $5; }
    | '(' integer_literal ')'
        { $$ = Holder(); $$->TokenSlot1 = $1; $$->TokenSlot2 = $2; $$->TokenSlot3 = $3; }
    | %empty          { $$ = nullptr; }
    ;

character_type
    : character_type_name '(' integer_literal ')'
        { $$ = TypeOf(static_cast<uint8_t>($1->IntSlot1), $1->TokenSlot1); $$->LParenToken = $2;
          $$->LengthToken = $3; $$->RParenToken = $4; }
    | character_type_name
        { $$ = TypeOf(static_cast<uint8_t>($1->IntSlot1), $1->TokenSlot1); }
    ;

character_type_name
    : CHAR            { $$ = Holder(); $$->IntSlot1 = 46; $$->TokenSlot1 = $1; }
    | VARCHAR         { $$ = Holder(); $$->IntSlot1 = 47; $$->TokenSlot1 = $1; }
    ;

/* ---------------------------------------------------------------------------------------
   Function calls, names and literals
     name ( [ALL | DISTINCT] exprs | * )     a.b.c  a..b  a.b.*
   LEFT and ORDER may be parts of a dotted name; ORDER alone may name a table. Only a name
   whose first part is an object name followed by a dot keeps that part and the dot in its
   tokens. */

function_name
    : function_name_keyword  { $$ = NameOf($1); }
    | table_name
    | tkSqlVar               { $$ = NameOf($1); }
    ;

expr_list
    : expr                { $$ = MakeList($1, true); }
    | expr_list ',' expr  { $$ = Append($1, $3, $2); }
    ;

in_list
    : simple_expr %prec LIKE
    | '(' in_expr_list ')'  { $$ = ParenExpr($2, $1, $3); }
    ;

in_expr_list
    : expr                   { $$ = MakeList($1, true); }
    | in_expr_list ',' expr  { $$ = Append($1, $3, $2); }
    ;

qualified_name
    : object_name '.' name_part_list
        { auto* a = NameOf($1); a->Parts = $3; a->FirstSeparator = $2; Keep(a, $1); Keep(a, $2); $$ = a; }
    | object_name tkRange name_part_list
        { auto* a = NameOf($1); a->Parts = $3; a->FirstSeparator = $2; $$ = a; }
    | LEFT '.' name_part_list
        { auto* a = NameOf($1); a->Parts = $3; a->FirstSeparator = $2; $$ = a; }
    | ORDER '.' name_part_list
        { auto* a = NameOf($1); a->Parts = $3; a->FirstSeparator = $2; $$ = a; }
    ;

name_part_list
    : object_name                          { $$ = MakeList($1, true); }
    | name_part_list '.' object_name       { $$ = Append($1, $3, $2); }
    | name_part_list tkRange object_name   { $$ = Append($1, $3, $2); }
    | name_part_list '.' '*'               { $$ = Append($1, $3, $2); }
    | LEFT                                 { $$ = MakeList($1, true); }
    | ORDER                                { $$ = MakeList($1, true); }
    ;

function_call
    : function_name '(' ')'
        { auto* f = Call($1, $2, $3); $$ = f; }
    | function_name '(' expr_list ')'
        { auto* f = Call($1, $2, $4); f->Args = $3; $$ = f; }
    | function_name '(' ALL expr_list ')'
        { auto* f = Call($1, $2, $5); f->Args = $4; f->AllArg = 1; f->QuantifierToken = $3; $$ = f; }
    | function_name '(' DISTINCT expr_list ')'
        { auto* f = Call($1, $2, $5); f->Args = $4; f->DistinctArg = 1; f->QuantifierToken = $3; $$ = f; }
    | function_name '(' '*' ')'
        { auto* f = Call($1, $2, $4); f->StarArg = 1; f->QuantifierToken = $3; $$ = f; }
    ;

constant
    : integer_literal  { $$ = Const(55, $1); }
    | float_literal    { $$ = Const(48, $1); }
    | string_literal   { $$ = Const(174, $1); }
    | NULL             { $$ = Const(64, $1); }
    ;

single_name:        object_name ;
index_column_name:  object_name ;
index_name:         object_name ;

single_name_list
    : single_name                       { $$ = MakeList($1, true); }
    | single_name_list ',' single_name  { $$ = Append($1, $3, $2); }
    ;

integer_literal:  tkInteger ;
string_literal:   tkString ;
float_literal:    tkFloat ;

object_name
    : tkIdentifier
    | unreserved_keyword
    | type_name_keyword
    ;

plain_name
    : tkIdentifier
    | unreserved_keyword
    ;

function_keyword_name
    : tkIdentifier
    | unreserved_keyword
    | function_name_keyword
    ;

alias_name
    : tkIdentifier
    | unreserved_keyword
    | type_name_keyword
    | function_name_keyword
    | alias_name_keyword
    ;

/* Keywords that may stand as names; each keeps its keyword code and class. */

unreserved_keyword
    : BY | COUNT | DATABASE | DOUBLE | INSERT | MAX | MIN | MOD | OPTION | OUTER | SUM | VALUE
    | VALUES | LEVEL | STDEV | STDEVP | VAR | VARP | TABLED
    ;

type_name_keyword
    : CHAR | CHARACTER | FLOAT | INTEGER | NUMERIC | REAL | SMALLINT | TIME | TIMESTAMP
    | VARCHAR | BOOLEAN | DATE | GUID | INT | OLEOBJECT
    ;

function_name_keyword
    : BETWEEN | IS | LIKE | JOIN | LEFT | RIGHT
    ;

alias_name_keyword
    : AS | INNER | PERCENT | PRIMARY | SOME | EXISTS | TOP
    ;

%%
