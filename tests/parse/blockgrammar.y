/* A block language shaped like a procedural unit, for the recovery paths the statement
   language cannot reach: a unit is BEGIN, statements and END ';', and a statement that
   fails is swallowed by the error statement up to its ';'. The start state does not shift
   the error token, so an error before BEGIN cannot be recovered at all.

     unit : BEGIN stmt+ END ';'
     stmt : ID [ '(' ID ')' ] ';' | ID '=' ID ';' | error                                */

%code top {
#include "parse/blockparser.h"
}

%define api.parser.class {TBlockParser}
%define api.value.type {mssqlYYSType}
%define lr.default-reduction consistent

%token <Token> ID 264 BEGIN_ 286 END 312
%token <Token> ';' '=' '(' ')'

%%

unit : BEGIN_ stmts END ';'      { Note(u"unit"); }
     ;

stmts : stmt
      | stmts stmt
      ;

/* After a name the state shifts '(' or '=' and reduces the empty argument list on ';':
   the ';' reduction that recovery makes before it reports. */
stmt : ID args ';'               { Note(u"call:" + $1->Text); }
     | ID '=' ID ';'             { Note(u"set:" + $1->Text); }
     | error                     { SkipStatement(); }
     ;

args : %empty                    { Note(u"noargs"); }
     | '(' ID ')'
     ;

%%
