// The edit node dialog: what it opens with for each kind of row, the checks of 确定 that refuse
// and write nothing, what it writes back (fee-class rates, quota-name indent, level style,
// formula), and the ways to it (编辑 > 编辑文本, the context menu, the outline tree's 编辑节点).
#include "WorksheetFixture.h"
#include "platform/ui/Keys.h"
#include "worksheet/dialogs/frmbjjd.h"

namespace test {
namespace {

constexpr const char* kQuotaQuantityRefused = "定额数量必须是1、10、100、1000等数据，请重新输入";

class EditNode : public WorksheetFixture {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    hyd::FeeRateSet& fees = program().ModPubVar.ProjectRecords.FeeRateSet;
    for (long k = 0; k <= hyd::FeeRateSet::kMaxClass; ++k) fees.FeeClassNames[k].clear();
    fees.FeeClassNames[0] = "0  不计综合费率";
    fees.FeeClassNames[1] = "1  一类土石方工程";
    fees.FeeClassNames[2] = "  ";  // blank names are not offered
    fees.FeeClassNames[3] = "3  混凝土工程";
    fees.FeeClassNames[31] = "31  不在列表中";
    for (long k : {0L, 1L, 3L}) {
      fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(k)] = 1 + k;
      fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(k)] = 2.5 + k;
      fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(k)] = 10 + k;
    }
    Pub().DisplaySettings.QuotaNamePrefix = "    ";
    FillRows();
  }
  void FillRows() {
    // Row 1 an item of level 1, row 2 a quota under it, row 3 a standard row.
    Fill(1, {{col::RowId, "100"}, {col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"},
             {col::Unit, "m3"}, {col::Quantity, "120"}, {col::QuantityFormula, "100+20: 2位"}, {col::Remark, "旧"}});
    Fill(2, {{col::RowId, "101"}, {col::QuotaNumber, "10123"}, {col::Name, "    挖土方"}, {col::Unit, "100m3"},
             {col::Quantity, "1.2"}, {col::FeeClass, "1  一类土石方工程"}, {col::LibraryTag, "预算"},
             {col::QuotaQuantity, "100"}});
    Fill(3, {{col::RowId, "20"}, {col::Name, "第一部分  建筑工程"}});
  }
  hyd::HydBudget& program() { return Main().Program(); }
  hyd::ModPubVar& Pub() { return program().ModPubVar; }

  // Opens the dialog on the row through 编辑 > 编辑文本 and runs the script while it is shown.
  void Edit(int row, std::function<void(hyd::frmbjjd&)> script) {
    Sheet().Select(row, col::Name);
    host.OnModal<hyd::frmbjjd>("frmbjjd", [script](hyd::frmbjjd& w) {
      script(w);
      if (w.IsLoaded()) w.Command2.UserClick();
    });
    Main().yjcdbjwb.UserClick();
  }
};

TEST_F(EditNode, OpensWithTheRowsFieldsAndLocksByItsKind) {
  Edit(1, [](hyd::frmbjjd& w) {
    EXPECT_EQ(w.Caption(), "编辑节点");
    EXPECT_EQ(w.Label1(1).Caption(), "级别");
    EXPECT_EQ(w.Text1(1).Text(), "1");
    EXPECT_EQ(w.Text1(3).Text(), "土方工程");
    EXPECT_EQ(w.Text1(7).Text(), "旧");
    EXPECT_TRUE(w.Text1(0).Locked());
    EXPECT_FALSE(w.Text1(1).Locked());
    EXPECT_TRUE(w.Text1(4).Locked());
    EXPECT_TRUE(w.Text1(8).Locked());
    EXPECT_EQ(w.Text1(8).ToolTipText(), "不是定额不能编辑");
    EXPECT_FALSE(w.Combo1.Enabled());
    EXPECT_FALSE(w.Label2.Visible());
  });
  Edit(2, [](hyd::frmbjjd& w) {
    EXPECT_EQ(w.Text1(3).Text(), "挖土方");  // shown trimmed
    EXPECT_EQ(w.Text1(8).Text(), "100");
    EXPECT_FALSE(w.Text1(8).Locked());
    EXPECT_EQ(w.Text1(4).ToolTipText(), "定额号不能进行编辑");
    EXPECT_TRUE(w.Combo1.Enabled());
    EXPECT_EQ(w.Combo1.Text(), "1  一类土石方工程");
    // Classes 0 to 29 with a name; the blank one and those above 29 are left out.
    ASSERT_EQ(w.Combo1.ListCount(), 3);
    EXPECT_EQ(w.Combo1.List(2), "3  混凝土工程");
    EXPECT_TRUE(w.Label2.Visible());
    EXPECT_EQ(w.Label2.Caption(), "100m3  预算");
  });
  Edit(3, [](hyd::frmbjjd& w) {
    EXPECT_TRUE(w.Text1(1).Locked());
    EXPECT_EQ(w.Text1(1).ToolTipText(), "软件保留行,级别不能进行编辑");
  });
}

TEST_F(EditNode, RefusalsWriteNothingAndKeepTheDialogOpen) {
  Fill(4, {{col::RowId, "102"}, {col::QuotaNumber, "5000"}, {col::Name, "旧号"}});
  struct Case {
    int row;
    int box;
    const char* typed;
    const char* message;
  } cases[] = {
      {1, 1, "", "级别必须输入1～9的数据,以便正确计算"},
      {1, 1, "0", "级别必须输入1～9的数据,以便正确计算"},
      // Column 0 has no caption, so the list of captions begins with "、".
      {2, 1, "2", "本项为工程细目(定额)，不能存在、级别、项目节号号，请重新编辑。"},
      {2, 2, "1.", "本项为工程细目(定额)，不能存在、级别、项目节号号，请重新编辑。"},
      {2, 8, "0", kQuotaQuantityRefused},
      {2, 8, "", kQuotaQuantityRefused},
      // A quota number under 10000 has no quota-quantity box to fill: it can never be saved.
      {4, 3, "新名", kQuotaQuantityRefused},
      // Beyond the per-level tables: refused before anything is written.
      {1, 1, "102", "在保存数据文件时出错，请再试试。"},
      {1, 1, "-1", "在保存数据文件时出错，请再试试。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string before = Cell(c.row, col::Name) + "|" + Cell(c.row, col::Level) + "|" + Cell(c.row, col::Remark);
    host.AnswerMsgBox(c.message, ui::kAnswerOk);
    Edit(c.row, [&c](hyd::frmbjjd& w) {
      w.Text1(c.box).SetText(c.typed);
      w.Text1(7).SetText("新备注");
      w.Command1.UserClick();
      EXPECT_TRUE(w.IsLoaded());
    });
    EXPECT_EQ(Cell(c.row, col::Name) + "|" + Cell(c.row, col::Level) + "|" + Cell(c.row, col::Remark), before);
    EXPECT_EQ(State().ProjectModified, 0);
  }
  // A fee class beyond the rate table is refused as well.
  host.AnswerMsgBox("在保存数据文件时出错，请再试试。", ui::kAnswerOk);
  Edit(2, [](hyd::frmbjjd& w) {
    w.Combo1.SetText("36  超出");
    w.Command1.UserClick();
    EXPECT_TRUE(w.IsLoaded());
  });
  EXPECT_EQ(Cell(2, col::FeeClass), "1  一类土石方工程");
}

TEST_F(EditNode, ReservedRowsGoWithoutLevelAndRow50MayToo) {
  Fill(5, {{col::RowId, "50"}, {col::Level, "2"}, {col::Name, "五十"}});
  for (int row : {3, 5}) {
    Edit(row, [](hyd::frmbjjd& w) {
      w.Text1(1).SetText("");
      w.Command1.UserClick();
      EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_EQ(Cell(row, col::Level), "");
    EXPECT_EQ(Sheet().Cell(grid::CellAlignment, row, col::Name), 1);
  }
  EXPECT_EQ(State().ProjectModified, 1);
}

TEST_F(EditNode, AQuotaRowGetsItsIndentRatesAndQuotaQuantity) {
  struct Case {
    const char* feeClass;
    const char* written;
    const char* measures;  // rates of the class: measures 1 + k, site 2.5 + k, indirect 10 + k
    const char* site;
    const char* indirect;
  } cases[] = {
      {"3  混凝土工程", "3  混凝土工程", "4", "5.5", "13"},
      {"0  不计综合费率", "", "1", "2.5", "10"},  // class 0 is not kept, its rates are
      {"1  一类土石方工程", "1  一类土石方工程", "2", "3.5", "11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feeClass);
    Edit(2, [&c](hyd::frmbjjd& w) {
      w.Text1(3).SetText("  挖土方|二类  ");
      w.Combo1.SetText(c.feeClass);
      w.Text1(8).SetText("0.5");
      w.Command1.UserClick();
      EXPECT_FALSE(w.IsLoaded());
    });
    // Repeated edits never add a second indent; the bar is gone.
    EXPECT_EQ(Cell(2, col::Name), "    挖土方二类");
    EXPECT_EQ(Cell(2, col::FeeClass), c.written);
    EXPECT_EQ(Cell(2, col::MeasuresRate), c.measures);
    EXPECT_EQ(Cell(2, col::SiteFundsRate), c.site);
    EXPECT_EQ(Cell(2, col::IndirectRate), c.indirect);
    EXPECT_EQ(Cell(2, col::QuotaQuantity), "0.5");
    EXPECT_EQ(Cell(2, col::QuotaNumber), "10123");
  }
  EXPECT_EQ(State().ProjectModified, 1);
}

TEST_F(EditNode, AChangedQuantityDropsTheFormulaAnUnchangedOneKeepsIt) {
  Edit(1, [](hyd::frmbjjd& w) {
    w.Text1(6).SetText("120.0");  // the same number
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(1, col::Quantity), "120");
  EXPECT_EQ(Cell(1, col::QuantityFormula), "100+20: 2位");
  Edit(1, [](hyd::frmbjjd& w) {
    w.Text1(6).SetText("130");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(1, col::Quantity), "130");
  EXPECT_EQ(Cell(1, col::QuantityFormula), "");
}

TEST_F(EditNode, TheLevelSetsTheRowsStyleAndOutlineNode) {
  const hyd::DisplaySettings& display = Pub().DisplaySettings;
  Edit(1, [](hyd::frmbjjd& w) {
    w.Text1(1).SetText("2");
    w.Text1(2).SetText(" 1 ");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(1, col::Level), "2");
  EXPECT_EQ(Cell(1, col::ItemNumber), display.LevelNamePrefix[2] + "1");
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 1, col::Name), display.LevelTextColor[2]);
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 1, col::Remark), display.LevelTextColor[2]);
  EXPECT_EQ(Sheet().Cell(grid::CellAlignment, 1, col::Name), display.LevelNameAlignment[2]);

  // A level of 60 is written and leaves the style; in the outline form the row is a node at 60.
  if (!Main().Menuxsjdxs.Checked()) Main().Menuxsjdxs.SetChecked(true);
  Sheet().SetCell(grid::CellForeColor, 1, col::Name, 0x123456);
  Edit(1, [](hyd::frmbjjd& w) {
    w.Text1(1).SetText("60");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(1, col::Level), "60");
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 1, col::Name), 0x123456);
  EXPECT_TRUE(Sheet().IsSubtotal(1));
  EXPECT_EQ(Sheet().RowOutlineLevel(1), 60);
}

TEST_F(EditNode, CancelAndEscWriteNothing) {
  for (bool esc : {false, true}) {
    Edit(1, [esc](hyd::frmbjjd& w) {
      w.Text1(3).SetText("改过");
      if (esc) w.UserType("\x1b");
      else w.Command2.UserClick();
      EXPECT_FALSE(w.IsLoaded());
    });
    EXPECT_EQ(Cell(1, col::Name), "土方工程");
  }
  // Enter runs 确定.
  Edit(1, [](hyd::frmbjjd& w) {
    w.Text1(3).SetText("改过");
    w.UserType("\r");
    EXPECT_FALSE(w.IsLoaded());
  });
  EXPECT_EQ(Cell(1, col::Name), "改过");
  EXPECT_EQ(State().ProjectModified, 1);
}

TEST_F(EditNode, EveryWayInOpensItOnTheRow) {
  std::vector<std::string> names;
  auto expectOpen = [this, &names] {
    host.OnModal<hyd::frmbjjd>("frmbjjd", [this, &names](hyd::frmbjjd& w) {
      names.push_back(w.Text1(3).Text());
      EXPECT_EQ(State().CurrentRow, Sheet().Row());
      w.Command2.UserClick();
    });
  };
  // 编辑 > 编辑文本 (Ctrl+L) and the context menu's 编辑文本.
  EXPECT_TRUE(Main().yjcdbjwb.Enabled());
  EXPECT_EQ(Main().yjcdbjwb.GetShortcut().keyCode, 'L');
  EXPECT_EQ(Main().yjcdbjwb.ParentMenu(), &Main().MenuEdit);
  Sheet().Select(1, col::Name);
  expectOpen();
  Main().yjcdbjwb.UserClick();
  expectOpen();
  Main().yjbjwb.UserClick();
  // The outline tree's 编辑节点 opens it on the row of the chosen node.
  UseKind(1, 0, 3);
  FillRows();
  Main().cdszbghh_Click();
  Main().TreeView4.SetSelectedItem(&Main().TreeView4.Nodes()("101_"));
  expectOpen();
  Main().cdsbjjd.UserClick();
  EXPECT_EQ(names, (std::vector<std::string>{"土方工程", "土方工程", "挖土方"}));
  EXPECT_EQ(Sheet().Row(), 2);
}

}  // namespace
}  // namespace test
