/*
 * Checks the pretty-printer base classes: TCustomPP answers with a fixed abstract-class message,
 * TDummyPP returns its owner node's plain text or names the owner's wrong class, and a node's
 * PrettyText goes through whichever printer it holds. The TFmtOptPP tests show it copies the
 * global format options once at construction and keeps a single saved level for SaveOptions and
 * RestoreOptions.
 */
#include <gtest/gtest.h>

#include "nodes_fixture.h"
#include "printer/custompp.h"

namespace qs::test {
namespace {

TEST(PrinterBase, AbstractPrinterAndDummyPrinterTexts) {
  TLz_Node node;
  node.SetText(u"select 1");
  auto* base = new TCustomPP(&node);
  std::u16string text;
  base->PrettyText(text);
  EXPECT_EQ(text, u"Abstract class of Pretty printer can not return pretty text");
  EXPECT_EQ(base->NameWidth, 0);

  auto* dummy = new TDummyPP(&node);
  dummy->PrettyText(text);
  EXPECT_EQ(text, u"select 1");

  // A token is given as the owner, so the dummy printer reports that class name instead of any
  // text.
  TSourceToken notANode;
  auto* wrong = new TDummyPP(&notANode);
  wrong->PrettyText(text);
  EXPECT_EQ(text, u"Pretty printer owner class is wrong: TSourceToken");
  // the owners free the printers
}

TEST(PrinterBase, OwnerOfTheWrongClassMessage) {
  TLz_List owner;
  TCustomPP pp(&owner);
  EXPECT_EQ(pp.OwnerClassMessage(u"TLz_Attr"),
            u"Owner class should be TLz_Attr, error classtype:TLz_List");
  pp.GetOwner()->RemoveComponent(&pp);  // no owner: the message still holds
  EXPECT_EQ(pp.OwnerClassMessage(u"TLz_Attr"),
            u"Owner class should be TLz_Attr, error classtype:nil");
}

TEST(PrinterBase, NodePrettyTextGoesThroughItsPrinter) {
  NodeOwner nodes;
  TTestNode* n = nodes.Make();
  n->SetText(u"plain");
  n->Printer = new TCustomPP(n);
  std::u16string text;
  n->PrettyText(text);
  EXPECT_EQ(text, u"Abstract class of Pretty printer can not return pretty text");
  n->Printer = new TDummyPP(n);  // the first printer stays owned by the node
  n->PrettyText(text);
  EXPECT_EQ(text, u"plain");
}

TEST(FmtOptPrinter, KeepsTheOptionsOfItsCreation) {
  OptionsGuard guard;
  GlobalFmtOpt->lfc = lfcBeforeComma;
  GlobalFmtOpt->ExprListStyle = lsWrapped;
  GlobalFmtOpt->AndOrLineBreak = 0;
  // Built after the options are set and before they change, so the later edits to GlobalFmtOpt
  // must not reach this printer.
  TFmtOptPP pp(nullptr);
  GlobalFmtOpt->lfc = lfcAfterComma;
  GlobalFmtOpt->ExprListStyle = lsStacked;
  EXPECT_EQ(pp.LfcCur, lfcBeforeComma);
  EXPECT_EQ(pp.LfcSaved, lfcBeforeComma);
  EXPECT_EQ(pp.ListStyleCur, lsWrapped);
  EXPECT_EQ(pp.ListStyleSaved, lsWrapped);
  EXPECT_EQ(pp.AndOrCur, 0);
}

TEST(FmtOptPrinter, SaveAndRestoreHandOptionsDownForOneCall) {
  OptionsGuard guard;
  GlobalFmtOpt->lfc = lfcAfterComma;
  GlobalFmtOpt->ExprListStyle = lsStacked;
  TFmtOptPP pp(nullptr);

  // SaveOptions copies the current values into the saved slots; RestoreOptions copies them back
  // over whatever was changed in between.
  pp.SaveOptions();
  pp.LfcCur = lfcBeforeCommaWithSpace;
  pp.AndOrCur = 2;
  pp.ListStyleCur = lsWrapped;
  pp.RestoreOptions();
  EXPECT_EQ(pp.LfcCur, lfcAfterComma);
  EXPECT_EQ(pp.AndOrCur, 0);
  EXPECT_EQ(pp.ListStyleCur, lsStacked);

  // One saved level: a second save overwrites the first.
  pp.SaveOptions();
  pp.ListStyleCur = lsWrapped;
  // Trace: the first save stored lsStacked, this one stores lsWrapped over it, so the restore
  // below yields lsWrapped.
  pp.SaveOptions();
  pp.ListStyleCur = lsStacked;
  pp.RestoreOptions();
  EXPECT_EQ(pp.ListStyleCur, lsWrapped);
}

}  // namespace
}  // namespace qs::test
