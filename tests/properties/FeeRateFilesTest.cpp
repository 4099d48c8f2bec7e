// Fee-rate files (*.flv) and the rates of another project's file, through 费率保存为独立文件 and
// 打开其他项目的费率方案.
#include <gtest/gtest.h>

#include "PropertiesFixture.h"
#include "platform/sys/Paths.h"
#include "platform/text/Gb18030.h"
#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "shared/OutsideFiles.h"
#include "support/Fifo.h"

namespace test {
namespace {

class FeeRateFiles : public PropertiesFixture {
 protected:
  void SetUp() override { StartNew(1); }
};

// The file proposed after the project's name (a plain file name inside the project folder), its
// lines, and the grid and boxes it gives back in another project.
TEST_F(FeeRateFiles, SavedRatesComeBackWhole) {
  Record().ProjectName = "某水库/二期";
  const std::string path = InFolder("项目文件夹/某水库费率.flv");
  std::vector<std::string> saved;
  FeeRates([&](hyd::frmfljs& w) {
    Type(w.VSFlexGrid1, 1, 2, "0.5");
    Type(w.VSFlexGrid1, 2, 11, "4");
    w.Text3.SetText("6");
    host.AnswerSaveFile([&](const ui::FileDialog& d) {
      EXPECT_EQ(d.fileName, "某水库_二期费率.flv");
      EXPECT_EQ(d.filter, "费率文件(*.flv)|*.flv");
      return path;
    });
    w.Command12.UserClick();
    saved = ClassGrid(w);
    w.Command2.UserClick();
  });
  const std::vector<std::string> file = text::ReadLines(path);
  ASSERT_EQ(file.size(), 15u);
  EXPECT_EQ(file[0], "一类土石方工程,.5,0,0,0,0,0,0,.5,0,0,0,0");
  EXPECT_EQ(file[1], "一类混凝土工程,0,0,0,0,0,0,0,0,0,4,0,4");
  EXPECT_EQ(file[14], "[5000  费率],0,6,3.41");

  Pub().ProjectState.ProjectModified = 0;
  FeeRates([&](hyd::frmfljs& w) {
    Type(w.VSFlexGrid1, 1, 2, "9");
    w.Command15.UserClick();  // 15 classes before the load
    host.AnswerOpenFile(path);
    w.Command5.UserClick();
    EXPECT_EQ(ClassGrid(w), saved);
    EXPECT_EQ(w.Text2.Text(), "0");
    EXPECT_EQ(w.Text3.Text(), "6");
    EXPECT_EQ(w.Text4.Text(), "3.41");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Fees().FeeClassLines[1], ".5,0,0,0,0,0,0,.5,0,0,0,0");
  EXPECT_EQ(Fees().ProfitRate, 6);
  EXPECT_EQ(Fees().FeeClassNames[15], "");
}

// The name chosen gets the extension 打开 lists; a file of that name is replaced only when the
// user agrees; a write that fails says why.
TEST_F(FeeRateFiles, SavedUnderTheRightNameAndNeverOverAFileUnasked) {
  const std::string bare = InFolder("项目文件夹/单独费率");
  const std::string kept = InFolder("项目文件夹/单独费率.flv");
  const std::string gone = InFolder("没有的文件夹/费率.flv");
  FeeRates([&](hyd::frmfljs& w) {
    host.AnswerSaveFile(bare);
    w.Command12.UserClick();
    EXPECT_FALSE(std::filesystem::exists(text::PathOf(bare)));
    ASSERT_TRUE(std::filesystem::exists(text::PathOf(kept)));
    text::WriteFileAtomic(kept, "the user's own");
    host.AnswerSaveFile(bare);
    host.AnswerMsgBox("该文件已经存在，覆盖它？", ui::kAnswerNo);
    w.Command12.UserClick();
    EXPECT_EQ(text::ReadFileBytes(kept), "the user's own");
    host.AnswerSaveFile(kept);
    host.AnswerMsgBox("该文件已经存在，覆盖它？", ui::kAnswerYes);
    w.Command12.UserClick();
    EXPECT_EQ(text::ReadLines(kept).size(), 15u);
    host.AnswerSaveFile(gone);
    host.AnswerMsgBox(hyd::FileWriteFailureText(sys::DisplayPath(gone), vb::kPathNotFound), ui::kAnswerOk);
    w.Command12.UserClick();
    w.Command2.UserClick();
  });
}

// Another project's fee section: its classes (numbers and names as the file holds them), its four
// rates and, at once, its header fields; a file without the section changes nothing but the
// modified flag.
TEST_F(FeeRateFiles, AnotherProjectsRatesAreTaken) {
  FeeRates([](hyd::frmfljs& w) {
    Type(w.VSFlexGrid1, 1, 2, "2");
    Type(w.VSFlexGrid1, 1, 11, "5");
    w.Command15.UserClick();
    Type(w.VSFlexGrid1, 15, 1, "砌石工程");
    Type(w.VSFlexGrid1, 15, 3, "1.25");
    w.Text3.SetText("5");
    w.Check1.SetValue(ui::kUnchecked);
    w.Command1.UserClick();
  });
  const std::string other = InFolder("项目文件夹/甲工程.qpj");
  host.AnswerSaveFile(other);
  ASSERT_EQ(Main().Bcdhk(), hyd::SaveOutcome::kSaved);

  StartNew(1);
  ASSERT_EQ(Fees().FeeClassNames[15], "");
  ASSERT_EQ(Fees().ChargeUnclassedQuotas, 1);
  FeeRates([&](hyd::frmfljs& w) {
    host.AnswerOpenFile([&](const ui::FileDialog& d) {
      EXPECT_EQ(d.filter, "费率文件(*.flv;*.qpj)|*.flv;*.qpj|Quarvel费率文件(*.flv)|*.flv|Quarvelvoze(*.qpj)|*.qpj|all files(*.*)|*.*");
      return other;
    });
    w.Command5.UserClick();
    ASSERT_EQ(w.ClassRows(), 15);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(15, 0), "15");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(15, 1), "砌石工程");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(15, 3), "1.25");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 13), "5");
    EXPECT_EQ(w.Text3.Text(), "5");
    // The header fields are taken at once; the check box is not.
    EXPECT_EQ(Fees().ChargeUnclassedQuotas, 0);
    EXPECT_EQ(Fees().FeeRatesConfirmed, 1);
    EXPECT_EQ(w.Check1.Value(), ui::kChecked);
    w.Check1.SetValue(ui::kUnchecked);
    w.Command1.UserClick();
  });
  EXPECT_EQ(Fees().FeeClassNames[15], "15 砌石工程");
  EXPECT_EQ(Fees().FeeClassLines[15], "0,1.25,0,0,0,0,0,1.25,0,0,0,0");
  EXPECT_EQ(Fees().ProfitRate, 5);

  const std::string plain = InFolder("项目文件夹/说明.txt");
  text::WriteLines(plain, {"没有费率的文件"});
  Pub().ProjectState.ProjectModified = 0;
  FeeRates([&](hyd::frmfljs& w) {
    host.AnswerOpenFile(plain);
    w.Command5.UserClick();
    EXPECT_EQ(w.ClassRows(), 15);
    EXPECT_EQ(w.Text3.Text(), "5");
    w.Command2.UserClick();
  });
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// A .FLV in capitals is a fee-rate file; a damaged one (bytes that are no text) gives the load's
// message and leaves the grid, as does a project whose fee header cannot be read; a cancelled
// dialog says nothing.
TEST_F(FeeRateFiles, DamagedAndCancelledLoads) {
  const std::string path = InFolder("项目文件夹/坏.FLV");
  text::WriteFileAtomic(path, std::string("\x81\x30\xff\xfe,1\r\n", 8));
  FeeRates([&](hyd::frmfljs& w) {
    host.AnswerOpenFile("");
    w.Command5.UserClick();
    EXPECT_TRUE(host.Prompts().empty());
    host.AnswerOpenFile(path);
    host.AnswerMsgBox("在打开其他费率方案时出错，请再试试。", ui::kAnswerOk);
    w.Command5.UserClick();
    EXPECT_EQ(w.ClassRows(), 14);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "一类土石方工程");
    // Another project whose fee header holds a flag beyond a short: the same message, nothing taken.
    const std::string project = InFolder("项目文件夹/坏标志.qpj");
    text::WriteLines(project, {"[5000  费率]| ", "费率文件|甲|乙|99999|0|5|6|7|8", "15砌石工程|0,1.25"});
    host.AnswerOpenFile(project);
    host.AnswerMsgBox("在打开其他费率方案时出错，请再试试。", ui::kAnswerOk);
    w.Command5.UserClick();
    EXPECT_EQ(w.ClassRows(), 14);
    EXPECT_NE(w.Text3.Text(), "6");
    w.Command2.UserClick();
  });
}

// A fee-rate file that cannot be read whole changes nothing and says why: one cut short (inside
// a line, or before its closing line of rates), one with a line that is no class line, a rate
// that is no number or one too large for any number; the same for a class of another project
// whose rates cannot be read. A fifo chosen in the dialog is refused at once.
TEST_F(FeeRateFiles, AFileThatCannotBeReadWholeChangesNothing) {
  const std::string good = "一类土石方工程,.5,0,0,0,0,0,0,.5,0,0,0,0\r\n";
  const std::string last = "[5000  费率],0,6,3.41\r\n";
  const std::string prefix = "在打开其他费率方案时出错：";
  const std::string none = "，未采用其中任何数据。";
  const std::string huge(400, '9');
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"坏.flv", good + "混凝土工程,0,0,0,0,0,0,0,0,0,4,0", prefix + "文件不完整（在第2行中断）" + none},
      {"坏.flv", good + good, prefix + "文件不完整（在第2行中断）" + none},
      {"坏.flv", last, prefix + "文件不完整（在第1行中断）" + none},
      {"坏.flv", good + "[5000  费率],0,6,3.", prefix + "文件不完整（在第2行中断）" + none},
      {"坏.flv", good + "混凝土工程,0,0,0\r\n" + last, prefix + "文件第2行无法识别（“混凝土工程,0,0,0”）" + none},
      {"坏.flv", good + "\r\n" + last, prefix + "文件第2行无法识别（“”）" + none},
      {"坏.flv", "混凝土工程,0,0,0,0,0,0,0,0,0,四,0,4\r\n" + last,
       prefix + "文件第1行无法识别（“混凝土工程,0,0,0,0,0,0,0,0,0,四,0,4”）" + none},
      {"坏.flv", "混凝土工程,0,0,0,0,0,0,0,0,0," + huge + ",0,4\r\n" + last,
       prefix + "文件第1行无法识别（“混凝土工程,0,0,0,0,0,0,0,0,0,9999999999999999…”）" + none},
      {"坏.flv", good + "[5000  费率],0,六,3.41\r\n", prefix + "文件第2行无法识别（“[5000  费率],0,六,3.41”）" + none},
      {"坏.qpj", "[5000  费率]| \r\n15砌石工程|0," + huge + "\r\n[6000 自采材料]| \r\n",
       prefix + "文件第2行无法识别（“15砌石工程|0,9999999999999999999999999999999…”）" + none},
  };
  FeeRates([&](hyd::frmfljs& w) {
    const std::vector<std::string> before = ClassGrid(w);
    ASSERT_EQ(before.size(), 14u);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.bytes.substr(0, 60));
      const std::string path = InFolder(std::string("项目文件夹/") + c.name);
      text::WriteFileAtomic(path, text::EncodeGb18030(c.bytes));
      host.AnswerOpenFile(path);
      host.AnswerMsgBox(c.message, ui::kAnswerOk);
      w.Command5.UserClick();
      EXPECT_EQ(ClassGrid(w), before);
      EXPECT_EQ(w.Text3.Text(), "7");
    }
    test::Fifo fifo("费率.flv");
    host.AnswerOpenFile(text::Utf8Of(fifo.Path()));
    host.AnswerMsgBox("在打开其他费率方案时出错，请再试试。", ui::kAnswerOk);
    EXPECT_TRUE(fifo.ReturnsWithin([&] { w.Command5.UserClick(); }));
    EXPECT_EQ(ClassGrid(w), before);
    // A class line without its name is still one (its first rate shows as the name).
    const std::string blankName = InFolder("项目文件夹/无名.flv");
    text::WriteLines(blankName, {".5,0,0,0,0,0,0,.5,0,0,0,0", "[5000  费率],0,6,3.41"});
    host.AnswerOpenFile(blankName);
    w.Command5.UserClick();
    ASSERT_EQ(w.ClassRows(), 1);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), ".5");
    w.Command2.UserClick();
  });
}

}  // namespace
}  // namespace test
