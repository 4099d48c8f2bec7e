#include <gtest/gtest.h>

#include <memory>

#include "corpnorm/CorpNorm.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/frmcorpnorm.h"
#include "corpnorm/frmdezhc.h"
#include "corpnorm/frmgljsj.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"

namespace corp {
namespace {

class CorpNormDialogs : public test::ProgramFolderFixture {
 protected:
  void SetUp() override {
    program = std::make_unique<CorpNorm>(host, ProgramFolder().Path());
    program->Run();
    w = &*program->MainWindow;
  }
  void Press(const char* key) { w->Toolbar1.UserClickButton(w->Toolbar1.Buttons()(key)); }
  long FreeCode(long from) {
    for (long c = from; c < 2500; ++c)
      if (!program->Store.Exists(c)) return c;
    return 0;
  }

  test::ScriptedHost host;
  std::unique_ptr<CorpNorm> program;
  frmcorpnorm* w = nullptr;
};

TEST_F(CorpNormDialogs, ResourceItemDialogReadsAndWritesTheMachineData) {
  const long code = FreeCode(1000);
  ASSERT_NE(code, 0);
  w->yjcdqbglj.UserClick();
  const int r = static_cast<int>(code);
  w->VSFlexGrid1.SetTextMatrix(r, rescol::kMachine, "120.5,91,60,500,12");
  w->VSFlexGrid1.SetRow(r);
  host.OnModal<frmgljsj>("frmgljsj", [](frmgljsj& d) {
    EXPECT_EQ(d.Combo1.Text(), "台班");  // proposed for a machine without a unit
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(1, 3), "120.5");
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(4, 0), "91");
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(4, 3), "60");
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(5, 3), "12");
    EXPECT_EQ(d.VSFlexGrid1.TextMatrix(2, 3), "");
    d.Text2.SetText("企业吊车");
    d.Text4.SetText("0.5");
    d.Command1.UserClick();
  });
  Press("编辑");
  EXPECT_EQ(w->VSFlexGrid1.TextMatrix(r, rescol::kName), "企业吊车");
  EXPECT_EQ(w->VSFlexGrid1.TextMatrix(r, rescol::kPrice), "0.5");
  EXPECT_EQ(w->VSFlexGrid1.TextMatrix(r, rescol::kMachine), "120.5,91,60,500,12");
  EXPECT_TRUE(program->Store.IsEnterprise(code));
  EXPECT_EQ(program->Store.StoreMachineData[code], "120.5,91,60,500,12");
  // Listed again from the store, the new resource is an enterprise one.
  w->yjcdqyglj.UserClick();
  bool listed = false;
  for (int row = 1; row < w->VSFlexGrid1.Rows(); ++row)
    if (w->VSFlexGrid1.TextMatrix(row, rescol::kCode) == std::to_string(code))
      listed = w->VSFlexGrid1.TextMatrix(row, rescol::kName) == "企业吊车";
  EXPECT_TRUE(listed);
}

TEST_F(CorpNormDialogs, ResourceItemDialogRefusesMissingTextsAndSeparators) {
  const long code = FreeCode(2);
  w->yjcdqbglj.UserClick();
  w->VSFlexGrid1.SetRow(static_cast<int>(code));
  host.OnModal<frmgljsj>("frmgljsj", [this](frmgljsj& d) {
    EXPECT_FALSE(d.Frame2.Visible());
    host.AnswerMsgBox("请输入工料机名称、单位及基价", ui::kAnswerOk);
    d.Command1.UserClick();
    d.Text2.SetText("砂,细");
    d.Combo1.SetText("m3");
    host.AnswerMsgBox("逗号(,，)为分隔符，请不要使用。", ui::kAnswerOk);
    d.Command1.UserClick();
    d.Command2.UserClick();
  });
  Press("编辑");
  EXPECT_EQ(w->VSFlexGrid1.TextMatrix(static_cast<int>(code), rescol::kName), "");
  EXPECT_FALSE(program->Store.Exists(code));
}

TEST_F(CorpNormDialogs, CombinationDialogOffersTheQuotasAndClosesUpTheCombinedOnes) {
  // The quota data was opened at the start, so the dialog offers its quotas at once.
  w->SSTab1.UserSelectTab(kQuotaTab);
  w->VSFlexGrid2.SetTextMatrix(1, quotacol::kCode, "10000");
  w->VSFlexGrid2.SetTextMatrix(2, quotacol::kCode, "10001");
  w->VSFlexGrid2.SetTextMatrix(2, quotacol::kName, "一类土");
  w->VSFlexGrid2.SetTextMatrix(2, quotacol::kQuantity, "100");
  w->VSFlexGrid2.SetTextMatrix(2, quotacol::kUnit, "m3");
  w->SSTab1.UserSelectTab(kCombinationTab);
  w->VSFlexGrid3.SetRow(1);
  host.OnModal<frmdezhc>("frmdezhc", [](frmdezhc& d) {
    EXPECT_EQ(d.Combo1.ListCount(), 2);
    d.Combo1.SetText("10001,一类土,100,m3");
    d.Combo3.SetText("10005");
    d.Command1.UserClick();
  });
  Press("编辑");
  EXPECT_EQ(w->VSFlexGrid3.TextMatrix(1, combcol::kCode), "10001");
  EXPECT_EQ(w->VSFlexGrid3.TextMatrix(1, combcol::kName), "一类土,100,m3");
  EXPECT_EQ(w->VSFlexGrid3.TextMatrix(1, combcol::kFirst), "10005");
  EXPECT_EQ(w->VSFlexGrid3.TextMatrix(1, combcol::kSecond), "");
}

// A combination grid or quota grid too narrow for the dialog's cells: the load and the OK name
// their failure, the load opens what it filled, and a failed OK keeps the dialog open.
TEST_F(CorpNormDialogs, CombinationDialogNamesItsFailures) {
  w->SSTab1.UserSelectTab(kQuotaTab);
  Press("打开");
  w->VSFlexGrid2.SetTextMatrix(1, quotacol::kCode, "10001");
  w->VSFlexGrid2.SetCols(quotacol::kName);  // the list entry needs the name
  w->SSTab1.UserSelectTab(kCombinationTab);
  w->VSFlexGrid3.SetRow(1);
  host.AnswerMsgBox("在启动定额组合窗体时出错，请再试试。", ui::kAnswerOk);
  host.OnModal<frmdezhc>("frmdezhc", [this](frmdezhc& d) {
    EXPECT_EQ(d.Combo1.ListCount(), 0);
    d.Combo1.SetText("10001");
    w->VSFlexGrid3.SetCols(combcol::kFirst);  // no room for the combined quotas
    host.AnswerMsgBox("在将数据写入到表格时出错，请再试试。", ui::kAnswerOk);
    d.Command1.UserClick();
    EXPECT_TRUE(d.IsLoaded());
    d.Command2.UserClick();
  });
  Press("编辑");
  EXPECT_EQ(host.Prompts().at(0).title, "信息提示");
  EXPECT_EQ(w->VSFlexGrid3.TextMatrix(1, combcol::kCode), "10001");  // written before the failure
}

}  // namespace
}  // namespace corp
