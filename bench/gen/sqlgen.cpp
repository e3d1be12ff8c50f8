/*
 * Builds the SQL texts the benchmarks format, as UTF-16 strings: Gen draws random DML, DDL and
 * procedural statements for one dialect, and SchemaGen writes migration files whose tables,
 * indexes, seed rows and queries build on the tables of earlier migrations. Both take every choice
 * from their own std::mt19937, seeded from the caller's seed and the dialect, so one seed and
 * dialect always give the same text. Script, SqlScript and SchemaScript reset the shared statement
 * counter, then append whole statements until the text reaches the requested number of UTF-16
 * units, so the result overshoots by at most one statement or migration. LastScriptStatements
 * reports that counter after a call, and the remaining functions build single fixed-shape
 * statements scaled by N.
 */
#include "sqlgen.h"

#include <initializer_list>
#include <iterator>
#include <random>
#include <vector>

namespace qs::benchgen {
namespace {

// Statements written by the latest Script, SqlScript or SchemaScript call; each generator adds to
// it and a new call resets it, so it must be read before the next call.
size_t lastStatements = 0;

// Widens the decimal digits of std::to_string one char16_t at a time, which works because the
// digits are ASCII.
std::u16string Num(unsigned long V) {
  const std::string s = std::to_string(V);
  return std::u16string(s.begin(), s.end());
}

class Gen {
public:
  // The dialect is mixed into the seed so that the same seed gives a different sequence in each
  // dialect.
  Gen(Dialect D, unsigned Seed, bool PlainSql)
      : d_(D), plain_(PlainSql), rng_(Seed * 7919u + static_cast<unsigned>(D)) {}

  void Statement(std::u16string& Out) {
    // Ten-way draw: 0 to 3 give a SELECT (40%), 4 to 7 one each of INSERT, UPDATE, DELETE and
    // CREATE TABLE, and 8 or 9 a procedural block, or a further SELECT when plain SQL is asked
    // for, which makes 60% SELECTs.
    switch (rng_() % 10) {
      case 0: case 1: case 2: case 3: Select(Out); break;
      case 4: Insert(Out); break;
      case 5: Update(Out); break;
      case 6: Delete(Out); break;
      case 7: CreateTable(Out); break;
      default: plain_ ? Select(Out) : Procedural(Out); break;
    }
  }

private:
  // N must be nonzero, since it is the divisor of the modulo.
  unsigned Roll(unsigned N) { return static_cast<unsigned>(rng_() % N); }

  // The list must not be empty; the element is chosen by one Roll over its size.
  std::u16string Pick(std::initializer_list<const char16_t*> Xs) {
    return *(Xs.begin() + Roll(static_cast<unsigned>(Xs.size())));
  }

  bool Ms() const { return d_ == Dialect::Mssql || d_ == Dialect::Generic; }

  // A column or table name, now and then quoted the dialect's way.
  std::u16string Name() {
    std::u16string n = Pick({u"order_id", u"customer", u"amount", u"created_at", u"region",
                             u"status", u"line_no", u"product", u"price", u"qty", u"Note"});
    // One name in three gets a digit suffix and one in six is quoted, so "amount" may become
    // "amount7" and, in MSSQL, "[amount7]".
    if (Roll(3) == 0) n += Num(Roll(10));
    if (Roll(6) != 0) return n;
    switch (d_) {
      case Dialect::Mssql:
      case Dialect::Generic:
      case Dialect::Msaccess: return u"[" + n + u"]";
      case Dialect::MySQL: return u"`" + n + u"`";
      case Dialect::Oracle: return u"\"" + n + u"\"";
    }
    return n;
  }
  std::u16string Table() {
    return Pick({u"orders", u"customers", u"order_lines", u"products", u"regions", u"audit_log"});
  }

  std::u16string Literal() {
    switch (Roll(6)) {
      // The string choices include a doubled quote and non-ASCII text, so the lexer's escape and
      // wide-character paths are exercised.
      case 0: return std::u16string(u"'") + Pick({u"open", u"it''s done", u"Zürich", u"北京 东"}) + u"'";
      case 1: return u"1.5";
      case 2: return Num(Roll(100000));
      case 3:
        switch (d_) {
          case Dialect::Mssql:
          case Dialect::Generic: return u"@p" + Num(Roll(5));
          case Dialect::Oracle: return u":b" + Num(Roll(5));
          case Dialect::MySQL: return u"'x'";
          case Dialect::Msaccess: return u"#2024-01-31#";
        }
        return u"1";
      case 4: return u"NULL";
      default: return Name();
    }
  }

  std::u16string Expr(int Depth = 0) {
    // Any call at depth 2 or more is forced to case 0, a plain column, which bounds the recursion
    // of cases 2 and 4: depth 0 may nest to depth 1 and then to depth 2, but no further.
    switch (Depth > 1 ? 0 : Roll(6)) {
      case 0: return u"a." + Name();
      case 1: return u"a." + Name() + Pick({u" + ", u" * ", u" - "}) + Literal();
      case 2: return Pick({u"upper(", u"lower(", u"coalesce("}) + Expr(Depth + 1) +
                     (Roll(2) ? u", " + Literal() : std::u16string()) + u")";
      case 3:
        // MS Access has no CASE; its IIf is the everyday equivalent.
        if (d_ == Dialect::Msaccess)
          return u"IIf(a." + Name() + u" > " + Num(Roll(100)) + u", " + Literal() + u", " +
                 Literal() + u")";
        return u"CASE WHEN a." + Name() + u" > " + Num(Roll(100)) + u" THEN " + Literal() +
               u" ELSE " + Literal() + u" END";
      case 4: return u"(" + Expr(Depth + 1) + u" + 1)";
      default: return Literal();
    }
  }

  std::u16string Condition() {
    switch (Roll(5)) {
      case 0: return u"a." + Name() + u" IN (" + Num(Roll(9)) + u", " + Num(Roll(9)) + u", " +
                     Num(Roll(99)) + u")";
      case 1: return u"a." + Name() + u" IS NOT NULL";
      case 2: return u"a." + Name() + u" BETWEEN 1 AND " + Num(1 + Roll(500));
      case 3: return u"EXISTS (SELECT 1 FROM " + Table() + u" x WHERE x.id = a.id)";
      default: return u"a." + Name() + Pick({u" = ", u" <> ", u" >= ", u" < "}) + Literal();
    }
  }

  // Every statement of Gen ends here, so the counter grows by one per terminated statement.
  void End(std::u16string& Out) {
    Out += u";\r\n";
    ++lastStatements;
  }

  void Select(std::u16string& Out) {
    if (Roll(3) == 0) Out += u"/* report query " + Num(Roll(1000)) + u" */\r\n";
    Out += u"SELECT ";
    if (Roll(5) == 0) Out += u"DISTINCT ";
    // Two to eight columns; between them a line break is drawn half the time, so lines of varied
    // length come out.
    const unsigned cols = 2 + Roll(7);
    for (unsigned i = 0; i < cols; ++i) {
      if (i > 0) Out += Roll(2) ? u",\r\n       " : u", ";
      Out += Expr();
      if (Roll(4) == 0) Out += u" AS " + Name();
    }
    Out += u"\r\n  FROM " + Table() + u" a\r\n";
    if (Roll(2)) {
      // Half of the Oracle joins use the old comma join with (+); that form already opens WHERE,
      // so the conditions follow after AND.
      if (d_ == Dialect::Oracle && Roll(2))
        Out += u"     , " + Table() + u" b\r\n WHERE a.id = b.id(+)\r\n   AND ";
      else
        Out += Pick({u"  JOIN ", u"  LEFT OUTER JOIN ", u"  INNER JOIN "}) + Table() +
               u" b ON b.id = a.id\r\n WHERE ";
    } else {
      Out += u" WHERE ";
    }
    // One to four conditions, joined by AND two times in three and otherwise OR.
    const unsigned conds = 1 + Roll(4);
    for (unsigned i = 0; i < conds; ++i) {
      if (i > 0) Out += Roll(3) ? u"\r\n   AND " : u"\r\n    OR ";
      Out += Condition();
      // The trailing line comment ends with its own line break, so the next condition, clause or
      // the closing semicolon is not swallowed by the comment.
      if (Roll(5) == 0) Out += u"  -- why\r\n";
    }
    if (Roll(3) == 0) Out += u"\r\n GROUP BY a." + Name() + u", a.id HAVING count(*) > 1";
    if (Roll(2)) Out += u"\r\n ORDER BY 1, 2 DESC";
    // LIMIT is placed after any ORDER BY, the only order MySQL accepts.
    if (d_ == Dialect::MySQL && Roll(3) == 0) Out += u" LIMIT " + Num(1 + Roll(100));
    End(Out);
  }

  void Insert(std::u16string& Out) {
    Out += u"INSERT INTO " + Table() + u" (id, " + Name() + u", " + Name() + u")\r\n";
    // One INSERT in three takes its rows from a SELECT instead of VALUES.
    if (Roll(3) == 0)
      Out += u"SELECT id, " + Name() + u", " + Literal() + u" FROM " + Table() + u" WHERE id > " +
             Num(Roll(1000));
    else
      Out += u"VALUES (" + Num(Roll(100000)) + u", " + Literal() + u", " + Literal() + u")";
    End(Out);
  }

  void Update(std::u16string& Out) {
    Out += u"UPDATE " + Table() + u"\r\n   SET " + Name() + u" = " + Literal() + u",\r\n       " +
           Name() + u" = " + Name() + u" + 1\r\n WHERE id = " + Num(Roll(100000));
    if (Roll(2)) Out += u" AND " + Name() + u" IS NULL";
    End(Out);
  }

  void Delete(std::u16string& Out) {
    Out += u"DELETE FROM " + Table() + u" WHERE " + Name() + u" < " + Num(Roll(1000));
    if (Roll(2)) Out += u" AND id IN (SELECT id FROM " + Table() + u" WHERE " + Name() + u" = 0)";
    End(Out);
  }

  void CreateTable(std::u16string& Out) {
    const bool ora = d_ == Dialect::Oracle;
    // The table comment starts the statement on its own line before CREATE TABLE, so comments
    // attached to DDL are part of the mix.
    Out += u"-- table " + Num(Roll(1000)) + u"\r\nCREATE TABLE t" + Num(Roll(100000)) + u" (\r\n";
    Out += ora ? u"  id NUMBER(10) NOT NULL,\r\n" : u"  id INT NOT NULL,\r\n";
    // One to five extra columns after id, each followed by a comma because the PRIMARY KEY line
    // always closes the list.
    const unsigned cols = 1 + Roll(5);
    for (unsigned i = 0; i < cols; ++i)
      Out += u"  c" + Num(i) + u" " +
             (ora ? Pick({u"VARCHAR2(40)", u"NUMBER(12, 2)", u"DATE"})
              : d_ == Dialect::Msaccess ? Pick({u"VARCHAR(40)", u"INTEGER", u"CURRENCY"})
                                        : Pick({u"VARCHAR(40)", u"INT", u"DECIMAL(12, 2)"})) +
             (Roll(2) ? u" NULL" : u"") + u",\r\n";
    Out += u"  PRIMARY KEY (id)\r\n)";
    End(Out);
  }

  void Procedural(std::u16string& Out) {
    switch (d_) {
      case Dialect::Mssql:
      case Dialect::Generic:
        // Generic shares the MSSQL label only to fall back to a plain SELECT.
        if (d_ == Dialect::Generic) return Select(Out);
        // One MSSQL batch ended by GO; the counter takes four for it, since End is not called
        // here.
        Out += u"DECLARE @n int\r\nSET @n = " + Num(Roll(100)) + u"\r\nIF @n > 10\r\nBEGIN\r\n"
               u"  UPDATE " + Table() + u" SET qty = qty - @n WHERE id = 1\r\n"
               u"  PRINT 'updated'  -- note\r\nEND\r\nELSE\r\n  SELECT @n\r\nGO\r\n";
        lastStatements += 4;
        return;
      case Dialect::Oracle:
        // One Oracle pick in three is a SQL*Plus command line with no terminator; otherwise a
        // PL/SQL block closed by a lone "/" line.
        if (Roll(3) == 0) {
          Out += Pick({u"set serveroutput on\r\n", u"prompt loading\r\n", u"set echo off\r\n"});
          ++lastStatements;
          return;
        }
        Out += u"DECLARE\r\n  v_n NUMBER := " + Num(Roll(100)) + u";\r\nBEGIN\r\n"
               u"  UPDATE " + Table() + u" SET qty = qty - v_n WHERE id = 1;\r\n"
               u"  IF v_n > 10 THEN\r\n    dbms_output.put_line('big');\r\n  END IF;\r\n"
               u"  COMMIT;\r\nEND;\r\n/\r\n";
        ++lastStatements;
        return;
      default: return Select(Out);
    }
  }

  Dialect d_;
  bool plain_;
  std::mt19937 rng_;
};

// Schema files and migrations: short DDL and seed-data statements in each dialect's own forms.
class SchemaGen {
public:
  // Same seeding scheme as Gen with its own multiplier, so a schema script and a statement script
  // from one seed draw different sequences.
  SchemaGen(Dialect D, unsigned Seed) : d_(D), rng_(Seed * 104729u + static_cast<unsigned>(D)) {}

  void Migration(std::u16string& Out) {
    // The migration number feeds the header and the suffixes that keep names unique across
    // migrations.
    ++number_;
    // Tools and people quote names for a whole file or not at all.
    quote_ = Roll(3) == 0;
    // Every table created in this migration starts with this module prefix.
    module_ = Pick({u"sales", u"hr", u"inv", u"crm", u"fin", u"ops", u"web", u"pay"});
    Out += u"-- Migration " + Num(number_) + u": " +
           Pick({u"add ", u"create ", u"new tables for ", u"extend "}) + module_ + u"\n";
    if (Roll(3) == 0)
      Out += u"/*\n * " + Pick({u"Ticket ", u"Change request ", u"Issue "}) + Num(100 + Roll(9000)) +
             u".\n * " +
             Pick({u"Run once per environment.", u"Safe to run before the release.",
                   u"Reviewed; keep the order of the statements."}) +
             u"\n */\n";
    // Only the first MSSQL migration carries SET NOCOUNT ON.
    if (d_ == Dialect::Mssql && number_ == 1) Statement(Out, u"SET NOCOUNT ON");

    // The bool converts to 0 or 1, so a migration creates one table, or two in one case of three.
    const unsigned tables = 1 + (Roll(3) == 0);
    for (unsigned i = 0; i < tables; ++i) {
      CreateTable(Out);
      Indexes(Out);
    }
    // tables_ keeps the tables of all earlier migrations, so Alter starts once a script holds
    // three tables and then runs once per migration.
    if (tables_.size() > 2) Alter(Out);
    Seed(Out);
    Queries(Out);
    // An MSSQL migration ends with a GO line, counted as one statement though it gets no
    // semicolon.
    if (d_ == Dialect::Mssql) {
      if (Roll(3) == 0) Statement(Out, u"PRINT 'Migration " + Num(number_) + u" applied'");
      Out += u"GO\n";
      ++lastStatements;
    }
    Out += u"\n";
  }

private:
  enum class Kind { Id, Ref, Int, Money, Text, Code, Status, Flag, Date };
  struct Column {
    std::u16string name;
    Kind kind;
    bool notNull;
  };
  struct Table {
    std::u16string name;
    std::vector<Column> columns;
    // Drawn in CreateTable only for MSSQL, half the time; Seed then wraps its inserts in
    // IDENTITY_INSERT ON and OFF.
    bool identity;  // an MSSQL IDENTITY key: seed rows need IDENTITY_INSERT
  };

  unsigned Roll(unsigned N) { return static_cast<unsigned>(rng_() % N); }

  std::u16string Pick(std::initializer_list<const char16_t*> Xs) {
    return *(Xs.begin() + Roll(static_cast<unsigned>(Xs.size())));
  }

  bool Access() const { return d_ == Dialect::Msaccess; }

  // Quoting is all or nothing per migration, as quote_ is drawn in Migration.
  std::u16string Q(const std::u16string& Name) const {
    if (!quote_) return Name;
    switch (d_) {
      case Dialect::Mssql:
      case Dialect::Msaccess: return u"[" + Name + u"]";
      case Dialect::MySQL: return u"`" + Name + u"`";
      // Oracle's quoted names are written in upper case, so they match what Oracle folds the
      // unquoted spelling to.
      case Dialect::Oracle: return u"\"" + Upper(Name) + u"\"";
      case Dialect::Generic: return u"\"" + Name + u"\"";
    }
    return Name;
  }
  static std::u16string Upper(std::u16string S) {
    for (char16_t& c : S)
      if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return S;
  }
  // A table's name as statements write it: MSSQL scripts name the schema.
  std::u16string T(const Table& Tb) const {
    // Only the table name goes through T; the IF OBJECT_ID check in CreateTable writes the schema
    // inside a string literal instead.
    return d_ == Dialect::Mssql ? Q(u"dbo") + u"." + Q(Tb.name) : Q(Tb.name);
  }

  void Statement(std::u16string& Out, const std::u16string& Text) {
    Out += Text;
    Out += u";\n";
    ++lastStatements;
  }

  // Length is used only by the Text and Code kinds; other kinds ignore it, and the final INT
  // answers a dialect value outside the switch.
  std::u16string Type(Kind K, unsigned Length) {
    const std::u16string n = Num(Length);
    switch (d_) {
      case Dialect::Oracle:
        switch (K) {
          case Kind::Id: case Kind::Ref: case Kind::Int: return u"NUMBER(10)";
          case Kind::Money: return u"NUMBER(12, 2)";
          case Kind::Text: case Kind::Code: return Roll(2) ? u"VARCHAR2(" + n + u" CHAR)" : u"VARCHAR2(" + n + u")";
          case Kind::Status: return u"CHAR(1)";
          case Kind::Flag: return u"NUMBER(1)";
          case Kind::Date: return Roll(2) ? u"DATE" : u"TIMESTAMP(6)";
        }
        break;
      case Dialect::Mssql:
        switch (K) {
          case Kind::Id: case Kind::Ref: case Kind::Int: return u"INT";
          case Kind::Money: return u"DECIMAL(12, 2)";
          case Kind::Text: return u"NVARCHAR(" + n + u")";
          case Kind::Code: return u"VARCHAR(" + n + u")";
          case Kind::Status: return u"CHAR(1)";
          case Kind::Flag: return u"BIT";
          case Kind::Date: return Roll(2) ? u"DATETIME2" : u"DATETIME";
        }
        break;
      case Dialect::MySQL:
        switch (K) {
          case Kind::Id: case Kind::Ref: return u"INT UNSIGNED";
          case Kind::Int: return u"INT";
          case Kind::Money: return u"DECIMAL(12, 2)";
          case Kind::Text: case Kind::Code: return u"VARCHAR(" + n + u")";
          case Kind::Status: return u"CHAR(1)";
          case Kind::Flag: return u"TINYINT(1)";
          case Kind::Date: return u"DATETIME";
        }
        break;
      case Dialect::Msaccess:
        switch (K) {
          case Kind::Id: return u"AUTOINCREMENT";
          case Kind::Ref: case Kind::Int: return u"LONG";
          case Kind::Money: return u"CURRENCY";
          case Kind::Text: case Kind::Code: return u"VARCHAR(" + n + u")";
          case Kind::Status: return u"CHAR(1)";
          case Kind::Flag: return u"YESNO";
          case Kind::Date: return u"DATETIME";
        }
        break;
      case Dialect::Generic:
        switch (K) {
          case Kind::Id: case Kind::Ref: case Kind::Int: return u"INTEGER";
          case Kind::Money: return u"DECIMAL(12, 2)";
          case Kind::Text: case Kind::Code: return u"VARCHAR(" + n + u")";
          case Kind::Status: return u"CHAR(1)";
          case Kind::Flag: return u"SMALLINT";
          case Kind::Date: return u"TIMESTAMP";
        }
        break;
    }
    return u"INT";
  }

  std::u16string Now() const {
    switch (d_) {
      case Dialect::Oracle: return u"SYSDATE";
      case Dialect::Mssql: return u"GETDATE()";
      default: return u"CURRENT_TIMESTAMP";
    }
  }

  // A column's default, empty for none.
  std::u16string Default(Kind K) {
    // MS Access columns never get a default; elsewhere one column in three goes without, and Id,
    // Ref, Text and Code kinds never have one.
    if (Access() || Roll(3) == 0) return {};
    switch (K) {
      case Kind::Money: case Kind::Int: return u"0";
      case Kind::Status: return u"'A'";
      case Kind::Flag: return Pick({u"0", u"1"});
      case Kind::Date: return Now();
      default: return {};
    }
  }

  // A column definition with its constraints, in the order the dialect's scripts write them.
  std::u16string ColumnDef(const Table& Tb, const Column& C, const Table* Ref) {
    // Text columns get 100 units two times in three and 200 otherwise, Code columns 20, and the
    // rest pass 0, which Type ignores.
    unsigned length = 0;
    if (C.kind == Kind::Text) length = Roll(3) ? 100 : 200;
    if (C.kind == Kind::Code) length = 20;
    std::u16string s = u"  " + Q(C.name) + u" " + Type(C.kind, length);
    // The key column returns early, so it never gets a default, CHECK or REFERENCES; MSSQL adds
    // IDENTITY only for tables drawn with it.
    if (C.kind == Kind::Id) {
      if (d_ == Dialect::Mssql && Tb.identity) s += u" IDENTITY(1, 1)";
      s += u" NOT NULL";
      if (d_ == Dialect::MySQL) s += u" AUTO_INCREMENT";
      return s;
    }
    const std::u16string def = Default(C.kind);
    // Oracle and ANSI scripts put DEFAULT before NOT NULL, MySQL and MSSQL after.
    const bool defFirst = d_ == Dialect::Oracle || d_ == Dialect::Generic;
    // For a NOT NULL money column with default 0, Oracle writes "amount NUMBER(12, 2) DEFAULT 0
    // NOT NULL" and MSSQL "amount DECIMAL(12, 2) NOT NULL DEFAULT 0".
    if (!def.empty() && defFirst) s += u" DEFAULT " + def;
    if (C.notNull) s += u" NOT NULL";
    else if (d_ == Dialect::Mssql || (d_ == Dialect::MySQL && Roll(2))) s += u" NULL";
    if (!def.empty() && !defFirst) s += u" DEFAULT " + def;
    if (C.kind == Kind::Status && !Access() && Roll(2))
      s += u" CHECK (" + Q(C.name) + u" IN ('A', 'I', 'X'))";
    if (C.kind == Kind::Money && !Access() && Roll(3) == 0) s += u" CHECK (" + Q(C.name) + u" >= 0)";
    if (C.name == u"email" && Roll(2)) s += u" UNIQUE";
    // MySQL ignores a column's REFERENCES, so its scripts name foreign keys in the table.
    if (Ref && d_ != Dialect::MySQL && Roll(3) == 0) {
      // In MS Access a column reference is preceded by a named constraint.
      if (Access()) s += u" CONSTRAINT " + Q(u"fk_" + Tb.name + u"_" + Ref->name);
      s += u" REFERENCES " + T(*Ref) + u" (" + Q(u"id") + u")";
    }
    return s;
  }

  std::u16string NewTableName() {
    static constexpr const char16_t* kEntities[] = {
        u"customer", u"order", u"order_line", u"product", u"invoice", u"payment", u"employee",
        u"address", u"account", u"shipment", u"supplier", u"category", u"price_list",
        u"warehouse", u"audit_event", u"contract", u"ticket", u"budget"};
    // The name is the module prefix plus a random entity, for example "sales_invoice"; a name
    // already taken gets the migration number appended.
    std::u16string name =
        module_ + u"_" + kEntities[Roll(static_cast<unsigned>(std::size(kEntities)))];
    for (const Table& t : tables_)
      if (t.name == name) return name + u"_" + Num(number_);
    return name;
  }

  void CreateTable(std::u16string& Out) {
    // The identity flag is drawn only in MSSQL, half the time.
    Table tb{NewTableName(), {}, d_ == Dialect::Mssql && Roll(2)};
    // Any earlier table may be referenced; the pointer into tables_ stays valid because the new
    // table is pushed only at the end of this method.
    const Table* ref = tables_.empty() ? nullptr : &tables_[Roll(static_cast<unsigned>(tables_.size()))];
    tb.columns.push_back({u"id", Kind::Id, true});
    // The reference column is named after the referenced table plus "_id", which Queries relies on
    // to find that table again.
    if (ref) tb.columns.push_back({ref->name + u"_id", Kind::Ref, Roll(2) != 0});
    // Every table gets one NOT NULL Text column here, so Queries always finds a text column to set
    // and sort by.
    tb.columns.push_back({Pick({u"name", u"title", u"label"}), Kind::Text, true});
    static constexpr struct {
      const char16_t* name;
      Kind kind;
    } kMore[] = {{u"code", Kind::Code}, {u"email", Kind::Text}, {u"status", Kind::Status},
                 {u"amount", Kind::Money}, {u"quantity", Kind::Int}, {u"is_active", Kind::Flag},
                 {u"note", Kind::Text}, {u"valid_from", Kind::Date}, {u"sort_order", Kind::Int},
                 {u"price", Kind::Money}};
    // Each optional column is kept with chance one half and is NOT NULL two times in three.
    for (const auto& m : kMore)
      if (Roll(2)) tb.columns.push_back({m.name, m.kind, Roll(3) != 0});
    tb.columns.push_back({u"created_at", Kind::Date, true});

    if (d_ == Dialect::Mssql && Roll(3) == 0)
      Statement(Out, u"IF OBJECT_ID('dbo." + tb.name + u"', 'U') IS NOT NULL DROP TABLE " + T(tb));
    if (d_ == Dialect::MySQL && Roll(2)) Statement(Out, u"DROP TABLE IF EXISTS " + T(tb));
    if (d_ == Dialect::Oracle && Roll(2)) {
      Out += u"PROMPT Creating table " + Upper(tb.name) + u"\n";
      ++lastStatements;
    }

    std::u16string s = u"CREATE TABLE " + T(tb) + u" (\n";
    for (size_t i = 0; i < tb.columns.size(); ++i) {
      const Column& c = tb.columns[i];
      // Only the Ref column receives the referenced table; every other column gets null and so
      // writes no REFERENCES.
      s += ColumnDef(tb, c, c.kind == Kind::Ref ? ref : nullptr);
      s += u",";
      // The line comment goes after the comma, so the comma is not commented out.
      if (Roll(8) == 0)
        s += Pick({u"  -- kept for the old reports", u"  -- set by the import",
                   u"  -- ISO code", u"  -- see the wiki"});
      s += u"\n";
    }
    // Table constraints; MySQL dumps leave the primary key unnamed.
    if (d_ == Dialect::MySQL)
      s += u"  PRIMARY KEY (" + Q(u"id") + u")";
    else
      s += u"  CONSTRAINT " + Q(u"pk_" + tb.name) + u" PRIMARY KEY" +
           (d_ == Dialect::Mssql && Roll(2) ? u" CLUSTERED" : u"") + u" (" + Q(u"id") + u")";
    // The table-level foreign key is always written in MySQL and half the time elsewhere, so other
    // dialects may carry both a column and a table reference.
    if (ref && (d_ == Dialect::MySQL || Roll(2))) {
      s += u",\n  CONSTRAINT " + Q(u"fk_" + tb.name + u"_" + ref->name) + u" FOREIGN KEY (" +
           Q(ref->name + u"_id") + u") REFERENCES " + T(*ref) + u" (" + Q(u"id") + u")";
      if (!Access() && Roll(3) == 0) s += u" ON DELETE CASCADE";
    }
    // The unique key spans valid_from too when the table has that column.
    if (Has(tb, u"code") && Roll(2))
      s += u",\n  CONSTRAINT " + Q(u"uq_" + tb.name + u"_code") + u" UNIQUE (" + Q(u"code") +
           (Has(tb, u"valid_from") ? u", " + Q(u"valid_from") : std::u16string()) + u")";
    if (Has(tb, u"quantity") && !Access() && Roll(2))
      s += u",\n  CONSTRAINT " + Q(u"ck_" + tb.name + u"_quantity") + u" CHECK (" + Q(u"quantity") +
           u" >= 0 AND " + Q(u"quantity") + u" < 100000)";
    if (d_ == Dialect::MySQL && Roll(2)) s += u",\n  KEY " + Q(u"ix_" + tb.name + u"_created") + u" (" + Q(u"created_at") + u")";
    s += u"\n)";
    switch (d_) {
      case Dialect::MySQL: s += u" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"; break;
      case Dialect::Oracle: if (Roll(3) == 0) s += u" TABLESPACE users"; break;
      case Dialect::Mssql: if (Roll(3) == 0) s += u" ON [PRIMARY]"; break;
      default: break;
    }
    Statement(Out, s);
    // The table is registered only after its CREATE statement, so later Indexes, Seed and Alter
    // calls see it as the newest.
    tables_.push_back(std::move(tb));
  }

  static bool Has(const Table& Tb, const std::u16string& Name) {
    for (const Column& c : Tb.columns)
      if (c.name == Name) return true;
    return false;
  }

  void Indexes(std::u16string& Out) {
    const Table& tb = tables_.back();
    // Zero to two indexes on the newest table.
    const unsigned n = Roll(3);
    for (unsigned i = 0; i < n; ++i) {
      // Index 0 is always the id column, so the draw starts at 1; every table has at least four
      // columns, so the range is never empty.
      const Column& c = tb.columns[1 + Roll(static_cast<unsigned>(tb.columns.size() - 1))];
      // Unique indexes are made only on Code columns, and only half the time.
      const bool unique = c.kind == Kind::Code && Roll(2);
      std::u16string s = u"CREATE ";
      if (unique) s += u"UNIQUE ";
      else if (d_ == Dialect::Mssql && Roll(2)) s += u"NONCLUSTERED ";
      // The loop index ends the name, so two indexes on one column in one call get different
      // names.
      s += u"INDEX " + Q((unique ? u"ux_" : u"ix_") + tb.name + u"_" + c.name + Num(i)) + u" ON " +
           T(tb) + u" (" + Q(c.name);
      if (c.kind == Kind::Date && Roll(2)) s += u" DESC";
      if (Roll(3) == 0) s += u", " + Q(u"id");
      s += u")";
      Statement(Out, s);
    }
  }

  // A later change to an earlier table: a new column, and now and then a constraint on it.
  void Alter(std::u16string& Out) {
    // MS Access scripts here carry no ALTER TABLE.
    if (Access()) return;
    // Draws from every table but the newest, which serves as the reference; Migration calls this
    // only with more than two tables, so the range is at least two.
    Table& tb = tables_[Roll(static_cast<unsigned>(tables_.size() - 1))];
    const Table& ref = tables_.back();
    // The migration number suffix keeps the added column's name apart from those of other
    // migrations.
    const std::u16string col = Pick({u"legacy_no", u"region_code", u"owner_id", u"external_ref"}) +
                               u"_" + Num(number_);
    const bool isRef = col.starts_with(u"owner_id");
    const std::u16string type = isRef ? Type(Kind::Ref, 0) : Type(Kind::Code, 40);
    if (Roll(4) == 0) Out += u"-- " + Pick({u"backfilled by the next release", u"nullable until the import runs",
                                             u"requested by finance"}) + u"\n";
    std::u16string s = u"ALTER TABLE " + T(tb) + u" ADD ";
    switch (d_) {
      case Dialect::Oracle: s += u"(" + Q(col) + u" " + type + u")"; break;
      case Dialect::MySQL: s += u"COLUMN " + Q(col) + u" " + type + u" NULL AFTER " + Q(u"id"); break;
      case Dialect::Mssql: s += Q(col) + u" " + type + u" NULL"; break;
      default: s += Q(col) + u" " + type; break;
    }
    Statement(Out, s);
    // The new column is appended to the table, so later Queries on this table see it.
    tb.columns.push_back({col, isRef ? Kind::Ref : Kind::Code, false});
    // An owner_id column gets a foreign key to the newest table; other columns get a UNIQUE
    // constraint half the time, otherwise a CHECK, except in MySQL, which gets none.
    if (isRef)
      Statement(Out, u"ALTER TABLE " + T(tb) + u" ADD CONSTRAINT " + Q(u"fk_" + tb.name + u"_" + Num(number_)) +
                         u" FOREIGN KEY (" + Q(col) + u") REFERENCES " + T(ref) + u" (" + Q(u"id") + u")");
    else if (Roll(2))
      Statement(Out, u"ALTER TABLE " + T(tb) + u" ADD CONSTRAINT " + Q(u"uq_" + tb.name + u"_" + Num(number_)) +
                         u" UNIQUE (" + Q(col) + u")");
    else if (d_ != Dialect::MySQL)
      Statement(Out, u"ALTER TABLE " + T(tb) + u" ADD CONSTRAINT " + Q(u"ck_" + tb.name + u"_" + Num(number_)) +
                         u" CHECK (" + Q(col) + u" <> 'n/a')");
  }

  std::u16string Text() {
    std::u16string s = Pick({u"Acme Ltd", u"O''Brien & Sons", u"Zürich Süd", u"北京 东城",
                             u"Müller GmbH", u"n/a", u"Main warehouse", u"50% off; ask first"});
    // MSSQL strings take the N prefix half the time; the texts include a doubled quote and
    // non-ASCII characters.
    return (d_ == Dialect::Mssql && Roll(2) ? u"N'" : u"'") + s + u"'";
  }

  std::u16string Date() {
    // Month 10 to 12 and day 10 to 28 are always two digits, so Num needs no zero padding, and
    // each such day exists in every one of those months.
    const unsigned month = 10 + Roll(3), dayOfMonth = 10 + Roll(19);
    const std::u16string day = u"2024-" + Num(month) + u"-" + Num(dayOfMonth);
    switch (d_) {
      case Dialect::Oracle:
        return Roll(2) ? u"DATE '" + day + u"'" : u"TO_DATE('" + day + u"', 'YYYY-MM-DD')";
      // DateSerial rather than a #date# literal, which no other formatter here reads.
      case Dialect::Msaccess:
        return u"DateSerial(2024, " + Num(month) + u", " + Num(dayOfMonth) + u")";
      case Dialect::MySQL: return u"'" + day + u" 08:30:00'";
      default: return u"'" + day + u"'";
    }
  }

  std::u16string Value(const Column& C, unsigned Row) {
    // A nullable column gets NULL one time in five.
    if (!C.notNull && Roll(5) == 0) return u"NULL";
    switch (C.kind) {
      // Id values are the row number 1, 2 and so on, which is why MSSQL identity tables need
      // IDENTITY_INSERT around the inserts.
      case Kind::Id: return Num(Row);
      case Kind::Ref: return Num(1 + Roll(20));
      case Kind::Int: return Num(Roll(500));
      case Kind::Money: return Num(Roll(10000)) + u"." + Num(10 + Roll(90));
      case Kind::Text:
        if (C.name == u"email") return u"'user" + Num(Row) + u"@example.com'";
        return Text();
      // Code values are 'C' plus 1000 plus the row, so they differ between the rows of one
      // seeding.
      case Kind::Code: return u"'C" + Num(1000 + Row) + u"'";
      case Kind::Status: return Pick({u"'A'", u"'A'", u"'I'"});
      case Kind::Flag: return Access() ? Pick({u"True", u"False"}) : Pick({u"0", u"1"});
      case Kind::Date: return Date();
    }
    return u"NULL";
  }

  // Seed rows for the newest table, one INSERT a row as scripted data holds them.
  void Seed(std::u16string& Out) {
    const Table& tb = tables_.back();
    // Two to ten rows, each one INSERT statement with the full column list.
    const unsigned rows = 2 + Roll(9);
    // One pick in three writes no header comment at all.
    Out += Pick({u"-- seed data\n", u"-- reference rows\n", u""});
    const bool identity = tb.identity;
    if (identity) Statement(Out, u"SET IDENTITY_INSERT " + T(tb) + u" ON");
    std::u16string head = u"INSERT INTO " + T(tb) + u" (";
    for (size_t i = 0; i < tb.columns.size(); ++i) head += (i ? u", " : u"") + Q(tb.columns[i].name);
    head += u") VALUES (";
    for (unsigned r = 1; r <= rows; ++r) {
      std::u16string s = head;
      for (size_t i = 0; i < tb.columns.size(); ++i) s += (i ? u", " : u"") + Value(tb.columns[i], r);
      Statement(Out, s + u")");
    }
    if (identity) Statement(Out, u"SET IDENTITY_INSERT " + T(tb) + u" OFF");
    // Oracle seeding ends with a COMMIT statement.
    if (d_ == Dialect::Oracle) Statement(Out, u"COMMIT");
  }

  // Short queries and fixes that migrations carry along.
  void Queries(std::u16string& Out) {
    // Any table so far, not only those of this migration, may be the target.
    const Table& tb = tables_[Roll(static_cast<unsigned>(tables_.size()))];
    std::u16string name;
    for (const Column& c : tb.columns)
      if (c.kind == Kind::Text && name.empty()) name = Q(c.name);
    if (Roll(2)) {
      std::u16string s = u"UPDATE " + T(tb) + u" SET " + name + u" = " + Text();
      if (Has(tb, u"status")) s += u", " + Q(u"status") + u" = 'I'";
      s += u" WHERE " + Q(u"id") + u" = " + Num(1 + Roll(10));
      Statement(Out, s);
    }
    if (Roll(3) == 0) {
      std::u16string s = u"DELETE FROM " + T(tb) + u" WHERE ";
      s += Has(tb, u"status") ? Q(u"status") + u" = 'X'" : Q(u"id") + u" > " + Num(100 + Roll(900));
      Statement(Out, s);
    }
    if (Roll(2)) {
      const Column* ref = nullptr;
      for (const Column& c : tb.columns)
        if (c.kind == Kind::Ref && c.name.ends_with(u"_id") && !c.name.starts_with(u"owner_id")) ref = &c;
      std::u16string s;
      if (ref) {
        // Strips the "_id" suffix to get back the referenced table's name, for example
        // "sales_order_id" gives "sales_order".
        const std::u16string refTable = ref->name.substr(0, ref->name.size() - 3);
        const std::u16string refName =
            d_ == Dialect::Mssql ? Q(u"dbo") + u"." + Q(refTable) : Q(refTable);
        s = u"SELECT a." + Q(u"id") + u", a." + name + u", b." + Q(u"id") + u" AS " + Q(u"ref_id") +
            u"\n  FROM " + T(tb) + u" a\n  " +
            (Access() ? u"INNER JOIN " : u"JOIN ") + refName + u" b ON b." + Q(u"id") + u" = a." +
            Q(ref->name) + u"\n WHERE a." + Q(u"created_at") + u" >= " + Date() + u"\n ORDER BY a." +
            Q(u"id");
      } else {
        s = u"SELECT " + Q(u"id") + u", " + name + u" FROM " + T(tb) + u" WHERE " + Q(u"id") +
            u" <= " + Num(10 + Roll(90)) + u" ORDER BY " + name;
      }
      Statement(Out, s);
    }
  }

  Dialect d_;
  std::mt19937 rng_;
  unsigned number_ = 0;
  bool quote_ = false;
  std::u16string module_;
  std::vector<Table> tables_;
};

}  // namespace

// Any value outside the enum gives "?".
const char* DialectName(Dialect D) {
  switch (D) {
    case Dialect::Mssql: return "mssql";
    case Dialect::Oracle: return "oracle";
    case Dialect::MySQL: return "mysql";
    case Dialect::Msaccess: return "msaccess";
    case Dialect::Generic: return "generic";
  }
  return "?";
}

namespace {

std::u16string Generate(Dialect D, size_t Units, unsigned Seed, bool PlainSql) {
  // Resetting here makes LastScriptStatements count only this script.
  lastStatements = 0;
  Gen g(D, Seed, PlainSql);
  std::u16string out;
  // The extra room covers the last statement, which may run past Units.
  out.reserve(Units + 2048);
  out += u"-- generated script\r\n\r\n";
  // Whole statements are appended until Units is reached, each followed by a blank line, so a
  // script is never cut mid-statement.
  while (out.size() < Units) {
    g.Statement(out);
    out += u"\r\n";
  }
  return out;
}

}  // namespace

std::u16string Script(Dialect D, size_t Units, unsigned Seed) {
  return Generate(D, Units, Seed, false);
}

std::u16string SqlScript(Dialect D, size_t Units, unsigned Seed) {
  return Generate(D, Units, Seed, true);
}

std::u16string SchemaScript(Dialect D, size_t Units, unsigned Seed) {
  lastStatements = 0;
  SchemaGen g(D, Seed);
  std::u16string out;
  // Migrations use LF line ends and no header, unlike the CRLF scripts of Generate.
  out.reserve(Units + 4096);
  while (out.size() < Units) g.Migration(out);
  return out;
}

size_t LastScriptStatements() { return lastStatements; }

std::u16string LongInList(int N) {
  std::u16string s = u"SELECT id, name\r\n  FROM orders\r\n WHERE id IN (";
  for (int i = 0; i < N; ++i) {
    // A line break every 16 items; the values are 7i+1, so N = 3 gives "1, 8, 15".
    if (i > 0) s += i % 16 == 0 ? u",\r\n   " : u", ";
    s += Num(static_cast<unsigned long>(i) * 7 + 1);
  }
  s += u");\r\n";
  return s;
}

std::u16string LongAndChain(int N) {
  std::u16string s = u"SELECT id\r\n  FROM orders\r\n WHERE ";
  for (int i = 0; i < N; ++i) {
    if (i > 0) s += u"\r\n   AND ";
    // Column names cycle through c0 to c49, so long chains repeat names while every value differs.
    s += u"c" + Num(i % 50) + u" = " + Num(i);
  }
  s += u";\r\n";
  return s;
}

std::u16string ManyComments(int N) {
  std::u16string s;
  for (int i = 0; i < N; ++i)
    s += u"/* step " + Num(i) + u" */\r\nSELECT a, b FROM t WHERE a = " + Num(i) +
         u"; -- after " + Num(i) + u"\r\n";
  return s;
}

std::u16string LongTokens(int N) {
  // One word of N units is repeated in a comment, two string literals and a quoted identifier, so
  // each kind of long token is read.
  const std::u16string word(static_cast<size_t>(N), u'x');
  return u"/* " + word + u" */\r\nSELECT a, '" + word + u"' AS s, \"" + word +
         u"\" FROM t WHERE b = '" + word + u"';\r\n";
}

std::u16string PlsqlBlock(int N) {
  std::u16string s = u"DECLARE\r\n  v_a NUMBER := 0;\r\n  v_b VARCHAR2(100);\r\nBEGIN\r\n";
  for (int i = 0; i < N; ++i) {
    // The body cycles through four statement shapes; the IF shape adds three lines.
    switch (i % 4) {
      case 0: s += u"  v_a := v_a + " + Num(i) + u";\r\n"; break;
      case 1: s += u"  v_b := 'step " + Num(i) + u"';\r\n"; break;
      case 2: s += u"  IF v_a > " + Num(i) + u" THEN\r\n    v_a := 0;\r\n  END IF;\r\n"; break;
      default: s += u"  dbms_output.put_line(v_b);\r\n"; break;
    }
  }
  s += u"END;\r\n/\r\n";
  return s;
}

}  // namespace qs::benchgen
