// Standard fee-rate schemes in the shared scheme file, and the fee-rate files and other projects'
// rates, through the fee-rate window's buttons.
#include <gtest/gtest.h>

#include "PropertiesFixture.h"
#include "platform/text/TextFile.h"
#include "properties/FeeSchemeFile.h"
#include "support/Fifo.h"
#include "platform/sys/Paths.h"

namespace test {
namespace {

constexpr std::string_view kSchemeFile = "sjwjb\\feilvbz\\bzfl.dpp";

class FeeSchemes : public PropertiesFixture {
 protected:
  void SetUp() override { StartNew(1); }
  static void Choose(hyd::frmfljs& w, int index) { w.Combo2.UserSelect(index); }
};

// The shipped file's second scheme loads its fourteen classes. Its first class line (data/sjwjb/
// feilvbz/bzfl.dpp) is 一类土石方工程 with measures .54,.45,.72,.27,1.8,.36,.45 (Σ 4.59) and indirect
// 1.08,4.05,.27 (Σ 5.4); the window recomputes the totals from the components.
TEST_F(FeeSchemes, AShippedSchemeLoadsItsClasses) {
  FeeRates([](hyd::frmfljs& w) {
    ASSERT_EQ(w.Combo2.List(1), "{8002}县城镇工程标准费率");
    Choose(w, 1);
    ASSERT_EQ(w.ClassRows(), 14);
    EXPECT_EQ(ClassGrid(w)[0], "1:一类土石方工程,0.54,0.45,0.72,0.27,1.8,0.36,0.45,4.59,1.08,4.05,0.27,5.4");
    EXPECT_EQ(w.Text3.Text(), "7");  // the boxes are not touched
    w.Command2.UserClick();
  });
  EXPECT_EQ(Fees().FeeRatesConfirmed, 0);  // nothing reaches the record without 确定
}

// A scheme saved from the grid is at once in the list and the file, loads back as it was saved,
// and is deleted again from both; the other schemes stay whole.
TEST_F(FeeSchemes, ASchemeIsSavedReloadedAndDeleted) {
  const std::vector<std::string> shipped = ReadFile(kSchemeFile);
  std::vector<std::string> saved;
  FeeRates([&](hyd::frmfljs& w) {
    host.AnswerMsgBox("请在费率名称中输入方案名称，然后再保存。", ui::kAnswerOk);
    w.Command3.UserClick();
    Type(w.VSFlexGrid1, 1, 2, "1.5");
    Type(w.VSFlexGrid1, 3, 12, "2");
    w.Command15.UserClick();
    w.Text1.SetText(" 我的方案\r\n");
    w.Command3.UserClick();
    EXPECT_EQ(w.Combo2.ListCount(), 3);
    EXPECT_EQ(w.Combo2.List(2), "{8003}我的方案");  // one line, whatever was typed
    EXPECT_EQ(w.Text1.Text(), "");
    saved = ClassGrid(w);
    w.Command2.UserClick();
  });
  std::vector<std::string> file = ReadFile(kSchemeFile);
  ASSERT_EQ(file.size(), shipped.size() + 16);
  EXPECT_EQ(file[shipped.size()], "{8003}我的方案");
  EXPECT_EQ(file[shipped.size() + 1], "一类土石方工程,1.5,0,0,0,0,0,0,1.5,0,0,0,0");
  EXPECT_EQ(file.back(), "新增类别,0,0,0,0,0,0,0,0,0,0,0,0");

  FeeRates([&](hyd::frmfljs& w) {
    ASSERT_EQ(w.Combo2.ListCount(), 3);
    Choose(w, 0);  // another scheme first: the load replaces the whole grid
    Choose(w, 2);
    EXPECT_EQ(ClassGrid(w), saved);
    host.AnswerMsgBox("要永久地删除本费率方案，确定吗？", ui::kAnswerNo);
    w.Command6.UserClick();
    EXPECT_EQ(w.Combo2.ListCount(), 3);
    host.AnswerMsgBox("要永久地删除本费率方案，确定吗？", ui::kAnswerYes);
    w.Command6.UserClick();
    EXPECT_EQ(w.Combo2.ListCount(), 2);
    w.Command2.UserClick();
  });
  EXPECT_EQ(ReadFile(kSchemeFile), shipped);
}

// Deleting an older scheme frees no number: the next one is numbered above the largest, so no
// two schemes share a header; a file with two equal headers (written elsewhere) loses only the
// block of the entry chosen. The last scheme is never deleted.
TEST_F(FeeSchemes, NumbersStayUniqueAndADeletionTakesOnlyTheChosenBlock) {
  WriteFile(kSchemeFile, {"{8001}甲", "甲类,1", "{8002}乙", "乙类,2", "{8002}乙", "乙类,3", "{8003}丙", "丙类,4"});
  FeeRates([this](hyd::frmfljs& w) {
    ASSERT_EQ(w.Combo2.ListCount(), 4);
    Choose(w, 2);  // the second 乙
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 2), "3");
    host.AnswerMsgBox(ui::kAnswerYes);
    w.Command6.UserClick();
    w.Text1.SetText("丁");
    w.Command3.UserClick();
    EXPECT_EQ(w.Combo2.List(3), "{8004}丁");
    w.Command2.UserClick();
  });
  const std::vector<std::string> file = ReadFile(kSchemeFile);
  EXPECT_EQ(std::vector<std::string>(file.begin(), file.begin() + 6),
            (std::vector<std::string>{"{8001}甲", "甲类,1", "{8002}乙", "乙类,2", "{8003}丙", "丙类,4"}));

  WriteFile(kSchemeFile, {"{8001}唯一", "类,1"});
  FeeRates([this](hyd::frmfljs& w) {
    Choose(w, 0);
    host.AnswerMsgBox("最后一个费率方案是不能删除的。", ui::kAnswerOk);
    w.Command6.UserClick();
    w.Command2.UserClick();
  });
}

// A scheme of no class line empties the grid; one of more than 29 takes the first 29 and says so;
// a line of fewer fields than rates leaves the rest empty. A missing file is named when the window
// opens, and the window opens all the same.
TEST_F(FeeSchemes, OddSchemesAndAMissingFile) {
  std::vector<std::string> lines{"{8001}空", "{8002}多"};
  for (int k = 1; k <= 31; ++k) lines.push_back("类" + std::to_string(k) + ",1");
  lines.insert(lines.begin() + 1, "{8003}短");
  lines.insert(lines.begin() + 2, "短类,2,3");
  WriteFile(kSchemeFile, lines);
  FeeRates([this](hyd::frmfljs& w) {
    Choose(w, 0);
    EXPECT_EQ(w.ClassRows(), 0);
    Choose(w, 1);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 3), "3");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 4), "");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 9), "5");
    host.AnswerMsgBox("工程类别最多29个，只取了前29个。", ui::kAnswerOk);
    Choose(w, 2);
    EXPECT_EQ(w.ClassRows(), 29);
    w.Command2.UserClick();
  });

  std::filesystem::remove(ProgramFolder().File(kSchemeFile));
  host.AnswerMsgBox([this](const ScriptedHost::Prompt& p) {
    EXPECT_EQ(p.text, "文件：" + sys::DisplayPath(ProgramFolder().Path() + "\\sjwjb\\feilvbz\\bzfl.dpp  不存在，请重新安装本软件。"));
    EXPECT_EQ(p.icon, ui::kExclamation);
    return ui::kAnswerOk;
  });
  FeeRates([](hyd::frmfljs& w) {
    EXPECT_EQ(w.Combo2.ListCount(), 0);
    EXPECT_EQ(w.ClassRows(), 14);
    w.Command2.UserClick();
  });

  // A pipe in the file's place is no file: the window says it cannot read the schemes and opens.
  const test::Fifo fifo(ProgramFolder().File(kSchemeFile));
  host.AnswerMsgBox("在读取标准费率时出错，请再试试。", ui::kAnswerOk);
  EXPECT_TRUE(fifo.ReturnsWithin([this] {
    FeeRates([](hyd::frmfljs& w) {
      EXPECT_EQ(w.Combo2.ListCount(), 0);
      w.Command2.UserClick();
    });
  }));
}

}  // namespace
}  // namespace test
