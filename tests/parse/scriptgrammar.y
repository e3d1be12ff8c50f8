/* A small statement language that drives the parse loop through every path: default
   reductions, the ';' reduction of recovery, error-token recovery, the implicit end
   before CREATE/ALTER of a routine, deep nesting, ActionFlag and long expected lists.

     script : item ( [';'] item )*
     item   : id | id = id | BEGIN item+ END | BEGIN TRAN | CASE id END
            | (CREATE|ALTER) (PROCEDURE|PROC|FUNCTION|TRIGGER) id AS item+
            | '(' nest ')' | KWLIST k1..k25 | '#' id ( '<' id )* | error   */

%code top {
#include "parse/scriptparser.h"
}

%define api.parser.class {TScriptParser}
%define api.value.type {mssqlYYSType}
%define lr.default-reduction consistent

%token <Token> ID 264
%token <Token> BEGIN_ 286 CASE 291 END 312 AS 387 TRANSACTION 795 TRAN 889
%token <Token> CREATE 400 ALTER 385 PROCEDURE 346 PROC 894 FUNCTION 319 TRIGGER 700
%token <Token> KWLIST 600
%token <Token> K1 601 K2 602 K3 603 K4 604 K5 605 K6 606 K7 607 K8 608 K9 609 K10 610
%token <Token> K11 611 K12 612 K13 613 K14 614 K15 615 K16 616 K17 617 K18 618 K19 619
%token <Token> K20 620 K21 621 K22 622 K23 623 K24 624 K25 625
%token <Token> '=' '(' ')' ';' '#' '<'
%nonassoc '<'

%type <Node> item body routine_head
%type <List> items
%type <Token> routine kw

/* A routine body runs on over every following item; bison shifts, and the loop's
   implicit end before CREATE/ALTER PROCEDURE cuts it short. */
%expect 9

%%

script : items                 { Note(u"script:" + Count($1)); }
       ;

items : item                   { $$ = MakeList($1, false); }
      | items item             { $$ = AppendToList($1, $2, false); }
      | items ';' item         { $$ = AppendToList($1, $3, false); }
      ;

item : ID                      { $$ = Item(u"id:" + $1->Text); FlagFor($1->Text.str()); }
     | ID '=' ID               { $$ = Item(u"set:" + $1->Text + u"=" + $3->Text); }
     | BEGIN_ items END        { $$ = Item(u"block:" + Count($2)); }
     | BEGIN_ TRAN             { $$ = Item(u"tran"); }
     | CASE ID END             { $$ = Item(u"case"); }
     | routine_head body       { $$ = Item(u"routine:" + Count(static_cast<TLz_List*>($2))); }
     | '(' nest ')'            { $$ = Item(u"nest"); }
     | KWLIST kw               { $$ = Item(u"kw:" + $2->Text); }
     | '#' expr                { $$ = Item(u"cmp"); }
     | error                   { $$ = ErrorItem(); }
     ;

routine_head : CREATE routine ID AS { $$ = Item(u"head:" + $3->Text); }
             | ALTER routine ID AS  { $$ = Item(u"head:" + $3->Text); }
             ;

routine : PROCEDURE | PROC | FUNCTION | TRIGGER ;

body : item                    { $$ = MakeList($1, false); }
     | body item               { $$ = AppendToList(static_cast<TLz_List*>($1), $2, false); }
     ;

expr : expr '<' expr          { Note(u"lt"); }
     | ID
     ;

nest : '(' nest ')'
     | ID
     ;

kw : K1 | K2 | K3 | K4 | K5 | K6 | K7 | K8 | K9 | K10 | K11 | K12 | K13 | K14 | K15
   | K16 | K17 | K18 | K19 | K20 | K21 | K22 | K23 | K24 | K25
   ;

%%
