#include "sqlgen.h"

#include <initializer_list>
#include <random>

namespace qs::benchgen {
namespace {

size_t lastStatements = 0;

std::u16string Num(unsigned long V) {
  const std::string s = std::to_string(V);
  return std::u16string(s.begin(), s.end());
}

class Gen {
public:
  Gen(Dialect D, unsigned Seed, bool PlainSql)
      : d_(D), plain_(PlainSql), rng_(Seed * 7919u + static_cast<unsigned>(D)) {}

  void Statement(std::u16string& Out) {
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
  unsigned Roll(unsigned N) { return static_cast<unsigned>(rng_() % N); }

  std::u16string Pick(std::initializer_list<const char16_t*> Xs) {
    return *(Xs.begin() + Roll(static_cast<unsigned>(Xs.size())));
  }

  bool Ms() const { return d_ == Dialect::Mssql || d_ == Dialect::Generic; }

  // A column or table name, now and then quoted the dialect's way.
  std::u16string Name() {
    std::u16string n = Pick({u"order_id", u"customer", u"amount", u"created_at", u"region",
                             u"status", u"line_no", u"product", u"price", u"qty", u"Note"});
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

  void End(std::u16string& Out) {
    Out += u";\r\n";
    ++lastStatements;
  }

  void Select(std::u16string& Out) {
    if (Roll(3) == 0) Out += u"/* report query " + Num(Roll(1000)) + u" */\r\n";
    Out += u"SELECT ";
    if (Roll(5) == 0) Out += u"DISTINCT ";
    const unsigned cols = 2 + Roll(7);
    for (unsigned i = 0; i < cols; ++i) {
      if (i > 0) Out += Roll(2) ? u",\r\n       " : u", ";
      Out += Expr();
      if (Roll(4) == 0) Out += u" AS " + Name();
    }
    Out += u"\r\n  FROM " + Table() + u" a\r\n";
    if (Roll(2)) {
      if (d_ == Dialect::Oracle && Roll(2))
        Out += u"     , " + Table() + u" b\r\n WHERE a.id = b.id(+)\r\n   AND ";
      else
        Out += Pick({u"  JOIN ", u"  LEFT OUTER JOIN ", u"  INNER JOIN "}) + Table() +
               u" b ON b.id = a.id\r\n WHERE ";
    } else {
      Out += u" WHERE ";
    }
    const unsigned conds = 1 + Roll(4);
    for (unsigned i = 0; i < conds; ++i) {
      if (i > 0) Out += Roll(3) ? u"\r\n   AND " : u"\r\n    OR ";
      Out += Condition();
      if (Roll(5) == 0) Out += u"  -- why\r\n";
    }
    if (Roll(3) == 0) Out += u"\r\n GROUP BY a." + Name() + u", a.id HAVING count(*) > 1";
    if (Roll(2)) Out += u"\r\n ORDER BY 1, 2 DESC";
    if (d_ == Dialect::MySQL && Roll(3) == 0) Out += u" LIMIT " + Num(1 + Roll(100));
    End(Out);
  }

  void Insert(std::u16string& Out) {
    Out += u"INSERT INTO " + Table() + u" (id, " + Name() + u", " + Name() + u")\r\n";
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
    Out += u"-- table " + Num(Roll(1000)) + u"\r\nCREATE TABLE t" + Num(Roll(100000)) + u" (\r\n";
    Out += ora ? u"  id NUMBER(10) NOT NULL,\r\n" : u"  id INT NOT NULL,\r\n";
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
        if (d_ == Dialect::Generic) return Select(Out);
        Out += u"DECLARE @n int\r\nSET @n = " + Num(Roll(100)) + u"\r\nIF @n > 10\r\nBEGIN\r\n"
               u"  UPDATE " + Table() + u" SET qty = qty - @n WHERE id = 1\r\n"
               u"  PRINT 'updated'  -- note\r\nEND\r\nELSE\r\n  SELECT @n\r\nGO\r\n";
        lastStatements += 4;
        return;
      case Dialect::Oracle:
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

}  // namespace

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
  lastStatements = 0;
  Gen g(D, Seed, PlainSql);
  std::u16string out;
  out.reserve(Units + 2048);
  out += u"-- generated script\r\n\r\n";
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

size_t LastScriptStatements() { return lastStatements; }

std::u16string LongInList(int N) {
  std::u16string s = u"SELECT id, name\r\n  FROM orders\r\n WHERE id IN (";
  for (int i = 0; i < N; ++i) {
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
  const std::u16string word(static_cast<size_t>(N), u'x');
  return u"/* " + word + u" */\r\nSELECT a, '" + word + u"' AS s, \"" + word +
         u"\" FROM t WHERE b = '" + word + u"';\r\n";
}

std::u16string PlsqlBlock(int N) {
  std::u16string s = u"DECLARE\r\n  v_a NUMBER := 0;\r\n  v_b VARCHAR2(100);\r\nBEGIN\r\n";
  for (int i = 0; i < N; ++i) {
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
