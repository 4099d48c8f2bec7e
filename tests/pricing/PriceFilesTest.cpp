// The price files: a unit-price file saved from one project and read back into another, the
// information-price list, and the files refused whole.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include <filesystem>

#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "support/Fifo.h"
#include "platform/vb/Numbers.h"
#include "pricing/UnitPriceFiles.h"
#include "platform/text/PathText.h"

namespace {

using namespace hyd::pricing;

class PriceFilesTest : public test::PriceWindowFixture {
 protected:
  std::string PathOf(const std::string& name) {
    return text::Utf8Of(ProgramFolder().Folder() / u8"项目文件夹" / text::PathOf(name));
  }

  // 打开 on the file tab with the two boxes, then what the preview shows, one line a row.
  std::vector<std::string> Open(hyd::frmysdj& w, const std::string& path, bool materials, bool selfProduced) {
    w.SSTab1.UserSelectTab(3);
    w.Check1.SetValue(materials ? ui::kChecked : ui::kUnchecked);
    w.Check2.SetValue(selfProduced ? ui::kChecked : ui::kUnchecked);
    host.AnswerOpenFile(path);
    w.Command7.UserClick();
    std::vector<std::string> rows;
    const grid::Grid& g = w.VSFlexGrid3;
    for (int r = 1; r < g.Rows() - 1; ++r) {
      if (g.TextMatrix(r, g3::Code).empty()) continue;
      std::string line;
      for (int c = 0; c < g.Cols(); ++c) line += (c ? "|" : "") + g.TextMatrix(r, c);
      rows.push_back(line);
    }
    return rows;
  }
};

// Saved from the sample with labour at 90 and the rows the calculators keep, opened with both
// boxes ticked in a new project, taken with 采用 and committed.
TEST_F(PriceFilesTest, SavedAndReadBackIntoAnotherProject) {
  OpenSample();
  hyd::ResourceTables& t = Tables();
  t.MaterialPriceBuildUp[999] = "原价┊1";
  t.SelfProducedSiteFeeRate = 0.05;
  t.SelfProducedRows[1] = "1,自采砂石料,3.2";
  t.TransportCostRows[10] = "10,水泥运输,12";
  t.OriginalPriceRows[10] = "10,水泥原价,318";
  const std::string path = PathOf("示例单价.gdj");
  WithPriceWindow([&](hyd::frmysdj& w) {
    Type(w.VSFlexGrid1, RowOfCode(w.VSFlexGrid1, g1::Code, 1), g1::Budget, "90");
    // Chosen without its extension: the file still gets ".gdj".
    host.AnswerSaveFile(PathOf("示例单价"));
    w.Command13.UserClick();
    // The price typed is in the file; Esc gives it up in the project once asked.
    host.AnswerMsgBox("输入的内容还没有保存，是否放弃？", ui::kAnswerYes);
    w.UserKey(ui::kKeyEscape);
  });
  ASSERT_FALSE(host.FileDialogs().empty());
  EXPECT_EQ(host.FileDialogs().back().dialog.fileName, "示例渠道工程单价.gdj");  // the name is trimmed
  EXPECT_EQ(text::ReadLines(path), (std::vector<std::string>{"1,人工,1,工日,85,90", "2,其他材料费,999,元,1,1|原价┊1",
                                                            "自采材料|.05", "1,自采砂石料,3.2", "运输费用",
                                                            "10,水泥运输,12", "原价计算", "10,水泥原价,318"}));

  // Another project: nothing of the sample's rows, labour at its library price.
  NewProjectUsing({1, 999});
  t.ResourceBudgetPrice[1] = 85;
  t.ResourceBudgetPrice[999] = 1;
  EXPECT_TRUE(t.SelfProducedRows[1].empty());
  host.AnswerMsgBox("如果采用本材料单价后，将是不可恢复的。\r\n您确认吗？", ui::kAnswerYes);
  WithPriceWindow([&](hyd::frmysdj& w) {
    EXPECT_EQ(Open(w, path, true, true), (std::vector<std::string>{"1|人工|1|工日|85|90", "2|其他材料费|999|元|1|1"}));
    EXPECT_EQ(t.MaterialPriceBuildUp[999], "原价┊1");
    EXPECT_EQ(t.SelfProducedSiteFeeRate, 0.05);
    EXPECT_EQ(t.SelfProducedRows[1], "1,自采砂石料,3.2");
    EXPECT_EQ(t.TransportCostRows[10], "10,水泥运输,12");
    EXPECT_EQ(t.OriginalPriceRows[10], "10,水泥原价,318");
    w.Command8.UserClick();
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(RowOfCode(w.VSFlexGrid1, g1::Code, 1), g1::Budget), "90");
    w.Command3.UserClick();
  });
  EXPECT_EQ(t.ResourceBudgetPrice[1], 90);
}

// With the boxes clear a file's build-ups and rows stay out, its site-fee rate too.
TEST_F(PriceFilesTest, UntickedBoxesLeaveTheProjectsRows) {
  const std::string path = PathOf("其他.gdj");
  text::WriteLines(path, {"1,人工,1,工日,85,92|外来", "自采材料|.2", "1,外来自采", "运输费用", "10,外来运输", "原价计算"});
  NewProjectUsing({1});
  hyd::ResourceTables& t = Tables();
  t.MaterialPriceBuildUp[1] = "本项目";
  t.SelfProducedSiteFeeRate = 0.05;
  WithPriceWindow([&](hyd::frmysdj& w) {
    EXPECT_EQ(Open(w, path, false, false), (std::vector<std::string>{"1|人工|1|工日|85|92"}));
    w.Unload();
  });
  EXPECT_EQ(t.MaterialPriceBuildUp[1], "本项目");
  EXPECT_EQ(t.SelfProducedSiteFeeRate, 0.05);
  EXPECT_TRUE(t.SelfProducedRows[1].empty());
  EXPECT_TRUE(t.TransportCostRows[10].empty());
}

// An information-price list: labour and material codes only, "，" as good as ",".
TEST_F(PriceFilesTest, InformationPriceList) {
  const std::string path = PathOf("信息价.TXT");
  text::WriteLines(path, {"12,350.5,备注", "1200,9", "1，88", "说明行"});
  NewProjectUsing({1});
  WithPriceWindow([&](hyd::frmysdj& w) {
    EXPECT_EQ(Open(w, path, true, true),
              (std::vector<std::string>{"12|水泥 52.5|12|t|" + vb::CStr(Tables().ResourceLimitPrice[12]) + "|350.5",
                                        "1|人工|1|工日|85|88"}));
    w.Unload();
  });
}

// A file that fails half way (a transport row beyond the table) changes neither the preview nor
// the tables, and says so.
TEST_F(PriceFilesTest, DamagedFileChangesNothing) {
  const std::string path = PathOf("损坏.gdj");
  text::WriteLines(path, {"1,人工,1,工日,85,92|外来", "自采材料|.2", "运输费用", "1200,越界运输"});
  NewProjectUsing({1});
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    EXPECT_EQ(p.title, "问题提示");
    return ui::kAnswerOk;
  });
  WithPriceWindow([&](hyd::frmysdj& w) {
    EXPECT_TRUE(Open(w, path, true, true).empty());
    w.Unload();
  });
  EXPECT_TRUE(Tables().MaterialPriceBuildUp[1].empty());
  EXPECT_EQ(Tables().SelfProducedSiteFeeRate, 0);
  EXPECT_EQ(host.Prompts().size(), 1u);
}

// A price file cut short, holding a line that is none of its own, or not of its kind at all, is
// refused whole with what is wrong with it: neither the preview nor the tables change. (The
// steel price 4200 cut to 42 is the fault this guards against.)
TEST_F(PriceFilesTest, DamagedFilesAreRefusedWhole) {
  const std::string tail = "自采材料|.2\r\n1,外来自采\r\n运输费用\r\n10,外来运输\r\n原价计算\r\n10,外来原价\r\n";
  const std::string prefix = "在打开单价文件时出错：";
  const std::string none = "，未采用其中任何数据。";
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"单价.gdj", "1,人工,1,工日,85,92|外来\r\n12,水泥,12,t,300,42", prefix + "文件不完整（在第2行中断）" + none},
      {"单价.gdj", "1,人工,1,工日,85,92|外来\r\n12,水泥,12,t,300,4200\r\n自采材料|.2\r\n",
       prefix + "文件不完整（在第3行中断）" + none},
      {"单价.gdj", "", prefix + "文件是空的" + none},
      {"单价.gdj", "1,人工,1,工日,85,92\r\n这一行不是价格\r\n" + tail,
       prefix + "文件第2行无法识别（“这一行不是价格”）" + none},
      {"单价.gdj", "1,人工,1,工日,85,9x2\r\n" + tail, prefix + "文件第1行无法识别（“1,人工,1,工日,85,9x2”）" + none},
      {"单价.gdj", "1,人工,1.5,工日,85,92\r\n" + tail, prefix + "文件第1行无法识别（“1,人工,1.5,工日,85,92”）" + none},
      {"单价.gdj", "1,人工,1,工日,85\r\n" + tail, prefix + "文件第1行无法识别（“1,人工,1,工日,85”）" + none},
      {"单价.gdj", "1,人工,1,工日,85,92\r\n自采材料|.2\r\n运输费用\r\n运费说明\r\n原价计算\r\n",
       prefix + "文件第4行无法识别（“运费说明”）" + none},
      {"其他.qpj", "1,人工,1,工日,85,92\r\n", prefix + "该文件不是本软件的项目文件" + none},
      {"其他.qpj", "[1000 文件头]|\r\n工料机单价|\r\n1┊人工┊工日┊85┊0┊0|92|\r\n", prefix + "文件不完整（在第3行中断）" + none},
      {"信息价.txt", "12,350.5\r\n1,八十八元\r\n", prefix + "文件第2行无法识别（“1,八十八元”）" + none},
  };
  NewProjectUsing({1, 12});
  hyd::ResourceTables& t = Tables();
  t.MaterialPriceBuildUp[1] = "本项目";
  t.SelfProducedSiteFeeRate = 0.05;
  t.TransportCostRows[10] = "10,本项目运输";
  WithPriceWindow([&](hyd::frmysdj& w) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.bytes);
      const std::string path = PathOf(c.name);
      text::WriteFileAtomic(path, text::EncodeGb18030(c.bytes));
      host.ClearPrompts();
      host.AnswerMsgBox(c.message, ui::kAnswerOk);
      EXPECT_TRUE(Open(w, path, true, true).empty());
      EXPECT_EQ(host.Prompts().size(), 1u);
      EXPECT_EQ(t.MaterialPriceBuildUp[1], "本项目");
      EXPECT_EQ(t.SelfProducedSiteFeeRate, 0.05);
      EXPECT_EQ(t.TransportCostRows[10], "10,本项目运输");
      EXPECT_TRUE(t.SelfProducedRows[1].empty());
    }
    w.Unload();
  });
}

// A fifo chosen in the dialog (or any file that is no regular file) is refused at once with the
// open's message, and so is a file larger than a project may be, before it is read.
TEST_F(PriceFilesTest, SpecialAndOversizedFilesAreRefusedAtOnce) {
  NewProjectUsing({1});
  WithPriceWindow([&](hyd::frmysdj& w) {
    test::Fifo fifo("单价.gdj");
    host.AnswerMsgBox("在打开单价文件时出错，文件已损坏或不是单价文件，未采用其中任何数据。", ui::kAnswerOk);
    EXPECT_TRUE(fifo.ReturnsWithin([&] { Open(w, text::Utf8Of(fifo.Path()), true, true); }));

    const std::string big = PathOf("很大的项目.qpj");
    text::WriteFileAtomic(big, "[1000 文件头]|\r\n");
    std::filesystem::resize_file(text::PathOf(big), (256u << 20) + 1);
    host.AnswerMsgBox("文件：" + big + "  太大（超过256MB），本软件无法打开。", ui::kAnswerOk);
    EXPECT_TRUE(Open(w, big, true, true).empty());
    w.Unload();
  });
}

TEST(PriceFileKind, ByExtensionInAnyCase) {
  const struct {
    const char* path;
    PriceFileKind kind;
  } cases[] = {{"a.gdj", PriceFileKind::kUnitPrices},        {"a.GDJ", PriceFileKind::kUnitPrices},
               {"a.txt", PriceFileKind::kInformationPrices}, {"a.Txt", PriceFileKind::kInformationPrices},
               {"a.qpj", PriceFileKind::kProject},           {"noextension", PriceFileKind::kProject},
               {"a.doc", PriceFileKind::kProject}};
  for (const auto& c : cases) EXPECT_EQ(PriceFileKindOf(c.path), c.kind) << c.path;
}

}  // namespace
