// The listing of the resources in use and of every resource, the edits of the labour-and-material
// grid, and the buttons that change many prices at once.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Numbers.h"

namespace {

using namespace hyd::pricing;

class PriceCommandsTest : public test::PriceWindowFixture {};

bool Ticked(const grid::Grid& g, int r, int c) { return g.Cell(grid::CellChecked, r, c) == grid::kChecked; }

// What the listing makes of codes the libraries do not name, and the main-material marks: with
// no list of its own a project takes 1, 3, 10-17, 67-72 and 96; with a list, exactly that list.
TEST_F(PriceCommandsTest, ListingNamesAndMainMaterials) {
  NewProjectUsing({2, 3, 12, 4500, 1999});
  WithPriceWindow([this](hyd::frmysdj& w) {
    const grid::Grid& g = w.VSFlexGrid1;
    EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 4500), g1::Name), "补充材料4500");
    EXPECT_TRUE(Ticked(g, RowOfCode(g, g1::Code, 3), g1::Main));
    EXPECT_TRUE(Ticked(g, RowOfCode(g, g1::Code, 12), g1::Main));
    EXPECT_FALSE(Ticked(g, RowOfCode(g, g1::Code, 2), g1::Main));
    // Codes up to 9 take no part in the material coefficient.
    EXPECT_EQ(g.Cell(grid::CellChecked, RowOfCode(g, g1::Code, 3), g1::Takes), grid::kCheckNone);
    EXPECT_TRUE(Ticked(g, RowOfCode(g, g1::Code, 12), g1::Takes));
    const grid::Grid& m = w.VSFlexGrid2;
    const int machine = RowOfCode(m, g2::Code, 1999);
    ASSERT_GT(machine, 0);
    EXPECT_EQ(m.TextMatrix(machine, g2::Name), "补充机械1999");
    EXPECT_EQ(m.TextMatrix(machine, g2::Unit), "台班");
    w.Unload();
  });
  EXPECT_EQ(Tables().ResourceName[1999], "补充机械1999");

  Tables().MainMaterialCodes = "2,12";
  WithPriceWindow([this](hyd::frmysdj& w) {
    const grid::Grid& g = w.VSFlexGrid1;
    EXPECT_TRUE(Ticked(g, RowOfCode(g, g1::Code, 2), g1::Main));
    EXPECT_FALSE(Ticked(g, RowOfCode(g, g1::Code, 3), g1::Main));
    w.Unload();
  });
}

// The edits of the labour-and-material grid: which keys start an edit, how a price is written
// back, and a price typed for a machine code taken away again.
TEST_F(PriceCommandsTest, MaterialGridEditing) {
  NewProjectUsing({10, 12});
  WithPriceWindow([this](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid1;
    const int r = RowOfCode(g, g1::Code, 10);
    const struct {
      int col;
      char32_t key;
      bool edits;
    } keys[] = {{g1::Budget, '.', true}, {g1::Budget, 'a', false}, {g1::Limit, '-', true},
                {g1::Budget, '7', true},  {g1::Name, 'a', true},    {g1::Code, '1', false}};
    for (const auto& k : keys) {
      SCOPED_TRACE(k.col);
      g.Select(r + 1, k.col);  // a click on the current cell would start an edit by itself
      g.UserClick(r, k.col);
      g.UserKeyPress(k.key);
      EXPECT_EQ(g.IsEditing(), k.edits);
      if (g.IsEditing()) g.UserEscape();
    }
    // A negative limit or budget price, or one that is no number the calculation can carry, is
    // refused with a word and the cell keeps its price.
    Type(g, r, g1::Budget, "335");
    const std::string nines(300, '9');
    for (const char* typed : {"-5", "1e400", nines.c_str()}) {
      SCOPED_TRACE(typed);
      host.AnswerMsgBox(ui::kAnswerOk);
      Type(g, r, g1::Budget, typed);
      EXPECT_EQ(g.TextMatrix(r, g1::Budget), "335");
      EXPECT_EQ(Tables().ResourceBudgetPrice[10], 335);
    }
    EXPECT_NE(host.PromptTexts().front().find("的预算价不能为负数"), std::string::npos) << host.PromptTexts().front();
    const struct {
      const char* typed;
      const char* shown;
    } prices[] = {{"0.5", "0.5"}, {"12.50", "12.5"}, {"335", "335"}};
    for (const auto& p : prices) {
      Type(g, r, g1::Budget, p.typed);
      EXPECT_EQ(g.TextMatrix(r, g1::Budget), p.shown);
      EXPECT_EQ(Tables().ResourceBudgetPrice[10], vb::Val(p.shown));
    }
    // Below its limit of 330 green, equal black.
    Type(g, r, g1::Budget, "300");
    EXPECT_EQ(g.Cell(grid::CellForeColor, r, g1::Budget), kBelowLimitColor);
    Type(g, r, g1::Budget, "330");
    EXPECT_EQ(g.Cell(grid::CellForeColor, r, g1::Budget), 0);

    const int other = RowOfCode(g, g1::Code, 12);
    g.SetTextMatrix(other, g1::Code, "1000");
    Type(g, other, g1::Budget, "50");
    EXPECT_EQ(g.TextMatrix(other, g1::Budget), "");
    EXPECT_EQ(Tables().ResourceBudgetPrice[1000], 0);
    // Enter on the last listed row stays there: the spare row is never entered.
    g.UserClick(other, g1::Budget);
    g.UserTypeText("6");
    g.UserCommit();
    EXPECT_EQ(g.Row(), other);
    w.Unload();
  });
}

// 参考价 with 输后预算 ticked keeps the prices already typed and fills the others from 参考价.ckj
// (10: 330, 12: 410, 31: 82); cleared, every listed price takes the reference price. The machine
// parameters go back to 1, 17 and 17. Labour at the program's default of 26 counts as not typed
// and takes its reference price (人工 85); 安装人工 typed as 90 is kept like a material (else 92).
TEST_F(PriceCommandsTest, ReferencePrices) {
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    NewProjectUsing({1, 3, 10, 12, 31});
    Tables().ResourceBudgetPrice[3] = 90;
    Tables().ResourceBudgetPrice[10] = 350;
    Tables().FixedCostFactor = 1.2;
    host.AnswerMsgBox("所有预算单价与参考价相同后，将是不可恢复的。\r\n您确认吗？", ui::kAnswerYes);
    WithPriceWindow([&](hyd::frmysdj& w) {
      w.Check3.SetValue(keep ? ui::kChecked : ui::kUnchecked);
      w.Command5.UserClick();
      const grid::Grid& g = w.VSFlexGrid1;
      EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 1), g1::Budget), "85");
      EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 3), g1::Budget), keep ? "90" : "92");
      EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 10), g1::Budget), keep ? "350" : "330");
      EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 12), g1::Budget), "410");
      EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 31), g1::Budget), "82");
      EXPECT_EQ(w.Text1.Text(), "1");
      EXPECT_EQ(w.Text3.Text(), "17");
      w.Unload();
    });
    EXPECT_EQ(Tables().ResourceBudgetPrice[1], 85);
    EXPECT_EQ(Tables().ResourceBudgetPrice[10], keep ? 350 : 330);
    EXPECT_EQ(Tables().ResourceBudgetPrice[12], 410);
    EXPECT_EQ(Tables().FixedCostFactor, 1);
  }
}

// 人工 emptied in the price window stays at 0: at the next opening (which prices labour without a
// price at 26), and after the project is saved and opened again. The file carries it as a line of
// price 0, which names no price to a reader that knows nothing of it.
TEST_F(PriceCommandsTest, LabourPriceOfZeroIsKeptThroughSaveAndReopen) {
  NewProjectUsing({1, 10});
  Tables().ResourceBudgetPrice[10] = 330;
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    EXPECT_EQ(p.title, "单价问题");
    return ui::kAnswerOk;
  });
  WithPriceWindow([this](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid1;
    EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 1), g1::Budget), "26");
    Type(g, RowOfCode(g, g1::Code, 1), g1::Budget, "0");
    w.Command3.UserClick();
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 0);
  WithPriceWindow([](hyd::frmysdj& w) { w.Unload(); });
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 0);

  const std::string path = InFolder("项目文件夹/零人工.qpj");
  host.AnswerSaveFile(path);
  Pub().ProjectState.ProjectModified = 1;
  ASSERT_EQ(Main().Bcdhk(), hyd::SaveOutcome::kSaved);
  bool zeroLine = false;
  for (const std::string& line : ReadFile("项目文件夹\\零人工.qpj"))
    zeroLine = zeroLine || (line.starts_with("1┊") && line.ends_with("| 0"));
  EXPECT_TRUE(zeroLine);

  Pub().ProjectState.NewProjectType = 1;
  hyd::Xjzjxm(Main());
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 0);
  EXPECT_FALSE(Tables().KeepsZeroPrice(1));
  host.AnswerOpenFile(path);
  hyd::Subdkwj(Main());
  WithPriceWindow([](hyd::frmysdj& w) {
    const grid::Grid& g = w.VSFlexGrid1;
    EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 1), g1::Budget), "");
    w.Unload();
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 0);
}

// The material coefficient: refused unless above 0 (an empty box would wipe every ticked price);
// 1.05 turns 10 into 10.5, 1 keeps three places (12.3456 → 12.346); labour is never multiplied.
TEST_F(PriceCommandsTest, MaterialCoefficient) {
  NewProjectUsing({1, 10, 12});
  Tables().ResourceBudgetPrice[1] = 85;
  Tables().ResourceBudgetPrice[10] = 10;
  Tables().ResourceBudgetPrice[12] = 12.3456;
  host.AnswerMsgBox("请在“材料预算价乘系数”中输入大于零的系数。", ui::kAnswerOk);
  host.AnswerMsgBox("材料单价乘以系数后，将是不可恢复的。\r\n继续吗？", ui::kAnswerYes);
  host.AnswerMsgBox("材料单价乘以系数后，将是不可恢复的。\r\n继续吗？", ui::kAnswerYes);
  WithPriceWindow([this](hyd::frmysdj& w) {
    const grid::Grid& g = w.VSFlexGrid1;
    w.Command12.UserClick();
    EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 10), g1::Budget), "10");
    w.Text2.SetText("1.05");
    w.Command12.UserClick();
    EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 10), g1::Budget), "10.5");
    EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 1), g1::Budget), "85");
    w.Text2.SetText("1");
    w.Command12.UserClick();
    EXPECT_EQ(g.TextMatrix(RowOfCode(g, g1::Code, 10), g1::Budget), "10.5");
    w.Unload();
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[10], 10.5);
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 85);
  // 12.3456 × 1.05 = 12.96288 → 12.963; × 1 stays 12.963.
  EXPECT_EQ(Tables().ResourceBudgetPrice[12], 12.963);
}

// 所有项 lists every resource; 确定 then keeps what that listing does not show: the prices of the
// composite items, the extra differences and the main-material marks.
TEST_F(PriceCommandsTest, FullListingCommitKeepsWhatItDoesNotShow) {
  OpenSample();
  hyd::ResourceTables& t = Tables();
  t.ExtraPriceDifference[999] = 2;
  t.ResourceBudgetPrice[4001] = 7;
  t.MainMaterialCodes = "1";
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    EXPECT_EQ(p.title, "单价问题");
    return ui::kAnswerOk;
  });
  WithPriceWindow([this](hyd::frmysdj& w) {
    w.Command2.UserClick();
    const grid::Grid& g = w.VSFlexGrid1;
    EXPECT_GT(RowOfCode(g, g1::Code, 31), 0) << "a material the sample does not use";
    EXPECT_EQ(RowOfCode(g, g1::Code, 4001), -1);
    EXPECT_GT(RowOfCode(w.VSFlexGrid2, g2::Code, 1001), 0);
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(RowOfCode(w.VSFlexGrid2, g2::Code, 1001), g2::FixedCost), "520");
    w.Command3.UserClick();
  });
  EXPECT_EQ(t.ExtraPriceDifference[999], 2);
  EXPECT_EQ(t.ResourceBudgetPrice[4001], 7);
  EXPECT_EQ(t.MainMaterialCodes, "1");
  EXPECT_EQ(t.ResourceBudgetPrice[1], 85);
}

}  // namespace

namespace {

// The marks follow the current cell: its row, its fixed cell and its caption cell, and nothing of
// the cell left behind.
TEST_F(PriceCommandsTest, CurrentCellMarks) {
  NewProjectUsing({10, 12});
  WithPriceWindow([](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid1;
    g.Select(1, g1::Budget);
    g.Select(2, g1::Unit);
    EXPECT_EQ(g.Cell(grid::CellBackColor, 2, g1::Name), kCurrentRowColor);
    EXPECT_EQ(g.Cell(grid::CellBackColor, 2, g1::Main), kCurrentRowColor);
    EXPECT_EQ(g.Cell(grid::CellBackColor, 2, 0), kCurrentMarkColor);
    EXPECT_EQ(g.Cell(grid::CellBackColor, 0, g1::Unit), kCurrentMarkColor);
    EXPECT_EQ(g.Cell(grid::CellBackColor, 1, g1::Name), 0);
    EXPECT_EQ(g.Cell(grid::CellBackColor, 1, 0), 0);
    EXPECT_EQ(g.Cell(grid::CellBackColor, 0, g1::Budget), 0);
    w.Unload();
  });
}

}  // namespace

namespace {

// 所有项 lists every resource; 用到项 goes back to what the project uses, and twice gives the same.
TEST_F(PriceCommandsTest, UsedAfterAllListsTheResourcesInUse) {
  NewProjectUsing({10, 552, 1001});
  WithPriceWindow([](hyd::frmysdj& w) {
    auto texts = [&w] {
      std::vector<std::string> all;
      for (const grid::Grid* g : {&w.VSFlexGrid1, &w.VSFlexGrid2, &w.VSFlexGrid4})
        for (int r = 0; r < g->Rows(); ++r)
          for (int c = 0; c < g->Cols(); ++c) all.push_back(g->TextMatrix(r, c));
      return all;
    };
    const std::vector<std::string> used = texts();
    w.Command2.UserClick();
    EXPECT_GT(w.VSFlexGrid1.Rows(), 50);
    w.Command1.UserClick();
    EXPECT_EQ(texts(), used);
    // 10, the mix's materials 10, 31, 33, 502, and the machine's inputs 2 and 91.
    std::vector<std::string> codes;
    for (int r = 1; r < w.VSFlexGrid1.Rows() - 1; ++r) codes.push_back(w.VSFlexGrid1.TextMatrix(r, g1::Code));
    EXPECT_EQ(codes, (std::vector<std::string>{"2", "10", "31", "33", "91", "502"}));
    w.Command1.UserClick();
    EXPECT_EQ(texts(), used);
    w.Unload();
  });
}

// The layout follows the window's size, and keeps its last places when the window is made too
// small: tab strip H − 940 high and W − 200 wide, grids 620 lower and (grids 2 and 4) 240 or
// (grids 1 and 3) the width of 采用 + 280 narrower, 确定 1260 from the right edge.
TEST_F(PriceCommandsTest, ResizeFollowsTheWindow) {
  NewProjectUsing({10});
  WithPriceWindow([](hyd::frmysdj& w) {
    w.UserResize(9000, 7000);
    EXPECT_EQ(w.SSTab1.Height(), 6060);
    EXPECT_EQ(w.SSTab1.Width(), 8800);
    EXPECT_EQ(w.VSFlexGrid1.Height(), 5440);
    EXPECT_EQ(w.VSFlexGrid2.Width(), 8560);
    EXPECT_EQ(w.VSFlexGrid4.Width(), 8560);
    EXPECT_EQ(w.VSFlexGrid3.Width(), 8800 - 975 - 280);
    EXPECT_EQ(w.VSFlexGrid1.Width(), 8800 - 975 - 280);
    EXPECT_EQ(w.Command3.Left(), 9000 - 1260);
    EXPECT_EQ(w.Command1.Top(), 6060 + 100);
    EXPECT_EQ(w.Command13.Left(), 8800 - 975 - 280 + 200);
    w.UserResize(150, 900);
    EXPECT_EQ(w.SSTab1.Height(), 6060);
    EXPECT_EQ(w.SSTab1.Width(), 8800);
    w.Unload();
  });
}

}  // namespace
