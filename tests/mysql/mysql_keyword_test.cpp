// Every keyword of the MySQL lexer, by where it may stand as a name: the four name lists and
// the reserved words that stand in none of them.
#include <algorithm>
#include <sstream>

#include "mysql_support.h"

namespace qs::mysqltest {
namespace {

// Sorts every keyword of the MySQL lexer into five lists by the places the parser lets it stand as
// a name, and checks each list by parsing small SELECT statements built around the word. Words
// splits a list on whitespace into UTF-16 strings; Accepted parses one string and says whether it
// went through. The first test pins the list sizes, checks that no word appears twice and that
// each word lexes as a keyword. The others try each word as column, table and alias.
std::vector<std::u16string> Words(const char* List) {
  std::vector<std::u16string> words;
  std::istringstream in(List);
  std::string w;
  while (in >> w) words.emplace_back(w.begin(), w.end());
  return words;
}

// Names of objects, columns and aliases.
const char* const kUnreserved =
    "ACCESS ACCOUNT ACTION AFTER AT BEFORE BOTH BY BYTE CACHE CHAINED CHECKPOINT CLOSE COMMENT "
    "CONSTRAINTS COUNT COST CYCLE DATABASE DECODE DEFERRED DUMP EACH ESCAPE EXECUTE EXCEPT "
    "EXPLAIN EXTRACT EXTEND EXTERNALLY FORCE FETCH GLOBALLY GLOBAL_NAME HOUR IMMEDIATE INCREMENT "
    "INSERT INSTEAD ISOLATION LEADING LOCATOR LOCK LOG MATCH MATCHED MAX MAXVALUE MIN MINUTE "
    "MINVALUE MODE MONITORING MONTH MOVE MOVEMENT NATIONAL NO NOMONITORING NORELY NOTHING OBJECT "
    "OF OPTION OTHERS OUT OUTER PACKAGE PARTIAL PASSWORD PRECISION PRIVILEGES READ REF RENAME "
    "RECORD REPLACE RESET RESTRICT RESTRICTED RESTRICT_REFERENCES REVOKE ROLE ROLES RULE SCHEMA "
    "SECOND SERIALLY_REUSABLE SEQUENCE SERIALIZABLE SHARE STATISTICS STORE SUM SYSDATE TIES "
    "TRAILING TRIGGER TRIM TRANSACTION TRIGGERS TRUNCATE UID UNTIL USAGE USER VALUE VARYING VIEW "
    "WAIT WITHOUT WRITE WORK FILE FIRST ROWNUM LEVEL ZONE ROWTYPE ROWCOUNT ISOPEN NOTFOUND FOUND "
    "SQL BINARY_INTEGER BOOLEAN SESSION MEMBER INTERVAL CURRENT CONSTANT EXIT ROLLBACK COMMIT "
    "MERGE COLLECT BLOCK YEAR DAY SIZE THEN START PUBLIC TYPE LAST CAST RAW LOOP IGNORE ENGINE "
    "AVG_ROW_LENGTH CHECKSUM MAX_ROWS MIN_ROWS PACK_KEYS DELAY_KEY_WRITE ROW_FORMAT RAID_TYPE "
    "RAID_CHUNKS RAID_CHUNKSIZE CHARSET UNSIGNED ZEROFILL ASCII UNICODE DYNAMIC FIXED ENUM TEMP";
// Type names, tried as object names along with the unreserved words.
const char* const kTypeNames =
    "CHAR CHARACTER DEC DECIMAL FLOAT INTEGER NCHAR NUMERIC REAL ROW SMALLINT TIME TIMESTAMP "
    "VARCHAR VARCHAR2 EXCEPTION DATE TINYINT BIGINT MEDIUMINT TINYBLOB MEDIUMBLOB LONGBLOB "
    "TINYTEXT TEXT MEDIUMTEXT LONGTEXT DATETIME INT DOUBLE";
// Names of called functions and of aliases.
const char* const kFunctionNames = "BETWEEN FULL IS LIKE JOIN RIGHT LEFT IF";
// Names of aliases only.
const char* const kAliasNames =
    "AS CASCADE CURSOR GLOBAL INNER LOCAL TEMPORARY ARRAY BEGIN BFILE BITMAP BLOB BODY CLOB "
    "COMMITTED CONSTRAINT END LOB NCLOB NESTED NOCACHE NOCYCLE NOFORCE NOMAXVALUE NOMINVALUE "
    "NOORDER NVARCHAR2 ONLY OPEN FUNCTION PERCENT POSITIVE POSITIVEN PRIMARY PURGE RETURN REVERSE "
    "SOME SORT USING VARRAY WHEN WHILE MAP PRIOR EXISTS TOP VALUES";
// Words that may stand as neither a table nor an alias.
const char* const kReserved =
    "ADD ALL ALTER AND ANY ASC AUTO_INCREMENT BULK CASE CHECK COLUMN CONNECT CREATE CROSS DECLARE "
    "DEFAULT DEFERRABLE DELETE DESC DISTINCT DROP ELSE ELSIF FOR FORALL FOREIGN FROM GOTO GRANT "
    "GROUP HAVING IN INDEX INITIAL INTERSECT INTO KEY LIMIT LONG MINUS MODIFY NATURAL NATURALN "
    "NOT NOWAIT NULL NUMBER OFFSET ON OR ORDER PLS_INTEGER PRAGMA PROCEDURE RAISE REFERENCES "
    "RETURNING ROWLABEL SAVEPOINT SELECT SET SNAPSHOT SQLCODE SQLERRM SQLERROR SUBTYPE SUCCESSFUL "
    "SYNONYM TABLE TO UNION UNIQUE UPDATE UROWID USE VALIDATE WHENEVER WHERE WITH";

bool Accepted(const std::u16string& Sql) {
  Stmt s(Sql);
  // All three must be clear, because some failures set Failure or return 1 without adding anything
  // to Errors.
  return s.Result == 0 && s.Errors.empty() && s.Failure.empty();
}

TEST(MySqlKeywords, ListsCoverTheLexerKeywordsOnce) {
  std::vector<std::u16string> all;
  for (const char* list : {kUnreserved, kTypeNames, kFunctionNames, kAliasNames, kReserved})
    for (auto& w : Words(list)) all.push_back(w);
  // The sizes add up to 169 + 30 + 8 + 48 + 79 = 334 words.
  EXPECT_EQ(Words(kUnreserved).size(), 169u);
  EXPECT_EQ(Words(kTypeNames).size(), 30u);
  EXPECT_EQ(Words(kFunctionNames).size(), 8u);
  EXPECT_EQ(Words(kAliasNames).size(), 48u);
  EXPECT_EQ(Words(kReserved).size(), 79u);
  std::sort(all.begin(), all.end());
  // After sorting, equal words would be neighbours, so finding none proves no word stands in two
  // lists or twice in one.
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  // Each word is a keyword of the lexer (it would be an identifier otherwise).
  for (const auto& w : all) {
    auto tokens = Tokenize(w);
    // A word the lexer did not know would come back as an identifier and fail the ttKeyword check
    // below.
    ASSERT_GE(tokens->Count(), 1) << Narrow(w);
    EXPECT_EQ(tokens->Items(0)->Text, w);
    EXPECT_EQ(tokens->Items(0)->TokenType, ttKeyword) << Narrow(w);
  }
}

TEST(MySqlKeywords, ObjectNamesStandAsColumnsTablesAndAliases) {
  for (const char* list : {kUnreserved, kTypeNames}) {
    for (const auto& w : Words(list)) {
      // Column and table in one statement, AS aliases for both, and a bare alias after the table.
      EXPECT_TRUE(Accepted(u"SELECT " + w + u" FROM " + w)) << Narrow(w);
      EXPECT_TRUE(Accepted(u"SELECT a AS " + w + u" FROM t AS " + w)) << Narrow(w);
      EXPECT_TRUE(Accepted(u"SELECT a FROM t " + w)) << Narrow(w);
    }
  }
}

TEST(MySqlKeywords, FunctionNamesNameCallsAndAliasesButNoTable) {
  for (const auto& w : Words(kFunctionNames)) {
    // Each must work as a call with two arguments and as an alias after AS.
    EXPECT_TRUE(Accepted(u"SELECT " + w + u"(a, 1) FROM t")) << Narrow(w);
    EXPECT_TRUE(Accepted(u"SELECT a AS " + w + u" FROM t")) << Narrow(w);
    // None of these may name a table.
    EXPECT_FALSE(Accepted(u"SELECT a FROM " + w)) << Narrow(w);
  }
}

TEST(MySqlKeywords, AliasNamesOnlyAfterAs) {
  for (const auto& w : Words(kAliasNames)) {
    EXPECT_TRUE(Accepted(u"SELECT a AS " + w + u" FROM t AS " + w)) << Narrow(w);
    // Outside AS they fail both as a table and as a bare table alias.
    EXPECT_FALSE(Accepted(u"SELECT a FROM " + w)) << Narrow(w);
    EXPECT_FALSE(Accepted(u"SELECT a FROM t " + w + u" WHERE b = 1")) << Narrow(w);
  }
}

TEST(MySqlKeywords, ReservedWordsAreNoNames) {
  for (const auto& w : Words(kReserved)) {
    EXPECT_FALSE(Accepted(u"SELECT a FROM " + w)) << Narrow(w);
    EXPECT_FALSE(Accepted(u"SELECT a AS " + w + u" FROM t")) << Narrow(w);
  }
}

TEST(MySqlKeywords, KeywordNameKeepsCodeClassAndLetters) {
  // Mixed-case words used as column and table keep their letters, keyword type and code.
  Stmt s(u"SELECT Text FROM Date");
  ASSERT_EQ(s.Result, 0);
  auto* e = TargetExpr(s);
  auto* a = e ? dynamic_cast<TLz_Attr*>(e->Operand) : nullptr;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Text(a->HeadToken), "Text");
  EXPECT_EQ(a->HeadToken->TokenType, ttKeyword);
  EXPECT_EQ(a->HeadToken->TokenCode, 898);  // TEXT
}

}  // namespace
}  // namespace qs::mysqltest
