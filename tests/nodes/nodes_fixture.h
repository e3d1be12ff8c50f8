// Hand-built token lists and trees for the node tests: a tiny word splitter stands in for
// a lexer, a test node walks its children in order, and a guard restores the options.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"

namespace qs::test {

// Puts GlobalFmtOpt back as it was when the test ends.
class OptionsGuard {
public:
  OptionsGuard() : saved_(*GlobalFmtOpt) {}
  ~OptionsGuard() { *GlobalFmtOpt = saved_; }

private:
  TLzFmtOpt saved_;
};

inline constexpr int32_t kKeywordCode = 300;

// An owning token list filled like the facade fills its main list.
class TokenFixture {
public:
  TSourceTokenList List{true};

  TSourceToken* Add(const std::u16string& text, TLzTokenType type, int32_t code = -1) {
    TSourceToken* t = NewSourceToken(nullptr, text, type, 0, 0, 1, 1);
    t->TokenCode = code >= 0 ? code : DefaultCode(text, type);
    List.Add(t);
    t->OwnerList = &List;
    t->PosInList = List.Count() - 1;
    return t;
  }

  // Splits text into blanks, line breaks ("\n" or "\r\n"), "--" and "/* */" comments,
  // words and single characters. Words in the keyword set are keywords, others
  // identifiers; a word starting with '"' or '[' runs to its closing quote or bracket.
  void Lex(const std::u16string& s) {
    size_t i = 0;
    while (i < s.size()) {
      char16_t c = s[i];
      size_t j = i + 1;
      if (c == u' ' || c == u'\t') {
        while (j < s.size() && (s[j] == u' ' || s[j] == u'\t')) ++j;
        Add(s.substr(i, j - i), ttWhitespace);
      } else if (c == u'\r' || c == u'\n') {
        if (c == u'\r' && j < s.size() && s[j] == u'\n') ++j;
        Add(s.substr(i, j - i), ttNewline);
      } else if (c == u'-' && j < s.size() && s[j] == u'-') {
        while (j < s.size() && s[j] != u'\r' && s[j] != u'\n') ++j;
        Add(s.substr(i, j - i), ttLineComment);
      } else if (c == u'/' && j < s.size() && s[j] == u'*') {
        size_t e = s.find(u"*/", j + 1);
        j = e == std::u16string::npos ? s.size() : e + 2;
        Add(s.substr(i, j - i), ttBlockComment);
      } else if (c == u'"' || c == u'[') {
        char16_t close = c == u'"' ? u'"' : u']';
        while (j < s.size() && s[j] != close) ++j;
        if (j < s.size()) ++j;
        Add(s.substr(i, j - i), c == u'"' ? ttQuotedIdent : ttBracketIdent);
      } else if (c == u'\'') {
        while (j < s.size() && s[j] != u'\'') ++j;
        if (j < s.size()) ++j;
        Add(s.substr(i, j - i), ttString);
      } else if (IsWordChar(c)) {
        while (j < s.size() && IsWordChar(s[j])) ++j;
        std::u16string w = s.substr(i, j - i);
        Add(w, IsKeyword(w) ? ttKeyword : ttIdentifier);
      } else {
        Add(s.substr(i, 1), CharType(c), c);
      }
      i = j;
    }
  }

  TSourceToken* At(int32_t i) const { return List.Items(i); }

  // Index of the n-th (from 0) token whose text is text.
  int32_t IndexOf(const std::u16string& text, int n = 0) const {
    for (int32_t i = 0; i < List.Count(); ++i)
      if (List.Items(i)->Text == text && n-- == 0) return i;
    ADD_FAILURE() << "no such token";
    return -1;
  }
  TSourceToken* Find(const std::u16string& text, int n = 0) const {
    return List.Items(IndexOf(text, n));
  }

private:
  static bool IsWordChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
  }
  static bool IsKeyword(const std::u16string& w) {
    static const char16_t* const kWords[] = {
        u"select", u"from", u"where", u"create", u"table", u"view", u"is", u"not",
        u"null", u"global", u"temporary", u"temp", u"local", u"or", u"replace",
        u"and", u"force", u"as", u"in"};
    std::u16string lower;
    for (char16_t c : w) lower += (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    for (const char16_t* k : kWords)
      if (lower == k) return true;
    return false;
  }
  static TLzTokenType CharType(char16_t c) {
    switch (c) {
      case u';': return ttSemicolon;
      case u',': return ttComma;
      case u'.': return ttPeriod;
      case u'+': return ttPlus;
      case u'(': return ttLeftParen;
      case u')': return ttRightParen;
      case u'=': return ttEqual;
      default: return ttOtherChar;
    }
  }
  static int32_t DefaultCode(const std::u16string& text, TLzTokenType type) {
    switch (type) {
      case ttWhitespace: return tkWhitespace;
      case ttNewline: return tkNewline;
      case ttLineComment: return tkLineComment;
      case ttBlockComment: return tkBlockComment;
      case ttIdentifier:
      case ttQuotedIdent:
      case ttBracketIdent: return tkIdentifier;
      case ttString: return tkString;
      case ttKeyword: return kKeywordCode;
      default: return text.size() == 1 ? text[0] : tkOperator;
    }
  }
};

inline std::u16string Printed(const TSourceToken* t) {
  std::u16string s = u"(untouched)";
  t->AsText(s);
  return s;
}

inline std::u16string PlainText(TLz_Node* n) {
  std::u16string s;
  n->AsText(s);
  return s;
}

// A node that walks its tokens and child nodes in the order they were given.
class TTestNode : public TLz_Node {
public:
  explicit TTestNode(TComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  QS_CLASS_NAME(TTestNode)

  std::vector<TLzVisitedAbs*> Children;
  // Runs after the child with this index has been walked (used to raise failures).
  std::function<void(size_t)> AfterChild;

  TTestNode* With(std::initializer_list<TLzVisitedAbs*> children) {
    for (auto* c : children) {
      Children.push_back(c);
      if (auto* t = dynamic_cast<TSourceToken*>(c)) Tokens->Add(t);
    }
    return this;
  }

  void Iterate(TLzVisitorAbs* Visitor) override {
    IterateCompound(Visitor, [&] {
      for (size_t i = 0; i < Children.size(); ++i) {
        IterateIf(Children[i], Visitor);
        if (AfterChild) AfterChild(i);
      }
    });
  }
};

// Keeps the nodes a test makes and frees them at its end, as a parser's node list does.
class NodeOwner {
public:
  template <class T = TTestNode>
  T* Make() {
    T* n = CreateNodeByClass<T>();
    nodes_.Add(n);
    return n;
  }

private:
  TObjectList<TLz_Node> nodes_{true};
};

}  // namespace qs::test
