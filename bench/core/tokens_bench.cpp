// Printed token text and plain node text over a long token list: printers call the first
// for nearly every token they emit.
#include <benchmark/benchmark.h>

#include <string>

#include "nodes/sourcetoken.h"
#include "nodes/u_nodes.h"

namespace {

using namespace qs;

// select a , b -- c <newline> from t where x = 1 <blank>, repeated.
void Fill(TSourceTokenList& list, int repeats) {
  // Each piece pairs a token's text with its type; the 19 pieces make one repeat of the statement.
  struct Piece {
    const char16_t* text;
    TLzTokenType type;
  };
  static const Piece pieces[] = {
      {u"select", ttKeyword}, {u" ", ttWhitespace},  {u"a", ttIdentifier},
      {u",", ttComma},        {u" ", ttWhitespace},  {u"b", ttIdentifier},
      {u" ", ttWhitespace},   {u"-- c", ttLineComment}, {u"\r\n", ttNewline},
      {u"from", ttKeyword},   {u" ", ttWhitespace},  {u"t", ttIdentifier},
      {u" ", ttWhitespace},   {u"where", ttKeyword}, {u" ", ttWhitespace},
      {u"x", ttIdentifier},   {u"=", ttEqual},       {u"1", ttNumber},
      {u" ", ttWhitespace}};
  for (int r = 0; r < repeats; ++r) {
    for (const Piece& p : pieces) {
      TSourceToken* t = NewSourceToken(nullptr, p.text, p.type, 0, 0, 1, 1);
      list.Add(t);
      // PosInList is set after Add, so Count() - 1 is the index the token was just stored at.
      t->OwnerList = &list;
      t->PosInList = list.Count() - 1;
    }
  }
}

void BM_PrintedTokenText(benchmark::State& state) {
  TSourceTokenList list(true);
  // range(0) is the repeat count: Arg(100) gives 1900 tokens and Arg(1000) gives 19000.
  Fill(list, static_cast<int>(state.range(0)));
  // Declared outside the loops so that every AsText call writes into the same string.
  std::u16string text;
  for (auto _ : state) {
    size_t total = 0;
    for (TSourceToken* t : list) {
      t->AsText(text);
      total += text.size();
    }
    // Passing the summed sizes keeps the AsText calls from being optimized away.
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * list.Count());
}
BENCHMARK(BM_PrintedTokenText)->Arg(100)->Arg(1000);

void BM_NodePlainText(benchmark::State& state) {
  TSourceTokenList list(true);
  Fill(list, static_cast<int>(state.range(0)));
  // The node visits the tokens itself, inside IterateCompound, and skips every token whose IsSolid
  // is false.
  struct TokenNode : TLz_Node {
    TSourceTokenList* Source = nullptr;
    void Iterate(TLzVisitorAbs* Visitor) override {
      IterateCompound(Visitor, [&] {
        for (TSourceToken* t : *Source)
          if (t->IsSolid()) t->Iterate(Visitor);
      });
    }
  } node;
  node.Source = &list;
  std::u16string text;
  for (auto _ : state) {
    node.AsText(text);
    benchmark::DoNotOptimize(text.data());
  }
  // Items count every token in the list, including the ones Iterate skips.
  state.SetItemsProcessed(state.iterations() * list.Count());
}
BENCHMARK(BM_NodePlainText)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
