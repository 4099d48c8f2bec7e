// The commands of the menus 工程, 取费, 工具 and 视图 that work on the whole worksheet: the bulk
// row edits, the project checks, the provisional sums, the section numbers of a bill, the summary
// rows and the resource-use query. Each runs by its name, as its menu entry does.
#include "WorksheetFixture.h"

#include "platform/ui/TextBox.h"

namespace test {
namespace {

class BulkCommands : public WorksheetFixture {
 protected:
  void Run(const char* command) { ASSERT_TRUE(Main().Program().Commands.Run(command)) << command; }
  // The text box of the data-information window, once a check has shown it.
  const ui::TextBox* InformationWindowText() {
    for (ui::Form* form : Main().Program().App.Forms()) {
      if (form->Name() != "frmcdjsxx") continue;
      for (ui::Control* control : form->Controls())
        if (control->Name() == "Text1") return dynamic_cast<const ui::TextBox*>(control);
    }
    return nullptr;
  }
};

TEST_F(BulkCommands, NoToAQuestionChangesNothing) {
  struct Case {
    const char* command;
    const char* question;
    int no;
  } cases[] = {
      {"gcslql", "将所有项目的数量和算式清零，并且是不能恢复的。\r\n \r\n继续吗？", ui::kAnswerNo},
      {"qcxmfl", "将所有工程定额的费率清除，并且是不能恢复的。\r\n \r\n继续吗？", ui::kAnswerNo},
      {"qcxmtz", "清除后，所有定额的调整数据是不能恢复的。\r\n确定吗？", ui::kAnswerCancel},
      {"jshldyx", "所有项目的定额数量＝目、节数量，确定吗？", ui::kAnswerNo},
  };
  for (const Case& c : cases) {
    UseKind(1, 0, 40);
    Fill(1, {{col::RowId, "120"}, {col::Level, "2"}, {col::Quantity, "5"}, {col::FeeClass, "3"}});
    Fill(2, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}, {col::RowKind, "4"}, {col::QuotaComposition, "1,2,-1"}});
    host.AnswerMsgBox(c.question, c.no);
    Run(c.command);
    EXPECT_EQ(Cell(1, col::Quantity), "5") << c.command;
    EXPECT_EQ(Cell(1, col::FeeClass), "3") << c.command;
    EXPECT_EQ(Cell(2, col::RowKind), "4") << c.command;
    EXPECT_EQ(Cell(2, col::Quantity), "") << c.command;
    EXPECT_EQ(State().ProjectModified, 0) << c.command;
    EXPECT_EQ(State().ProjectCalculated, 1) << c.command;
  }
}

TEST_F(BulkCommands, ClearQuantitiesAndFeeRatesOfEveryRow) {
  // A standard row (RowId 5) and a quota row alike.
  Fill(1, {{col::RowId, "5"}, {col::Quantity, "1"}, {col::FeeClass, "1"}, {col::MeasuresRate, "2"}});
  Fill(2, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}, {col::Quantity, "12.5"}, {col::QuantityFormula, "10*1.25: 2位"},
           {col::FeeClass, "3  一类基础处理工程"}, {col::SiteFundsRate, "4"}, {col::IndirectRate, "5"}, {col::Unit, "m3"}});
  host.AnswerMsgBox("将所有项目的数量和算式清零，并且是不能恢复的。\r\n \r\n继续吗？", ui::kAnswerYes);
  Run("gcslql");
  for (int r : {1, 2}) {
    EXPECT_EQ(Cell(r, col::Quantity), "") << r;
    EXPECT_EQ(Cell(r, col::QuantityFormula), "") << r;
  }
  EXPECT_EQ(Cell(2, col::FeeClass), "3  一类基础处理工程");
  EXPECT_EQ(State().ProjectModified, 1);

  host.AnswerMsgBox("将所有工程定额的费率清除，并且是不能恢复的。\r\n \r\n继续吗？", ui::kAnswerYes);
  Run("qcxmfl");
  for (int c : {int{col::FeeClass}, int{col::MeasuresRate}, int{col::SiteFundsRate}, int{col::IndirectRate}}) {
    EXPECT_EQ(Cell(1, c), "") << c;
    EXPECT_EQ(Cell(2, c), "") << c;
  }
  EXPECT_EQ(Cell(2, col::Unit), "m3");
}

TEST_F(BulkCommands, ClearQuotaAdjustmentsOfAdjustedQuotaRowsOnly) {
  const int cleared[] = {col::RowKind, col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination,
                         col::QuotaComposition, col::PriceOverrides};
  Fill(1, {{col::RowId, "120"}, {col::QuotaNumber, "10001"}, {col::RowKind, "4"}, {col::AdjustmentNote, "调"},
           {col::QuotaSubstitution, "s"}, {col::QuotaCombination, "10002,1"}, {col::QuotaComposition, "1,2,-1"},
           {col::PriceOverrides, "p"}, {col::FeeSwitches, "1,1,1"}, {col::QuotaProperties, "q"}});
  Fill(2, {{col::RowId, "121"}, {col::QuotaNumber, "10002"}, {col::QuotaComposition, "10002,1,3"}});  // not adjusted
  Fill(3, {{col::RowId, "122"}, {col::Level, "2"}, {col::RowKind, "DJ"}, {col::QuotaComposition, "x"}});
  host.AnswerMsgBox("清除后，所有定额的调整数据是不能恢复的。\r\n确定吗？", ui::kAnswerOk);
  Run("qcxmtz");
  for (int c : cleared) EXPECT_EQ(Cell(1, c), "") << c;
  EXPECT_EQ(Cell(1, col::FeeSwitches), "1,1,1");
  EXPECT_EQ(Cell(1, col::QuotaProperties), "q");
  EXPECT_EQ(Cell(2, col::QuotaComposition), "10002,1,3");
  EXPECT_EQ(Cell(3, col::RowKind), "DJ");
  EXPECT_EQ(State().ProjectCalculated, 0);
  EXPECT_EQ(State().ProjectModified, 1);

  // With nothing adjusted the project still has to be calculated again.
  UseKind(1);
  host.AnswerMsgBox("清除后，所有定额的调整数据是不能恢复的。\r\n确定吗？", ui::kAnswerOk);
  Run("qcxmtz");
  EXPECT_EQ(State().ProjectCalculated, 0);
}

// An estimate of 40 rows leaves out its last 31: rows 1 to 9 are visited.
TEST_F(BulkCommands, QuotaRowsTakeTheirItemsQuantity) {
  UseKind(3);
  EXPECT_EQ(Main().jshldyx.Caption(), "定额数量＝节、小节");
  UseKind(1, 0, 40);
  EXPECT_EQ(Main().jshldyx.Caption(), "定额数量＝目、节");
  Fill(1, {{col::RowId, "120"}, {col::Level, "2"}, {col::Unit, "kg"}, {col::Quantity, "2500"}});
  Fill(2, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}, {col::Unit, "t"}});    // 2500 kg = 2.5 t
  Fill(3, {{col::RowId, "122"}, {col::QuotaNumber, "10002"}, {col::Unit, "m3"}});   // as the item
  Fill(4, {{col::RowId, "123"}, {col::QuotaNumber, "10003"}, {col::Quantity, "3"}});
  Fill(5, {{col::RowId, "124"}, {col::QuotaNumber, "10004"}, {col::Unit, "T"}});    // T is not t
  Fill(6, {{col::RowId, "125"}, {col::ItemNumber, "2"}, {col::Quantity, "0"}});     // an item by its number
  Fill(7, {{col::RowId, "126"}, {col::QuotaNumber, "10005"}, {col::Quantity, "abc"}});
  Fill(9, {{col::RowId, "128"}, {col::Level, "2"}, {col::Quantity, "7"}});
  Fill(10, {{col::RowId, "129"}, {col::QuotaNumber, "10006"}});                     // beyond the range
  host.AnswerMsgBox("所有项目的定额数量＝目、节数量，确定吗？", ui::kAnswerYes);
  Run("jshldyx");
  EXPECT_EQ(Cell(2, col::Quantity), "2.5");
  EXPECT_EQ(Cell(3, col::Quantity), "2500");
  EXPECT_EQ(Cell(4, col::Quantity), "3");
  EXPECT_EQ(Cell(5, col::Quantity), "2500");
  EXPECT_EQ(Cell(7, col::Quantity), "");  // under an item without quantity
  EXPECT_EQ(Cell(10, col::Quantity), "");
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 1);

  // A free table visits every row, a bill its rows but the last nine; a new estimate (30 rows)
  // none, and it asks all the same.
  struct Case {
    int kind, subKind, rows;
    const char* question;
    const char* expected;  // the quota row 2 afterwards
  } kinds[] = {
      {3, 88, 3, "所有项目的定额数量＝节、小节数量，确定吗？", "4"},
      {3, 0, 11, "所有项目的定额数量＝节、小节数量，确定吗？", "4"},
      {3, 0, 10, "所有项目的定额数量＝节、小节数量，确定吗？", ""},
      {1, 0, 30, "所有项目的定额数量＝目、节数量，确定吗？", ""},
  };
  for (const Case& c : kinds) {
    UseKind(c.kind, c.subKind, c.rows);
    Fill(1, {{col::RowId, "120"}, {col::Level, "1"}, {col::Quantity, "4"}});
    Fill(2, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}});
    host.AnswerMsgBox(c.question, ui::kAnswerYes);
    Run("jshldyx");
    EXPECT_EQ(Cell(2, col::Quantity), c.expected) << c.kind << "/" << c.rows;
  }
}

// An estimate with one row of each fault; row 12, the last, is never checked.
TEST_F(BulkCommands, RowCheckOfAnEstimate) {
  UseKind(1, 0, 12);
  Fill(1, {{col::RowId, "1"}, {col::Name, "Ⅰ  工程部分"}});  // a standard row without level
  Fill(2, {{col::RowId, "120"}, {col::Level, "2"}, {col::ItemNumber, "1"}, {col::Name, " 土方 "}, {col::Unit, "m3"},
           {col::Quantity, "100"}});                                        // 二: a quota row, then level 3
  Fill(3, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}, {col::Name, "  人工挖土"}});
  Fill(4, {{col::RowId, "122"}, {col::Level, "3"}, {col::Name, "子目"}, {col::Quantity, "5"}});  // 五: no unit
  Fill(5, {{col::RowId, "123"}, {col::Name, "说明"}});                      // 一: no level, no code
  Fill(6, {{col::RowId, "124"}, {col::QuotaNumber, "9999"}, {col::Name, "坏定额"}});  // 三
  Fill(7, {{col::RowId, "125"}, {col::Level, "2"}, {col::RowKind, "DJ"}, {col::Name, "单价项"}, {col::Unit, "m"},
           {col::Quantity, "1"}});                                          // 四: a quota row below
  Fill(8, {{col::RowId, "126"}, {col::QuotaNumber, "10002"}, {col::Name, "x"}});
  Fill(9, {{col::RowId, "127"}, {col::Level, "2"}, {col::Name, "空单位"}, {col::Unit, "m3"}});  // 五: no quantity
  Fill(10, {{col::RowId, "128"}});                                          // 一: empty
  Fill(11, {{col::RowId, "129"}, {col::QuotaNumber, "10000000"}, {col::Name, "大号"}});  // 三
  Fill(12, {{col::RowId, "130"}, {col::Level, "9"}, {col::Name, "末行"}, {col::Quantity, "1"}});
  Main().Pub().ProjectCostTotals.CalculationReport = "上次计算的报告";
  Run("cdhsrcwjc");
  const std::string expected =
      "一、空行或无编码行：\r\n    第5行\r\n    第10行\r\n\r\n"
      "二、项下先有定额（或节），后有目节（目）：\r\n    第2行：土方\r\n\r\n\r\n"
      "三、定额有问题：\r\n    第6行：坏定额\r\n    第11行：大号\r\n"
      "四、不能有小节或定额：\r\n    第7行：单价项\r\n\r\n"
      "五、有数量无单位或有单位无数量：\r\n    第4行：子目\r\n    第9行：空单位";
  EXPECT_EQ(Main().Text1.Text(), expected);
  const ui::TextBox* shown = InformationWindowText();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Text(), expected);
  // The window's own 计算信息 still has the calculation's report.
  EXPECT_EQ(Main().Pub().ProjectCostTotals.CalculationReport, "上次计算的报告");
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(BulkCommands, RowCheckOfABillAndAFreeTable) {
  UseKind(3, 0, 6);
  Fill(1, {{col::RowId, "120"}, {col::Level, "1"}, {col::ItemNumber, "1"}, {col::Name, "章"}});
  Fill(2, {{col::RowId, "121"}, {col::Level, "2"}, {col::Name, "节有量"}, {col::Unit, "m3"}, {col::Quantity, "10"}});
  Fill(3, {{col::RowId, "122"}, {col::Level, "3"}, {col::Name, "小节"}, {col::Unit, "m3"}, {col::Quantity, "10"}});
  Fill(4, {{col::RowId, "123"}, {col::RowKind, "8001"}, {col::Name, "保险"}});  // 一 and 四
  Fill(5, {{col::RowId, "124"}, {col::QuotaNumber, "10001"}, {col::Name, "q"}});
  Fill(6, {{col::RowId, "125"}, {col::Name, "末"}});
  Run("cdhsrcwjc");
  EXPECT_EQ(Main().Text1.Text(),
            "一、空行或无编码行：\r\n    第4行\r\n\r\n"
            "二、章下先有定额（或小节），后有节、小节（节）：\r\n\r\n\r\n\r\n"
            "三、定额有问题：\r\n\r\n\r\n"
            "四、不能有小节或定额：\r\n    第4行：保险\r\n\r\n"
            "五、下列节或小节不能输入数量：\r\n    第2行：节有量\r\n\r\n"
            "六、有数量无单位或有单位无数量：\r\n");

  // A free table lists an empty row beside a named one, never one between two empty ones.
  UseKind(3, 88, 8);
  Fill(2, {{col::Name, "甲"}});
  Fill(6, {{col::Name, "乙"}});
  Run("cdhsrcwjc");
  EXPECT_EQ(Main().Text1.Text(),
            "一、空行或无编码行：\r\n    第1行\r\n    第3行\r\n    第5行\r\n    第7行\r\n\r\n"
            "二、章下先有定额（或小节），后有节、小节（节）：\r\n\r\n\r\n\r\n"
            "三、定额有问题：\r\n\r\n\r\n"
            "四、不能有小节或定额：\r\n\r\n\r\n"
            "五、下列节或小节不能输入数量：\r\n\r\n\r\n"
            "六、有数量无单位或有单位无数量：\r\n");
}

TEST_F(BulkCommands, QuotaQuantityAndFeeCheck) {
  Fill(1, {{col::QuotaNumber, "10001"}, {col::Name, " 甲 "}, {col::Quantity, "0"}});
  Fill(2, {{col::QuotaNumber, "10002"}, {col::Name, "乙"}, {col::FeeClass, "0"}});
  Fill(3, {{col::QuotaNumber, "10003"}, {col::Name, "丙"}, {col::Quantity, "abc"}, {col::FeeClass, "3  一类基础处理工程"}});
  Fill(4, {{col::QuotaNumber, "10004"}, {col::Name, "丁"}, {col::Quantity, "5"}});
  Fill(5, {{col::Level, "2"}, {col::Name, "项目"}});
  Fill(10, {{col::QuotaNumber, "10005"}, {col::Name, "末"}});  // the last row is checked too
  Run("cdxmslqfjc");
  EXPECT_EQ(Main().Text1.Text(),
            "定额未输入数量或未进行取费检查：\r\n\r\n"
            "一、未输入数量的行号和名称：\r\n    第1行  甲\r\n    第2行  乙\r\n    第3行  丙\r\n    第10行  末\r\n"
            "    共计行数：4\r\n\r\n\r\n"
            "二、未取费的行号和名称：\r\n    第1行  甲\r\n    第4行  丁\r\n    第10行  末\r\n    共计行数：3");
}

// Two ticked rows with 100 and 0.125: 100.125 rounds half up to 100.13; the list keeps the sum
// unrounded, with its leading blank.
TEST_F(BulkCommands, ProvisionalSumsGoIntoTheSubtotalRow) {
  UseKind(3, 0, 6);
  Fill(1, {{col::RowId, "120"}, {col::Fixed, "第一章"}, {col::Level, "1"}});
  Fill(2, {{col::RowId, "121"}, {col::Level, "2"}, {col::ItemNumber, "101"}, {col::Name, " 专项,一，二 "},
           {col::BuildInstallCost, "100"}});
  Fill(3, {{col::RowId, "122"}, {col::Level, "2"}, {col::ItemNumber, "102"}, {col::Name, "乙"},
           {col::BuildInstallCost, "0.125"}});
  Fill(4, {{col::RowId, "123"}, {col::Level, "2"}, {col::Name, "未勾选"}, {col::BuildInstallCost, "7"}});
  Fill(6, {{col::RowId, "9"}, {col::Name, "专项暂定金额小计"}});
  for (int r : {2, 3}) Sheet().SetCell(grid::CellChecked, r, col::ItemNumber, grid::kChecked);
  const char* question = "在将专项暂定金额添加到小计前，请点击计算按钮。\r\n原来的数据将被覆盖，确定添加吗？";
  host.AnswerMsgBox(question, ui::kAnswerYes);
  Run("cdtjzxzdj");
  EXPECT_EQ(Cell(6, col::RowKind), "9");
  EXPECT_EQ(Cell(6, col::BuildInstallCost), "100.13");
  EXPECT_EQ(Cell(6, col::AdjustmentNote), "已设置");
  EXPECT_EQ(Cell(6, col::QuotaComposition), "3,第一章,2101,专项一二,,100,第一章,2102,乙,,0.125,合计,, 100.125");
  EXPECT_EQ(State().ProjectModified, 1);

  // No ticked row empties the four cells; No leaves them.
  host.AnswerMsgBox(question, ui::kAnswerNo);
  for (int r : {2, 3}) Sheet().SetCell(grid::CellChecked, r, col::ItemNumber, grid::kCheckNone);
  Run("cdtjzxzdj");
  EXPECT_EQ(Cell(6, col::RowKind), "9");
  host.AnswerMsgBox(question, ui::kAnswerYes);
  Run("cdtjzxzdj");
  for (int c : {int{col::RowKind}, int{col::BuildInstallCost}, int{col::AdjustmentNote}, int{col::QuotaComposition}})
    EXPECT_EQ(Cell(6, c), "") << c;

  // An estimate and a free table are refused.
  for (int subKind : {0, 88}) {
    UseKind(subKind == 0 ? 1 : 3, subKind);
    host.AnswerMsgBox("本文件不是工程量清单，不能添加专线暂定金额。", ui::kAnswerOk);
    Run("cdtjzxzdj");
    EXPECT_EQ(State().ProjectModified, 0);
  }
}

TEST_F(BulkCommands, SectionNumbersOfABill) {
  UseKind(3);
  EXPECT_TRUE(Main().cdxjqjjh.Enabled());
  EXPECT_EQ(Main().cdxjqjjh.Caption(), "小节前加节号");
  const char* before[] = {"", "101", " -1", "-2", "102", "5", "", "103-2-1", "95-1", "-3"};
  for (int r = 1; r <= 9; ++r) Fill(r, {{col::ItemNumber, before[r]}});
  Run("cdxjqjjh");
  // Each sub-section takes the number of the last row numbered 100 or more.
  const char* prefixed[] = {"", "101", "101-1", "101-2", "102", "5", "", "103-2-1", "95-1", "103-2-1-3"};
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(Cell(r, col::ItemNumber), prefixed[r]) << r;
  EXPECT_EQ(Main().cdxjqjjh.Caption(), "小节前去节号");
  EXPECT_EQ(State().ProjectModified, 1);
  Run("cdxjqjjh");
  const char* stripped[] = {"", "101", "-1", "-2", "102", "5", "", "-1", "95-1", "-3"};
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(Cell(r, col::ItemNumber), stripped[r]) << r;
  EXPECT_EQ(Main().cdxjqjjh.Caption(), "小节前加节号");

  // An estimate: the entry is disabled and the command refuses.
  UseKind(1);
  EXPECT_FALSE(Main().cdxjqjjh.Enabled());
  Fill(2, {{col::ItemNumber, "-1"}});
  host.AnswerMsgBox("小节前加节号的功能只能用在工程量清单中。", ui::kAnswerOk);
  Run("cdxjqjjh");
  EXPECT_EQ(Cell(2, col::ItemNumber), "-1");
  EXPECT_EQ(State().ProjectModified, 0);
}

// RowIds: 1 (工程部分), 7 and 20 standard summary rows, 33, 85 a part head, 120 a user row.
TEST_F(BulkCommands, SummaryRowsHiddenAndShown) {
  const char* ids[] = {"", "1", "7", "20", "33", "85", "120"};
  for (int r = 1; r <= 6; ++r) Fill(r, {{col::RowId, ids[r]}});
  EXPECT_TRUE(Main().cdycbfe.Enabled());
  ASSERT_TRUE(Main().cdycbfe.Checked());
  Main().Pub().DisplaySettings.RowHeight = 330;
  const double kept = Sheet().RowHeight(1);  // rows 1 to 4 and 33 to 79 keep theirs
  ASSERT_GT(kept, 0);
  Run("cdycbfe");
  const double hidden[] = {0, kept, 0, 0, kept, 330, 330};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(Sheet().RowHeight(r), hidden[r]) << ids[r];
  EXPECT_EQ(Main().cdycbfe.Caption(), "显示部分二");
  EXPECT_FALSE(Main().cdycbfe.Checked());
  Run("cdycbfe");
  const double shown[] = {0, kept, 330, 330, kept, 0, 0};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(Sheet().RowHeight(r), shown[r]) << ids[r];
  EXPECT_EQ(Main().cdycbfe.Caption(), "隐藏部分二");
  EXPECT_TRUE(Main().cdycbfe.Checked());

  // 全部显示 brings back the entry and, in the table form, every row.
  Run("cdycbfe");
  Run("cdqbxs");
  EXPECT_EQ(Main().cdycbfe.Caption(), "隐藏部分二");
  EXPECT_TRUE(Main().cdycbfe.Checked());
  EXPECT_EQ(State().ProjectModified, 0);

  UseKind(3);
  EXPECT_FALSE(Main().cdycbfe.Enabled());
}

TEST_F(BulkCommands, ShowEveryColumnWidensNarrowOnes) {
  ASSERT_FALSE(Main().cdxsqbl.Visible());
  Sheet().SetColWidth(col::Serial, 0);
  Sheet().SetColWidth(col::Unit, 200);
  Sheet().SetColWidth(col::Name, 201);
  Run("cdxsqbl");
  EXPECT_EQ(Sheet().ColWidth(col::Serial), 800);
  EXPECT_EQ(Sheet().ColWidth(col::Unit), 800);
  EXPECT_EQ(Sheet().ColWidth(col::Name), 201);
}

// 查询: resources 1 (人工) and 410 (水泥) in use; row 2 a library line, row 3 an adjusted
// composition, row 4 a quota row whose composition lacks 410, row 5 an item.
TEST_F(BulkCommands, ResourceQueryListsTheQuotaRowsThatUseIt) {
  hyd::ResourceTables& resources = Main().Pub().ResourceTables;
  for (long code : {1L, 410L}) resources.ResourceInUse[code] = static_cast<int16_t>(code);
  resources.ResourceName[1] = " 人工 ";
  resources.ResourceName[410] = "水泥";
  Fill(2, {{col::QuotaNumber, "10001"}, {col::Name, "  浇筑"}, {col::QuotaComposition, "10001,1,18.6,410,0.3,-1"}});
  Fill(3, {{col::QuotaNumber, "10002"}, {col::RowKind, "4"}, {col::Name, "砌筑"}, {col::QuotaComposition, "410,0.2,1,3,-1"}});
  Fill(4, {{col::QuotaNumber, "10003"}, {col::Name, "挖土"}, {col::QuotaComposition, "10003,1,5,-1,410,1"}});
  Fill(5, {{col::Level, "2"}, {col::QuotaComposition, "410,1"}});
  Main().Text1.SetText("旧内容");
  Main().Command7.UserClick();
  ASSERT_TRUE(Main().Combo1.Visible());
  ASSERT_EQ(Main().Combo1.ListCount(), 3);
  EXPECT_EQ(Main().Combo1.List(0), "");
  EXPECT_EQ(Main().Combo1.List(1), "1,  人工");
  EXPECT_EQ(Main().Combo1.List(2), "410,  水泥");
  EXPECT_EQ(Main().Text1.Text(), "旧内容");

  Main().Combo1.SetText("410,  水泥");
  Main().Command7.UserClick();
  EXPECT_EQ(Main().Text1.Text(), "\r\n10001  浇筑  第2行\r\n10002  砌筑  第3行");
  Main().Combo1.SetText("999");
  Main().Command7.UserClick();
  EXPECT_EQ(Main().Text1.Text(), "");  // nobody uses it
  Main().Combo1.SetText("abc");
  Main().Text1.SetText("留下");
  Main().Command7.UserClick();
  EXPECT_EQ(Main().Text1.Text(), "留下");
  EXPECT_TRUE(Main().Combo1.Visible());
  Main().Combo1.SetText("  ");
  Main().Command7.UserClick();
  EXPECT_FALSE(Main().Combo1.Visible());
  EXPECT_EQ(State().ProjectModified, 0);
}

}  // namespace
}  // namespace test
