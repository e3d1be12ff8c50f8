// lexgen: turns a dialect's rule table into the automaton tables and the RuleAction of its
// lexer class (see README.md for the rule format). Thompson construction per rule, one
// subset construction over all start conditions; each state lists its accepting rules in
// ascending order, which the scan loop uses for longest match with the earliest rule first.
#include <algorithm>
#include <bitset>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using CharSet = std::bitset<256>;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// --- NFA -----------------------------------------------------------------------------

struct NfaState {
  std::vector<int> eps;
  CharSet chars;      // non-empty: an edge on these classes to `next`
  int next = -1;
  int acceptRule = 0;  // rule number when accepting
};

std::vector<NfaState> nfa;

int NewState() {
  nfa.emplace_back();
  return static_cast<int>(nfa.size()) - 1;
}

struct Frag {
  int start, end;
};

Frag CharFrag(const CharSet& cs) {
  int s = NewState(), e = NewState();
  nfa[s].chars = cs;
  nfa[s].next = e;
  return {s, e};
}

Frag Concat(Frag a, Frag b) {
  nfa[a.end].eps.push_back(b.start);
  return {a.start, b.end};
}

Frag Alt(Frag a, Frag b) {
  int s = NewState(), e = NewState();
  nfa[s].eps = {a.start, b.start};
  nfa[a.end].eps.push_back(e);
  nfa[b.end].eps.push_back(e);
  return {s, e};
}

Frag Star(Frag a) {
  int s = NewState(), e = NewState();
  nfa[s].eps = {a.start, e};
  nfa[a.end].eps.push_back(a.start);
  nfa[a.end].eps.push_back(e);
  return {s, e};
}

Frag Plus(Frag a) {
  int e = NewState();
  nfa[a.end].eps.push_back(a.start);
  nfa[a.end].eps.push_back(e);
  return {a.start, e};
}

Frag Optional(Frag a) {
  int s = NewState();
  nfa[s].eps = {a.start, a.end};
  return {s, a.end};
}

// --- pattern parser -------------------------------------------------------------------

class PatternParser {
public:
  PatternParser(const std::string& text, const std::map<std::string, std::string>& defs,
                int depth = 0)
      : s_(text), defs_(defs), depth_(depth) {}

  Frag Parse() {
    if (depth_ > 20) throw Failure("definitions nest too deeply");
    Frag f = ParseAlt();
    if (p_ != s_.size()) throw Failure("unexpected '" + std::string(1, s_[p_]) + "' in pattern");
    return f;
  }

private:
  bool AtEnd() const { return p_ >= s_.size(); }
  char Peek() const { return s_[p_]; }

  Frag ParseAlt() {
    Frag f = ParseSeq();
    while (!AtEnd() && Peek() == '|') {
      ++p_;
      f = Alt(f, ParseSeq());
    }
    return f;
  }

  Frag ParseSeq() {
    bool any = false;
    Frag f{};
    while (!AtEnd() && Peek() != '|' && Peek() != ')') {
      Frag g = ParsePostfix();
      f = any ? Concat(f, g) : g;
      any = true;
    }
    if (!any) throw Failure("empty alternative in pattern");
    return f;
  }

  Frag ParsePostfix() {
    Frag f = ParseAtom();
    while (!AtEnd() && (Peek() == '*' || Peek() == '+' || Peek() == '?')) {
      char op = s_[p_++];
      f = op == '*' ? Star(f) : op == '+' ? Plus(f) : Optional(f);
    }
    return f;
  }

  int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw Failure("bad hexadecimal escape");
  }

  // After a backslash.
  int Escape() {
    if (AtEnd()) throw Failure("pattern ends with a backslash");
    char c = s_[p_++];
    switch (c) {
      case 'n': return '\n';
      case 'r': return '\r';
      case 't': return '\t';
      case 'f': return '\f';
      case '0': return 0;
      case 'x': {
        if (p_ + 2 > s_.size()) throw Failure("bad hexadecimal escape");
        int v = HexDigit(s_[p_]) * 16 + HexDigit(s_[p_ + 1]);
        p_ += 2;
        return v;
      }
      default: return static_cast<unsigned char>(c);
    }
  }

  int ClassChar() {
    char c = s_[p_++];
    if (c == '\\') return Escape();
    return static_cast<unsigned char>(c);
  }

  Frag ParseAtom() {
    char c = s_[p_];
    if (c == '(') {
      ++p_;
      Frag f = ParseAlt();
      if (AtEnd() || Peek() != ')') throw Failure("missing ')' in pattern");
      ++p_;
      return f;
    }
    if (c == '[') {
      ++p_;
      bool negate = !AtEnd() && Peek() == '^';
      if (negate) ++p_;
      CharSet cs;
      bool first = true;
      while (true) {
        if (AtEnd()) throw Failure("missing ']' in pattern");
        if (Peek() == ']' && !first) break;
        first = false;
        int lo = ClassChar();
        if (!AtEnd() && Peek() == '-' && p_ + 1 < s_.size() && s_[p_ + 1] != ']') {
          ++p_;
          int hi = ClassChar();
          if (hi < lo) throw Failure("reversed range in class");
          for (int i = lo; i <= hi; ++i) cs.set(static_cast<size_t>(i));
        } else {
          cs.set(static_cast<size_t>(lo));
        }
      }
      ++p_;
      if (negate) cs.flip();
      if (cs.none()) throw Failure("empty character class");
      return CharFrag(cs);
    }
    if (c == '"') {
      ++p_;
      bool any = false;
      Frag f{};
      while (true) {
        if (AtEnd()) throw Failure("missing '\"' in pattern");
        if (Peek() == '"') break;
        CharSet cs;
        cs.set(static_cast<size_t>(ClassChar()));
        Frag g = CharFrag(cs);
        f = any ? Concat(f, g) : g;
        any = true;
      }
      ++p_;
      if (!any) throw Failure("empty quoted text in pattern");
      return f;
    }
    if (c == '{') {
      size_t close = s_.find('}', p_);
      if (close == std::string::npos) throw Failure("missing '}' in pattern");
      std::string name = s_.substr(p_ + 1, close - p_ - 1);
      p_ = close + 1;
      auto it = defs_.find(name);
      if (it == defs_.end()) throw Failure("undefined name {" + name + "}");
      return PatternParser(it->second, defs_, depth_ + 1).Parse();
    }
    if (c == '\\') {
      ++p_;
      CharSet cs;
      cs.set(static_cast<size_t>(Escape()));
      return CharFrag(cs);
    }
    if (std::string("])|*+?}.").find(c) != std::string::npos)
      throw Failure("'" + std::string(1, c) + "' must be escaped in a pattern");
    ++p_;
    CharSet cs;
    cs.set(static_cast<unsigned char>(c));
    return CharFrag(cs);
  }

  const std::string& s_;
  const std::map<std::string, std::string>& defs_;
  int depth_;
  size_t p_ = 0;
};

// --- rule file ------------------------------------------------------------------------

struct Rule {
  int number;
  int line;
  std::set<int> conditions;  // start-condition values
  std::string pattern;
  std::string action;
  Frag frag;
};

struct Spec {
  std::string className, include, tablesName;
  std::string runName;  // %run: the define whose characters make operator runs
  int runRule = 0;      // the rule {runName}+
  CharSet runChars;
  std::map<std::string, std::vector<int>> conditions;
  std::map<std::string, std::string> defs;
  std::vector<Rule> rules;
  std::set<int> allValues;
};

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// The end of a pattern: the first blank outside brackets and quotes.
size_t PatternEnd(const std::string& s, size_t p) {
  bool inClass = false, inQuote = false;
  for (; p < s.size(); ++p) {
    char c = s[p];
    if (c == '\\') {
      ++p;
      continue;
    }
    if (inQuote) {
      if (c == '"') inQuote = false;
      continue;
    }
    if (inClass) {
      if (c == ']') inClass = false;
      continue;
    }
    if (c == '"') inQuote = true;
    else if (c == '[') {
      inClass = true;
      if (p + 1 < s.size() && s[p + 1] == '^') ++p;
      if (p + 1 < s.size() && s[p + 1] == ']') ++p;
    } else if (c == ' ' || c == '\t') return p;
  }
  return p;
}

// Brace balance of C++ code, ignoring braces in string and character literals and comments.
int BraceBalance(const std::string& code) {
  int depth = 0;
  for (size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') break;
    if (c == '"' || c == '\'') {
      for (++i; i < code.size() && code[i] != c; ++i)
        if (code[i] == '\\') ++i;
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}') --depth;
  }
  return depth;
}

Spec ReadSpec(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw Failure("cannot open " + path);
  Spec spec;
  std::string line;
  int lineNo = 0;
  bool inRules = false;
  auto fail = [&](const std::string& msg) {
    throw Failure(path + ":" + std::to_string(lineNo) + ": " + msg);
  };
  while (std::getline(in, line)) {
    ++lineNo;
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    if (!inRules) {
      std::istringstream ss(t);
      std::string dir;
      ss >> dir;
      if (dir == "%rules") {
        inRules = true;
      } else if (dir == "%class") {
        ss >> spec.className;
      } else if (dir == "%include") {
        ss >> spec.include;
      } else if (dir == "%tables") {
        ss >> spec.tablesName;
      } else if (dir == "%run") {
        ss >> spec.runName;
        if (spec.runName.empty()) fail("%run needs the name of a character class");
      } else if (dir == "%condition") {
        std::string name;
        ss >> name;
        int v;
        std::vector<int> values;
        while (ss >> v) {
          if (v < 0 || v % 2 != 0) fail("a start condition is an even number >= 0");
          values.push_back(v);
          spec.allValues.insert(v);
        }
        if (name.empty() || values.empty()) fail("%condition needs a name and values");
        spec.conditions[name] = values;
      } else if (dir == "%define") {
        std::string name;
        ss >> name;
        std::string rest;
        std::getline(ss, rest);
        rest = Trim(rest);
        if (name.empty() || rest.empty()) fail("%define needs a name and a pattern");
        spec.defs[name] = rest.substr(0, PatternEnd(rest, 0));
      } else {
        fail("unknown directive " + dir);
      }
      continue;
    }
    // A rule.
    if (t[0] != '<') fail("a rule starts with its conditions, e.g. <*>");
    size_t close = t.find('>');
    if (close == std::string::npos) fail("missing '>' after the conditions");
    Rule r;
    r.number = static_cast<int>(spec.rules.size()) + 1;
    r.line = lineNo;
    std::string conds = t.substr(1, close - 1);
    if (conds == "*") {
      r.conditions = spec.allValues;
    } else {
      std::stringstream cs(conds);
      std::string name;
      while (std::getline(cs, name, ',')) {
        name = Trim(name);
        auto it = spec.conditions.find(name);
        if (it == spec.conditions.end()) fail("unknown start condition " + name);
        r.conditions.insert(it->second.begin(), it->second.end());
      }
    }
    size_t p = t.find_first_not_of(" \t", close + 1);
    if (p == std::string::npos) fail("missing pattern");
    size_t e = PatternEnd(t, p);
    r.pattern = t.substr(p, e - p);
    std::string action = Trim(t.substr(e));
    if (action.empty() || action[0] != '{') fail("the action is C++ code in braces");
    int startLine = lineNo;
    while (BraceBalance(action) > 0) {
      if (!std::getline(in, line)) {
        lineNo = startLine;
        fail("action braces do not balance");
      }
      ++lineNo;
      action += "\n" + line;
    }
    r.action = action;
    spec.rules.push_back(r);
  }
  if (spec.className.empty() || spec.include.empty() || spec.tablesName.empty())
    throw Failure(path + ": %class, %include and %tables are required");
  if (!spec.allValues.count(0)) throw Failure(path + ": a start condition must have the value 0");
  if (spec.rules.empty()) throw Failure(path + ": no rules");
  if (spec.rules.size() > 5120) throw Failure(path + ": more than 5120 rules");
  if (!spec.runName.empty()) {
    if (!spec.defs.count(spec.runName)) throw Failure(path + ": %run names no %define");
    int found = 0;
    for (const Rule& r : spec.rules)
      if (r.pattern == "{" + spec.runName + "}+") {
        if (found) throw Failure(path + ":" + std::to_string(r.line) + ": a second run rule");
        found = r.number;
      }
    if (!found) throw Failure(path + ": no rule {" + spec.runName + "}+ for %run");
    spec.runRule = found;
    const Frag f = PatternParser(spec.defs[spec.runName], spec.defs).Parse();
    if (nfa[static_cast<size_t>(f.start)].next != f.end || !nfa[static_cast<size_t>(f.start)].eps.empty())
      throw Failure(path + ": %run needs a single character class");
    spec.runChars = nfa[static_cast<size_t>(f.start)].chars;
  }
  for (Rule& r : spec.rules) {
    try {
      r.frag = PatternParser(r.pattern, spec.defs).Parse();
      nfa[r.frag.end].acceptRule = r.number;
    } catch (const Failure& f) {
      throw Failure(path + ":" + std::to_string(r.line) + ": " + f.what());
    }
  }
  return spec;
}

// --- subset construction ---------------------------------------------------------------

using StateSet = std::vector<int>;  // sorted NFA states

StateSet Closure(std::vector<int> states) {
  std::vector<char> seen(nfa.size(), 0);
  std::vector<int> stack = states;
  StateSet out;
  while (!stack.empty()) {
    int s = stack.back();
    stack.pop_back();
    if (seen[static_cast<size_t>(s)]) continue;
    seen[static_cast<size_t>(s)] = 1;
    out.push_back(s);
    for (int t : nfa[static_cast<size_t>(s)].eps) stack.push_back(t);
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct DfaState {
  StateSet set;
  std::vector<int> rules;                       // accepting rules, ascending
  std::vector<std::pair<CharSet, int>> trans;   // classes -> next state
};

struct Dfa {
  std::vector<DfaState> states;
  std::map<StateSet, int> index;  // non-start states by their NFA set
};

int AddState(Dfa& dfa, const StateSet& set, bool shared, std::vector<int>& work) {
  if (shared) {
    auto it = dfa.index.find(set);
    if (it != dfa.index.end()) return it->second;
  }
  DfaState d;
  d.set = set;
  for (int s : set)
    if (nfa[static_cast<size_t>(s)].acceptRule) d.rules.push_back(nfa[static_cast<size_t>(s)].acceptRule);
  std::sort(d.rules.begin(), d.rules.end());
  d.rules.erase(std::unique(d.rules.begin(), d.rules.end()), d.rules.end());
  dfa.states.push_back(d);
  int n = static_cast<int>(dfa.states.size()) - 1;
  if (shared) dfa.index[set] = n;
  work.push_back(n);
  return n;
}

Dfa Build(const Spec& spec) {
  Dfa dfa;
  std::vector<int> work;
  int maxValue = *spec.allValues.rbegin();
  // States 0 .. maxValue + 1 are the start states, in order.
  for (int v = 0; v <= maxValue + 1; ++v) {
    int cond = v & ~1;
    std::vector<int> starts;
    for (const Rule& r : spec.rules)
      if (r.conditions.count(cond)) starts.push_back(r.frag.start);
    AddState(dfa, Closure(starts), false, work);
  }
  for (size_t w = 0; w < work.size(); ++w) {
    int n = work[w];
    std::vector<std::vector<int>> moves(256);
    for (int s : dfa.states[static_cast<size_t>(n)].set) {
      const NfaState& ns = nfa[static_cast<size_t>(s)];
      if (ns.next < 0) continue;
      for (size_t c = 0; c < 256; ++c)
        if (ns.chars.test(c)) moves[c].push_back(ns.next);
    }
    std::map<std::vector<int>, CharSet> groups;
    for (size_t c = 0; c < 256; ++c) {
      if (moves[c].empty()) continue;
      std::sort(moves[c].begin(), moves[c].end());
      moves[c].erase(std::unique(moves[c].begin(), moves[c].end()), moves[c].end());
      groups[moves[c]].set(c);
    }
    std::vector<std::pair<CharSet, int>> trans;
    for (auto& [targets, classes] : groups) {
      int t = AddState(dfa, Closure(targets), true, work);
      trans.emplace_back(classes, t);
    }
    // Frequent classes first would be faster; keep the order by the lowest class.
    auto lowest = [](const CharSet& cs) {
      size_t c = 0;
      while (c < 256 && !cs.test(c)) ++c;
      return c;
    };
    std::sort(trans.begin(), trans.end(), [&](const auto& a, const auto& b) {
      return lowest(a.first) < lowest(b.first);
    });
    dfa.states[static_cast<size_t>(n)].trans = std::move(trans);
  }
  return dfa;
}

void CheckCoverage(const Spec& spec, const Dfa& dfa) {
  // From each start state, every class other than 0 must reach a state with a match.
  for (int v : spec.allValues) {
    const DfaState& s = dfa.states[static_cast<size_t>(v)];
    CharSet covered;
    for (const auto& [classes, next] : s.trans)
      if (!dfa.states[static_cast<size_t>(next)].rules.empty()) covered |= classes;
    for (size_t c = 1; c < 256; ++c)
      if (!covered.test(c)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "character \\x%02zx is matched by no rule in condition %d", c, v);
        throw Failure(buf);
      }
    if (!s.rules.empty()) throw Failure("a rule matches the empty text");
  }
  // GetChar gives U+0000 at the end of the input again and again: a rule that reads it
  // would scan on past the end.
  for (const DfaState& s : dfa.states)
    for (const auto& t : s.trans)
      if (t.first.test(0)) throw Failure("a rule matches U+0000");
}

std::string Hex64(uint64_t v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%016llxull", static_cast<unsigned long long>(v));
  return buf;
}

std::string CommentText(std::string s) {
  // A backslash at the end of a line comment, blanks after it or not, would join the next
  // line to it.
  if (!s.empty() && s.back() == '\\') s += " (end of pattern)";
  return s;
}

void Emit(const Spec& spec, const Dfa& dfa, const std::string& rulesPath, const std::string& out) {
  std::ostringstream o;
  o << "// Generated by lexgen from " << rulesPath << "; do not edit.\n";
  o << "#include \"" << spec.include << "\"\n\n#include <cstdint>\n\n";
  o << "#include \"lexer/lzlexlib.h\"\n#include \"nodes/sourcetoken.h\"\n\nnamespace qs {\nnamespace {\n\n";
  std::vector<int> marks, matches, markLow, markHigh, matchLow, matchHigh, transLow, transHigh;
  std::vector<std::pair<CharSet, int>> trans;
  for (const DfaState& s : dfa.states) {
    markLow.push_back(static_cast<int>(marks.size()));
    matchLow.push_back(static_cast<int>(matches.size()));
    for (int r : s.rules) marks.push_back(r);
    for (int r : s.rules) matches.push_back(r);
    markHigh.push_back(static_cast<int>(marks.size()) - 1);
    matchHigh.push_back(static_cast<int>(matches.size()) - 1);
    transLow.push_back(static_cast<int>(trans.size()));
    for (const auto& t : s.trans) trans.push_back(t);
    transHigh.push_back(static_cast<int>(trans.size()) - 1);
  }
  auto array = [&](const char* name, const std::vector<int>& v) {
    o << "const int32_t " << name << "[] = {";
    if (v.empty()) o << "0";
    for (size_t i = 0; i < v.size(); ++i) o << (i % 16 == 0 ? "\n  " : " ") << v[i] << ",";
    o << "\n};\n\n";
  };
  array("kMarkRules", marks);
  array("kMatchRules", matches);
  o << "const TLzLexTransition kTransitions[] = {\n";
  for (const auto& [cs, next] : trans) {
    uint64_t w[4] = {0, 0, 0, 0};
    for (size_t c = 0; c < 256; ++c)
      if (cs.test(c)) w[c >> 6] |= uint64_t{1} << (c & 63);
    o << "  {{" << Hex64(w[0]) << ", " << Hex64(w[1]) << ", " << Hex64(w[2]) << ", " << Hex64(w[3])
      << "}, " << next << "},\n";
  }
  if (trans.empty()) o << "  {{0, 0, 0, 0}, 0},\n";
  o << "};\n\n";
  array("kMarkLow", markLow);
  array("kMarkHigh", markHigh);
  array("kMatchLow", matchLow);
  array("kMatchHigh", matchHigh);
  array("kTransLow", transLow);
  array("kTransHigh", transHigh);
  {
    uint64_t w[4] = {0, 0, 0, 0};
    for (size_t c = 0; c < 256; ++c)
      if (spec.runChars.test(c)) w[c >> 6] |= uint64_t{1} << (c & 63);
    o << "const uint64_t kRunClasses[4] = {" << Hex64(w[0]) << ", " << Hex64(w[1]) << ", " << Hex64(w[2])
      << ", " << Hex64(w[3]) << "};\n\n";
  }
  o << "}  // namespace\n\n";
  o << "// " << dfa.states.size() << " states, " << marks.size() << " marks, " << matches.size()
    << " matches, " << trans.size() << " transitions.\n";
  o << "extern const TLzLexTables " << spec.tablesName << ";\n";
  o << "const TLzLexTables " << spec.tablesName << " = {\n  " << dfa.states.size() << ", "
    << spec.rules.size()
    << ", kMarkRules, kMatchRules, kTransitions,\n  kMarkLow, kMarkHigh, kMatchLow, kMatchHigh, "
       "kTransLow, kTransHigh,\n  "
    << spec.runRule << ", kRunClasses};\n\n";
  o << "void " << spec.className << "::RuleAction(int32_t Rule) {\n";
  o << "  GetTokenText(MatchText);\n  switch (Rule) {\n";
  for (const Rule& r : spec.rules) {
    o << "    case " << r.number << ": {  // " << CommentText(r.pattern) << "\n";
    o << "#line " << r.line << " \"" << rulesPath << "\"\n";
    o << "      " << r.action << "\n";
    // Back to this file's own lines, so errors outside the actions point here.
    const std::string sofar = o.str();
    o << "#line " << std::count(sofar.begin(), sofar.end(), '\n') + 2 << " \"" << out << "\"\n";
    o << "    } break;\n";
  }
  o << "    default: break;\n  }\n}\n\n}  // namespace qs\n";
  // Write only when changed, so an unchanged rule file rebuilds nothing.
  std::string text = o.str();
  {
    std::ifstream old(out, std::ios::binary);
    if (old) {
      std::string prev((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
      if (prev == text) return;
    }
  }
  std::ofstream f(out, std::ios::binary);
  if (!f) throw Failure("cannot write " + out);
  f << text;
  if (!f) throw Failure("cannot write " + out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: lexgen <rules file> <output .cpp>\n";
    return 2;
  }
  try {
    Spec spec = ReadSpec(argv[1]);
    Dfa dfa = Build(spec);
    try {
      CheckCoverage(spec, dfa);
    } catch (const Failure& f) {
      throw Failure(std::string(argv[1]) + ": " + f.what());
    }
    Emit(spec, dfa, argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "lexgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
