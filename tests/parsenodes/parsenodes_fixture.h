// Hand-built token lists and trees for the shared and raw parse node tests: a small word
// splitter stands in for a lexer and fills an owning list as the facade does; nodes are kept
// and freed as a parser's node list would.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "nodes/fmtopt.h"
#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"
#include "nodes/u_nodes_shared.h"
#include "nodes/u_parsenodes.h"

namespace qs::ptest {

// Fixes the case options for a test and puts GlobalFmtOpt and the node services back after.
class OptionsGuard {
public:
  OptionsGuard() : saved_(*GlobalFmtOpt), services_(LzNodeServices) {
    GlobalFmtOpt->keywordcs = csUppercase;
    GlobalFmtOpt->identifiercs = csLowercase;
    GlobalFmtOpt->functionnamecs = csInitCap;
    GlobalFmtOpt->compactmode = cpmnone;
  }
  ~OptionsGuard() {
    *GlobalFmtOpt = saved_;
    LzNodeServices = services_;
  }

private:
  TLzFmtOpt saved_;
  TLzNodeServices services_;
};

// An owning token list filled like the facade's main list. Words in upper case are
// keywords, other words identifiers; ":x" is a bind variable and "@x" a SQL variable.
class Tokens {
public:
  TSourceTokenList List{true};

  explicit Tokens(const std::u16string& Source) { Lex(Source); }

  // The n-th (from 0) solid token.
  TSourceToken* operator[](int n) const {
    for (int32_t i = 0; i < List.Count(); ++i)
      if (List.Items(i)->IsSolid() && n-- == 0) return List.Items(i);
    ADD_FAILURE() << "no such solid token";
    return nullptr;
  }
  int SolidCount() const {
    int n = 0;
    for (int32_t i = 0; i < List.Count(); ++i) n += List.Items(i)->IsSolid() ? 1 : 0;
    return n;
  }
  // The solid tokens from First to Last (inclusive).
  std::vector<TSourceToken*> Range(int First, int Last) const {
    std::vector<TSourceToken*> v;
    for (int i = First; i <= Last; ++i) v.push_back((*this)[i]);
    return v;
  }

private:
  TSourceToken* Add(const std::u16string& text, TLzTokenType type) {
    TSourceToken* t = NewSourceToken(nullptr, text, type, 0, 0, 1, 1);
    List.Add(t);
    t->OwnerList = &List;
    t->PosInList = List.Count() - 1;
    return t;
  }
  static bool IsWordChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'$';
  }
  static bool IsUpperWord(const std::u16string& w) {
    bool letter = false;
    for (char16_t c : w) {
      if (c >= u'a' && c <= u'z') return false;
      if (c >= u'A' && c <= u'Z') letter = true;
    }
    return letter;
  }
  void Lex(const std::u16string& s) {
    size_t i = 0;
    while (i < s.size()) {
      const char16_t c = s[i];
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
        const size_t e = s.find(u"*/", j + 1);
        j = e == std::u16string::npos ? s.size() : e + 2;
        Add(s.substr(i, j - i), ttBlockComment);
      } else if (c == u'\'') {
        while (j < s.size() && s[j] != u'\'') ++j;
        if (j < s.size()) ++j;
        Add(s.substr(i, j - i), ttString);
      } else if (c == u':' || c == u'@') {
        while (j < s.size() && IsWordChar(s[j])) ++j;
        Add(s.substr(i, j - i), c == u':' ? ttBindVar : ttSqlVar);
      } else if (c >= u'0' && c <= u'9') {
        while (j < s.size() && s[j] >= u'0' && s[j] <= u'9') ++j;
        Add(s.substr(i, j - i), ttNumber);
      } else if (IsWordChar(c)) {
        while (j < s.size() && IsWordChar(s[j])) ++j;
        const std::u16string w = s.substr(i, j - i);
        Add(w, IsUpperWord(w) ? ttKeyword : ttIdentifier);
      } else {
        Add(s.substr(i, 1), c == u',' ? ttComma : c == u'(' ? ttLeftParen
                                                 : c == u')' ? ttRightParen
                                                             : ttOtherChar);
      }
      i = j;
    }
  }
};

// Keeps the nodes a test makes and frees them at its end, as a parser's node list does.
class Nodes {
public:
  template <class T>
  T* Make() {
    T* n = CreateNodeByClass<T>();
    nodes_.Add(n);
    return n;
  }
  // A list node of the given items.
  TLz_List* List(std::initializer_list<TLzVisitedAbs*> Items) {
    TLz_List* l = Make<TLz_List>();
    for (TLzVisitedAbs* i : Items) l->Add(i);
    return l;
  }
  // An identifier node over a token, with the separator written before it.
  TLz_Ident* Ident(TSourceToken* Token, TSourceToken* Separator = nullptr) {
    auto* n = Make<TLz_Ident>();
    n->Token = Token;
    n->SeparatorToken = Separator;
    return n;
  }
  // A qualified name: Head, then each part after a "." (its first separator, or the LinkToken
  // of a later part) that the caller passes as the part's LinkToken beforehand.
  TLz_Attr* Attr(TSourceToken* Head, TSourceToken* FirstSeparator = nullptr,
                 std::initializer_list<TSourceToken*> Parts = {}) {
    auto* n = Make<TLz_Attr>();
    n->HeadToken = Head;
    n->FirstSeparator = FirstSeparator;
    if (Parts.size() > 0) {
      n->Parts = Make<TLz_List>();
      for (TSourceToken* p : Parts) n->Parts->Add(p);
    }
    return n;
  }

private:
  TObjectList<TLz_Node> nodes_{true};
};

// A parent that walks one child, so that the child's tokens reach a plain text built by a
// walk whatever the child's own AsText does.
class TWrap : public TLz_Node {
public:
  explicit TWrap(TComponent* AOwner = nullptr) : TLz_Node(AOwner) {}
  QS_CLASS_NAME(TWrap)
  TLzVisitedAbs* Child = nullptr;
  void Iterate(TLzVisitorAbs* Visitor) override {
    IterateCompound(Visitor, [&] { IterateIf(Child, Visitor); });
  }
};

inline std::u16string PlainText(TLz_Node* n) {
  std::u16string s = u"(untouched)";
  n->AsText(s);
  return s;
}

inline std::u16string PrettyOf(TLz_Node* n) {
  std::u16string s = u"(untouched)";
  n->PrettyText(s);
  return s;
}

// Records the texts of the tokens a walk hands to Visit, in order.
class TokenWalk : public TLzVisitorAbs {
public:
  std::vector<std::u16string> Texts;
  void Visit(TLzVisitedAbs* Obj) override {
    TLzVisitorAbs::Visit(Obj);
    if (auto* t = dynamic_cast<TSourceToken*>(Obj)) Texts.push_back(t->Text.str());
  }
};

inline std::vector<std::u16string> WalkTexts(TLzVisitedAbs* Obj) {
  TokenWalk w;
  Obj->Iterate(&w);
  EXPECT_EQ(w.Depth, 0);
  return w.Texts;
}

// The raw texts of the solid tokens of a source text, in order.
inline std::vector<std::u16string> SolidTexts(const Tokens& T) {
  std::vector<std::u16string> v;
  for (int i = 0; i < T.SolidCount(); ++i) v.push_back(T[i]->Text.str());
  return v;
}

}  // namespace qs::ptest
