// The quota library browser in the started program on the shipped sample libraries: opened in
// its three modes from the main window, its lists, the consumptions of a quota, adding chosen
// quotas below an item, replacing a row's quota, and the keyword search.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "insertion/QuotaBrowserCommands.h"
#include "insertion/frmgcxm.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/frmysdj.h"
#include "worksheet/WorksheetFixture.h"
#include "platform/sys/Paths.h"

namespace {

using test::WorksheetFixture;
namespace col = hyd::worksheet_columns;

class QuotaBrowserTest : public WorksheetFixture {
 protected:
  // Runs the command that opens the browser; `script` runs while it is shown and must end it.
  void Open(std::function<void()> command, std::function<void(hyd::frmgcxm&)> script) {
    host.OnModal<hyd::frmgcxm>("frmgcxm", std::move(script));
    command();
  }
  void OpenToAdd(std::function<void(hyd::frmgcxm&)> script) {
    Open([this] { Main().Program().Commands.Run("cdtjxm"); }, std::move(script));
  }
  hyd::frmgcxm& Browser() { return hyd::QuotaBrowser(Main().Program()); }
  std::string Prefixed(std::string_view name) {
    return Main().Program().ModPubVar.DisplaySettings.QuotaNamePrefix + std::string(name);
  }

  // The index of the first entry beginning with the text; fails the test when there is none.
  static int Entry(const ui::ListBox& list, std::string_view begins) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i).starts_with(begins)) return i;
    ADD_FAILURE() << "no entry " << begins << " in " << list.Name();
    return -1;
  }
  static int Entry(const ui::ComboBox& box, std::string_view text) {
    for (int i = 0; i < box.ListCount(); ++i)
      if (box.List(i) == text) return i;
    ADD_FAILURE() << "no entry " << text << " in " << box.Name();
    return -1;
  }
  static void ChooseSection(hyd::frmgcxm& w, std::string_view chapter, std::string_view section) {
    w.Combo2.UserSelect(Entry(w.Combo2, chapter));
    w.List1.UserClickItem(Entry(w.List1, section));
  }
  // A double-click on the quota line, as the user chooses it.
  static void Choose(hyd::frmgcxm& w, std::string_view number) {
    w.List2.UserClickItem(Entry(w.List2, std::string(number) + ","));
    w.List2.UserDblClick();
  }
  static std::vector<std::string> Column(const grid::Grid& g, int c) {
    std::vector<std::string> texts;
    for (int r = 1; r < g.Rows(); ++r) texts.push_back(g.TextMatrix(r, c));
    return texts;
  }
};

TEST_F(QuotaBrowserTest, OpensInTheModeTheMainWindowChose) {
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}, {col::RowId, "100"}});
  Fill(2, {{col::Name, "  人工挖一般土方"}, {col::QuotaNumber, "10001"}, {col::RowId, "101"}, {col::LibraryTag, "预算"}});
  struct Case {
    const char* name;
    int row;
    std::function<void()> command;
    std::string caption;
    bool addVisible, replaceVisible;
  };
  const Case cases[] = {
      {"添加定额", 1, [this] { Main().Program().Commands.Run("cdtjxm"); }, "定额编号名称  一 土方工程", true, false},
      {"定额浏览", 1, [this] { Main().Program().Commands.Run("dell"); }, "定额编号名称  浏览", true, false},
      {"改变定额号", 2, [this] { Main().ChangeQuotaNumber(); }, "定额编号名称  10001  人工挖一般土方", false, true},
  };
  for (const Case& c : cases) {
    Sheet().Select(c.row, col::Name);
    bool shown = false;
    Open(c.command, [&](hyd::frmgcxm& w) {
      shown = true;
      EXPECT_EQ(w.Caption(), c.caption) << c.name;
      EXPECT_EQ(w.Command1.Visible(), c.addVisible) << c.name;
      EXPECT_FALSE(w.Command1.Enabled()) << c.name;
      EXPECT_EQ(w.Command2.Visible(), c.replaceVisible) << c.name;
      w.Command3.UserClick();
    });
    EXPECT_TRUE(shown) << c.name;
  }
  EXPECT_EQ(host.ModalForms(), (std::vector<std::string>{"frmgcxm", "frmgcxm", "frmgcxm"}));
}

TEST_F(QuotaBrowserTest, ListsChaptersSectionsAndNotes) {
  Open([this] { Main().dell_Click(); }, [&](hyd::frmgcxm& w) {
    // The load shows chapter 1 of the budget library; its notes are not read then.
    EXPECT_EQ(w.Combo1.Text(), "预算定额");
    EXPECT_EQ(w.Combo1.Items(),
              (std::vector<std::string>{"预算定额", "设备安装预算", "设备安装概算", "补充定额", "企业定额"}));
    EXPECT_EQ(w.Combo2.Text(), "第1章  土方工程");
    EXPECT_EQ(w.List1.Items(), (std::vector<std::string>{"一、土方工程", "土1,人工挖运土方", "土2,机械挖运土方",
                                                         "土3,土石方填筑"}));
    EXPECT_EQ(w.List2.ListCount(), 21);  // 8 + 7 + 6 quota lines of chapter 1 in debhmc.dpp
    EXPECT_EQ(w.Text1.Text(), "");

    // A section lists its quotas and its notes.
    w.List1.UserClickItem(Entry(w.List1, "土2"));
    EXPECT_EQ(w.List2.ListCount(), 7);
    EXPECT_TRUE(w.List2.List(0).starts_with("10021,"));
    // defxsm.dpp's line from its fifth character: "土2" and two of its three blanks are the key.
    EXPECT_TRUE(w.Text1.Text().starts_with("适用范围和工作内容：\r\n 适用于挖掘机")) << w.Text1.Text();

    // A chapter of the budget library shows the chapter's notes from its "第" line on.
    w.Combo2.UserSelect(0);
    EXPECT_TRUE(w.Text1.Text().starts_with("第1章  土方工程\r\n一、本章包括")) << w.Text1.Text();
    EXPECT_EQ(w.Text1.Text().find("第2章"), std::string::npos);

    // The supplementary library lists every quota at once, without sections, and its chapter box
    // says so; its chapter 9 lists the 9xxxx quotas with the fixed hint.
    w.Combo1.UserSelect(Entry(w.Combo1, "补充定额"));
    EXPECT_EQ(w.List1.ListCount(), 0);
    EXPECT_EQ(w.List2.ListCount(), 4);  // 90001 to 90003 and 99001 of bcdemc.dpp
    EXPECT_EQ(w.Combo2.Text(), "全部定额");
    EXPECT_EQ(w.Combo2.ListCount(), 10);  // the whole library and its nine chapters
    w.Combo2.UserSelect(1);
    EXPECT_EQ(w.List2.ListCount(), 0);  // no 1xxxx quota in the sample
    w.Combo2.UserSelect(9);
    EXPECT_EQ(w.Combo2.Text(), "第9章  其他工程");
    EXPECT_EQ(w.List2.ListCount(), 4);
    EXPECT_TRUE(w.Text1.Text().starts_with("    补充定额细目可以按章号查找"));
    w.Combo2.UserSelect(0);
    EXPECT_EQ(w.List2.ListCount(), 4);

    // A supplementary quota shows its work content beside the lists; a note that begins with
    // its own "工作内容：" is not headed twice.
    w.List2.UserClickItem(Entry(w.List2, "90002,"));
    EXPECT_TRUE(w.Text2.Visible());
    EXPECT_EQ(w.Text2.Text(), "工作内容为：\r\n  坡面修整、铺草皮、拍实、浇水养护。");
    w.List2.UserClickItem(Entry(w.List2, "99001,"));
    EXPECT_EQ(w.Text2.Text(), "工作内容为：\r\n  按项目单价乘以工程数量计价，单价在调整中输入。");
    EXPECT_TRUE(w.Frame7.Visible());
    EXPECT_FALSE(w.Frame4.Visible());
    // In browse mode a double-click chooses nothing.
    w.List2.UserDblClick();
    EXPECT_EQ(w.List3.ListCount(), 0);
    EXPECT_FALSE(w.Command1.Enabled());
    w.Command3.UserClick();
  });
}

// 选择章号 offers the chapters the library's names file has, numbered by their numerals, and
// each lists its own lines (the shipped budget library has no 堆砌石 chapter, the installation
// libraries skip from 四 to 十).
TEST_F(QuotaBrowserTest, ChapterListsAreTheLibrarysOwnChapters) {
  struct Case {
    const char* library;
    std::vector<std::string> chapters;
    const char* chosen;
    const char* firstSection;  // List1's first entry for the chosen chapter
    const char* firstQuota;    // List2's
  };
  const Case cases[] = {
      {"预算定额",
       {"第1章  土方工程", "第2章  石方工程", "第3章  砌石工程", "第4章  混凝土工程", "第5章  模板工程",
        "第6章  钻孔灌浆工程", "第7章  其他工程", "第8章  砂石料采集及加工"},
       "第3章  砌石工程", "三、砌石工程", "30001,"},
      {"设备安装预算",
       {"第1章  水轮机安装", "第2章  水轮发电机安装", "第3章  电气设备安装", "第4章  金属结构设备安装",
        "第10章  起重设备安装", "第11章  通信设备安装"},
       "第10章  起重设备安装", "十、起重设备安装", "210001,"},
      {"设备安装概算",
       {"第1章  水轮机设备安装", "第2章  水轮发电机设备安装", "第3章  电气设备安装", "第4章  金属结构设备安装"},
       "第4章  金属结构设备安装", "四、金属结构设备安装", "104001,"},
  };
  Open([this] { Main().dell_Click(); }, [&](hyd::frmgcxm& w) {
    for (const Case& c : cases) {
      w.Combo1.UserSelect(Entry(w.Combo1, c.library));
      EXPECT_EQ(w.Combo2.Items(), c.chapters) << c.library;
      EXPECT_EQ(w.Combo2.Text(), c.chapters.front()) << c.library;
      w.Combo2.UserSelect(Entry(w.Combo2, c.chosen));
      ASSERT_GT(w.List1.ListCount(), 0) << c.library;
      ASSERT_GT(w.List2.ListCount(), 0) << c.library;
      EXPECT_EQ(w.List1.List(0), c.firstSection) << c.library;
      EXPECT_TRUE(w.List2.List(0).starts_with(c.firstQuota)) << c.library << " " << w.List2.List(0);
    }
    // The budget chapter's notes are the notes of that chapter's number.
    w.Combo1.UserSelect(Entry(w.Combo1, "预算定额"));
    w.Combo2.UserSelect(Entry(w.Combo2, "第2章  石方工程"));
    EXPECT_TRUE(w.Text1.Text().starts_with("第2章  石方工程")) << w.Text1.Text();
    w.Command3.UserClick();
  });
}

// Clicking a quota puts its line into the search box; entering the box takes the whole text, so
// what is typed next is a new search and not appended to that line.
TEST_F(QuotaBrowserTest, TheSearchBoxTakesItsWholeTextOnEntering) {
  Open([this] { Main().dell_Click(); }, [&](hyd::frmgcxm& w) {
    w.List2.UserClickItem(Entry(w.List2, "10001,"));
    ASSERT_EQ(w.Text3.Text(), w.List2.Text());
    w.Text3.SetFocus();
    EXPECT_EQ(w.Text3.SelStart(), 0);
    EXPECT_EQ(w.Text3.SelLength(), text::Len(w.Text3.Text()));
    w.Text3.UserType("淤泥");
    EXPECT_EQ(w.Text3.Text(), "淤泥");
    w.Text3.UserKey(ui::kKeyReturn);
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"10006,人工挖淤泥,100,m3"}));
    w.Command3.UserClick();
  });
}

TEST_F(QuotaBrowserTest, ShowsTheConsumptionsOfAQuota) {
  Open([this] { Main().dell_Click(); }, [&](hyd::frmgcxm& w) {
    w.List2.UserClickItem(Entry(w.List2, "10001,"));
    // desjwj.dpp: "10001,1,18.6,999,8": labour 18.6 工日 and other materials 8 元.
    EXPECT_EQ(Column(w.VSFlexGrid1, 0), (std::vector<std::string>{"1", "999"}));
    EXPECT_EQ(Column(w.VSFlexGrid1, 1), (std::vector<std::string>{"人工", "其他材料费"}));
    EXPECT_EQ(Column(w.VSFlexGrid1, 2), (std::vector<std::string>{"工日", "元"}));
    EXPECT_EQ(Column(w.VSFlexGrid1, 3), (std::vector<std::string>{"18.6", "8"}));
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, 1), "项    目");
    EXPECT_EQ(w.Text3.Text(), w.List2.Text());  // the clicked line becomes the search text
    // The current cell's row and headers are marked.
    w.VSFlexGrid1.UserClick(2, 3);
    EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellBackColor, 2, 1), 0xFEEFDA);
    EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellBackColor, 0, 3), 0x80C0FF);
    w.VSFlexGrid1.UserClick(1, 2);
    EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellBackColor, 2, 1), 0);
    w.Command3.UserClick();
  });
}

TEST_F(QuotaBrowserTest, AddsThreeQuotasOfASectionBelowTheItem) {
  // An item of 2500 kg with the quantity link on: quotas in 根 take 2500, the one in t 2.5.
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "锚杆支护"}, {col::Unit, "kg"},
           {col::Quantity, "2500"}, {col::RowId, "100"}});
  Sheet().Select(1, col::Name);
  Main().SetQuantityLinked(true);
  OpenToAdd([&](hyd::frmgcxm& w) {
    ChooseSection(w, "第2章  石方工程", "石3,锚杆及钢支撑");
    Choose(w, "21717");
    EXPECT_TRUE(w.Command1.Enabled());
    Choose(w, "21718");
    Choose(w, "21801");
    // A chosen entry is the names-file line followed by its library's tag.
    EXPECT_EQ(w.List3.List(2), "21801,钢支撑制作安装,1,t,预算");
    w.Command1.UserClick();
    EXPECT_FALSE(w.Visible());
  });
  struct Row {
    const char* number;
    const char* name;
    const char* unit;
    const char* quantity;
    const char* quotaQuantity;
    const char* rowId;  // max(80, largest RowId) + 1 for each new row
  };
  const Row rows[] = {
      {"21717", "砂浆锚杆 风钻钻孔 Φ22 锚杆长3m", "根", "2500", "100", "101"},
      {"21718", "砂浆锚杆 风钻钻孔 Φ25 锚杆长4.5m", "根", "2500", "100", "102"},
      {"21801", "钢支撑制作安装", "t", "2.5", "1", "103"},
  };
  for (int i = 0; i < 3; ++i) {
    const int r = 2 + i;
    EXPECT_EQ(Cell(r, col::QuotaNumber), rows[i].number) << r;
    EXPECT_EQ(Cell(r, col::Name), Prefixed(rows[i].name)) << r;
    EXPECT_EQ(Cell(r, col::Unit), rows[i].unit) << r;
    EXPECT_EQ(Cell(r, col::Quantity), rows[i].quantity) << r;
    EXPECT_EQ(Cell(r, col::QuotaQuantity), rows[i].quotaQuantity) << r;
    EXPECT_EQ(Cell(r, col::RowId), rows[i].rowId) << r;
    EXPECT_EQ(Cell(r, col::LibraryTag), "预算") << r;
    // Rock work (the budget's 20000 to 39999) in a project of no category: class 10.
    EXPECT_EQ(Cell(r, col::FeeClass), "10 三类土石方工程") << r;
    EXPECT_EQ(Cell(r, col::Serial), std::to_string(r)) << r;
    EXPECT_EQ(Sheet().Cell(grid::CellForeColor, r, col::Level), 0x808000) << r;
  }
  EXPECT_EQ(Cell(5, col::QuotaNumber), "");
  EXPECT_EQ(Sheet().Row(), 4);
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 0);

  // The next opening finds the chapter and section as they were, with nothing chosen.
  OpenToAdd([&](hyd::frmgcxm& w) {
    EXPECT_EQ(w.Combo2.Text(), "第2章  石方工程");
    EXPECT_EQ(w.List2.ListCount(), 4);
    EXPECT_EQ(w.List3.ListCount(), 0);
    w.Command3.UserClick();
  });
}

TEST_F(QuotaBrowserTest, QuantityLinkCases) {
  struct Case {
    const char* name;
    bool linked;
    const char* itemQuantity;
    const char* expected;  // the added 21717's quantity
  };
  const Case cases[] = {
      {"link off", false, "2500", ""},
      {"item without quantity", true, "0", ""},
      {"link on", true, "12.5", "12.5"},
  };
  for (const Case& c : cases) {
    UseKind(1);
    Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Unit, "kg"}, {col::Quantity, c.itemQuantity},
             {col::RowId, "100"}});
    Sheet().Select(1, col::Name);
    Main().SetQuantityLinked(c.linked);
    OpenToAdd([&](hyd::frmgcxm& w) {
      ChooseSection(w, "第2章  石方工程", "石3,锚杆及钢支撑");
      Choose(w, "21717");
      w.Command1.UserClick();
    });
    EXPECT_EQ(Cell(2, col::QuotaNumber), "21717") << c.name;
    EXPECT_EQ(Cell(2, col::Quantity), c.expected) << c.name;
  }
}

TEST_F(QuotaBrowserTest, FreeTableKeepsAnEmptyLastRow) {
  UseKind(3, 88, 2);
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "1"}, {col::RowId, "100"}});
  Fill(2, {{col::Level, "1"}, {col::ItemNumber, "2"}, {col::RowId, "101"}});
  Sheet().Select(2, col::Name);
  OpenToAdd([&](hyd::frmgcxm& w) {
    Choose(w, "10001");
    Choose(w, "10002");
    w.Command1.UserClick();
  });
  // At the bottom: one empty row stays below the added quotas, and only one.
  ASSERT_EQ(Sheet().Rows(), 6);
  EXPECT_EQ(Cell(3, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(4, col::QuotaNumber), "10002");
  EXPECT_EQ(Cell(5, col::QuotaNumber), "");
  EXPECT_NE(Cell(5, col::RowId), "");
}

TEST_F(QuotaBrowserTest, RefusesARowThatTakesNoRowBelowIt) {
  // RowId 40 lies among an estimate's reserved rows: the opener lets it through, the insertion
  // does not, and nothing is written into the rows below.
  Fill(1, {{col::Name, "基本预备费"}, {col::RowId, "40"}});
  Fill(2, {{col::Name, "价差预备费"}, {col::RowId, "41"}});
  Sheet().Select(1, col::Name);
  host.AnswerMsgBox("不能在本行下面添加定额，请选定其他行后再添加。", ui::kAnswerOk);
  OpenToAdd([&](hyd::frmgcxm& w) {
    Choose(w, "10001");
    w.Command1.UserClick();
    // The choice is kept for another try or for 取消.
    EXPECT_EQ(w.List3.ListCount(), 1);
    w.Command3.UserClick();
  });
  EXPECT_EQ(Cell(2, col::Name), "价差预备费");
  EXPECT_EQ(Cell(2, col::QuotaNumber), "");
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(QuotaBrowserTest, DjItemWarnsAndStillAdds) {
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::RowKind, "DJ"}, {col::RowId, "100"}});
  Sheet().Select(1, col::Name);
  host.AnswerMsgBox("本项目设置为单价乘数量，\r\n \r\n添加的工程细目将不参加计算。", ui::kAnswerOk);
  OpenToAdd([&](hyd::frmgcxm& w) {
    Choose(w, "10003");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(2, col::QuotaNumber), "10003");
}

TEST_F(QuotaBrowserTest, ReplacesTheQuotaKeepingTheRowsQuantity) {
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::RowId, "100"}});
  // Written after the row became current, so that the quota panes leave the made-up adjustment
  // texts alone.
  Sheet().Select(2, col::Name);
  Fill(2, {{col::Name, "  人工挖一般土方"}, {col::QuotaNumber, "10001"}, {col::Unit, "m3"}, {col::Quantity, "35"},
           {col::FeeClass, "1"}, {col::RowId, "101"}, {col::RowKind, "2"}, {col::LibraryTag, "预算"},
           {col::QuotaQuantity, "100"}, {col::AdjustmentNote, "人工×1.1"}, {col::QuantityFormula, "[100,6]"},
           {col::QuotaSubstitution, "1.1,0,0"}, {col::QuotaCombination, "10002"}, {col::QuotaComposition, "10001,1,20"},
           {col::PriceOverrides, "1,90"}, {col::Remark, "备注"}, {col::FeeSwitches, "222,1,1,0,1,1,1,1"},
           {col::QuotaProperties, "属性"}});
  State().ProjectCalculated = 1;
  Open([this] { Main().ChangeQuotaNumber(); }, [&](hyd::frmgcxm& w) {
    w.List2.UserClickItem(Entry(w.List2, "10003,"));
    // Replace mode chooses nothing into the chosen list.
    w.List2.UserDblClick();
    EXPECT_EQ(w.List3.ListCount(), 0);
    w.Command2.UserClick();
  });
  EXPECT_EQ(Cell(2, col::QuotaNumber), "10003");
  EXPECT_EQ(Cell(2, col::Name), Prefixed("人工挖一般土方 Ⅳ类土"));
  EXPECT_EQ(Cell(2, col::Unit), "m3");
  EXPECT_EQ(Cell(2, col::QuotaQuantity), "100");
  EXPECT_EQ(Cell(2, col::LibraryTag), "预算");
  // Kept: quantity, formula, fee class, remark, fee switches, quota properties, identity.
  const std::pair<int, const char*> kept[] = {{col::Quantity, "35"},      {col::QuantityFormula, "[100,6]"},
                                              {col::FeeClass, "1"},       {col::Remark, "备注"},
                                              {col::FeeSwitches, "222,1,1,0,1,1,1,1"}, {col::QuotaProperties, "属性"},
                                              {col::RowId, "101"}};
  for (const auto& [c, text] : kept) EXPECT_EQ(Cell(2, c), text) << c;
  // Dropped: the adjustment and the stored composition.
  for (int c : {col::RowKind, col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination, col::QuotaComposition,
                col::PriceOverrides})
    EXPECT_EQ(Cell(2, c), "") << c;
  EXPECT_EQ(Sheet().Rows(), 11);
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 0);
}

TEST_F(QuotaBrowserTest, CancelAndEscLeaveTheWorksheetAlone) {
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::RowId, "100"}});
  Sheet().Select(1, col::Name);
  OpenToAdd([&](hyd::frmgcxm& w) {
    Choose(w, "10001");
    w.Command3.UserClick();
  });
  OpenToAdd([&](hyd::frmgcxm& w) {
    EXPECT_EQ(w.List3.ListCount(), 0);
    Choose(w, "10001");
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Cell(2, col::QuotaNumber), "");
  EXPECT_EQ(Sheet().Rows(), 11);
  EXPECT_EQ(State().ProjectModified, 0);
  EXPECT_EQ(Browser().List3.ListCount(), 0);
}

TEST_F(QuotaBrowserTest, SearchesWithTwoKeywords) {
  Open([this] { Main().dell_Click(); }, [&](hyd::frmgcxm& w) {
    const std::vector<std::string> sections = w.List1.Items();
    w.Text3.SetText("混凝土 墙体");
    w.Command4.UserClick();
    // debhmc.dpp holds three lines with both words.
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"40003,墙体混凝土 厚≤0.5m,100,m3", "40004,墙体混凝土 厚≤1m,100,m3",
                                                         "40013,泵送混凝土 墙体 厚≤1m,100,m3"}));
    // No numbered heading was found: the section list stays as the chapter left it.
    EXPECT_EQ(w.List1.Items(), sections);
    // Enter in the box runs the same search; a third keyword narrows further.
    w.Text3.SetText("混凝土 墙体 泵送");
    w.Text3.UserKey(ui::kKeyReturn);
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"40013,泵送混凝土 墙体 厚≤1m,100,m3"}));
    // An empty box does nothing.
    w.Text3.SetText("   ");
    w.Command4.UserClick();
    EXPECT_EQ(w.List2.ListCount(), 1);
    w.Command3.UserClick();
  });
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(QuotaBrowserTest, SearchSortsOutHeadingsAndReportsWhatIsMissing) {
  // Two numbered headings of the budget library: 11000 goes to the section list, 1000000 (a
  // multiple of 1000000) nowhere; 11001 is a quota.
  std::vector<std::string> lines = text::ReadLines(ProgramFolder().File("sjwjb\\dhsjz\\debhmc.dpp"));
  lines.insert(lines.begin() + 1, {"11000,挖运综合 总说明,1,项", "11001,挖运综合 人工,100,m3", "1000000,挖运综合 汇总,1,项"});
  text::WriteLines(ProgramFolder().File("sjwjb\\dhsjz\\debhmc.dpp"), lines);
  std::filesystem::remove(ProgramFolder().File("sjwjb\\ysazde\\ysazhmc.dpp"));
  const std::string missing = sys::DisplayPath(ProgramFolder().Path() + "\\sjwjb\\ysazde\\ysazhmc.dpp");
  host.AnswerMsgBox("文件：" + missing + "  不存在，请重新安装本软件。", ui::kAnswerOk);
  Open([this] { Main().dell_Click(); }, [&](hyd::frmgcxm& w) {
    w.Text3.SetText("挖运综合");
    w.Command4.UserClick();
    EXPECT_EQ(w.List1.Items(), (std::vector<std::string>{"11000,挖运综合 总说明,1,项"}));
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"11001,挖运综合 人工,100,m3"}));
    // In another library the file is missing: the message names it, and the list it had is
    // narrowed as before.
    w.Combo1.SetText("设备安装预算");
    w.Text3.SetText("挖运综合 人工");
    w.Command4.UserClick();
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"11001,挖运综合 人工,100,m3"}));
    // Nothing found anywhere, with the section list emptied by the library choice.
    w.Combo1.UserSelect(Entry(w.Combo1, "企业定额"));
    w.List1.Clear();
    w.List2.Clear();
    host.AnswerMsgBox("没有查到关于本信息的任何数据，请换数据试试。", ui::kAnswerOk);
    w.Text3.SetText("不存在的词");
    w.Command4.UserClick();
    w.Command3.UserClick();
  });
}

// The enterprise library as the enterprise editor writes it: numbered headings (10000) and
// sections (11000, with quantity and unit), no chapter lines, notes keyed by the five-digit
// section number, and resources of its own on vacant codes (400, 2302) beside one that the
// shipped library has (999) and one the user's supplementary library has (398).
class EnterpriseLibraryTest : public QuotaBrowserTest {
 protected:
  void SetUp() override {
    QuotaBrowserTest::SetUp();
    Write("qydemc.dpp", {"10000,土方工程", "11000,人工挖土方,1,m3", "11001,人工挖土方 Ⅰ～Ⅱ类土,100,m3",
                         "11002,人工挖土方 Ⅲ类土,100,m3", "12000,机械挖土方,1,m3", "12001,挖掘机挖土 土工格栅护面,100,m3",
                         "40000,混凝土工程", "41001,现浇混凝土 墙,100,m3"});
    Write("qydesj.dpp", {"11001,1,20,999,5,-1", "11002,1,26.5,-1", "12001,1,3,398,2,400,12,2302,.45,-1", "41001,1,50,-1"});
    Write("qydesm.dpp", {"11000  适用于人工挖土方。", "12000  适用于挖掘机挖土。"});
    Write("qydeglj.dpp", {"398,企业草皮,m2,9,-1", "400,土工格栅,m2,12.5,-1", "999,企业其他费,元,1,-1",
                          "2302,履带式挖掘机 1m3,台班,850,-1┊320,2,1.5,91,40"});
  }
  void Write(const char* file, const std::vector<std::string>& lines) {
    text::WriteLines(ProgramFolder().File(std::string("sjwjb\\qydesj\\") + file), lines);
  }
  // The enterprise quota 12001 added by the browser under an item in row 1.
  void AddQuota12001UnderAnItem() {
    Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方"}, {col::RowId, "100"}});
    Sheet().Select(1, col::Name);
    OpenToAdd([&](hyd::frmgcxm& w) {
      w.Combo1.UserSelect(Entry(w.Combo1, "企业定额"));
      Choose(w, "12001");
      w.Command1.UserClick();
    });
  }
  static constexpr const char* kHint =
      "    企业定额及其工料机在企业定额程序中编辑；添加企业定额时，它用到的企业工料机随定额一起加入本工程，不必先在“补充”中添加。";
};

TEST_F(EnterpriseLibraryTest, ListsItsHeadingsSectionsAndQuotasUnderOneChapter) {
  Open([this] { Main().dell_Click(); }, [&](hyd::frmgcxm& w) {
    w.Combo1.UserSelect(Entry(w.Combo1, "企业定额"));
    // No chapter line: one chapter holding every line; the hint shows with the library.
    EXPECT_EQ(w.Combo2.Items(), (std::vector<std::string>{"全部定额"}));
    EXPECT_EQ(w.Text1.Text(), kHint);
    // Headings and sections by number and name; the quotas alone are offered as quotas.
    EXPECT_EQ(w.List1.Items(), (std::vector<std::string>{"10000  土方工程", "11000  人工挖土方", "12000  机械挖土方",
                                                         "40000  混凝土工程"}));
    EXPECT_EQ(w.List2.ListCount(), 4);
    w.Combo2.UserSelect(0);
    EXPECT_EQ(w.List2.ListCount(), 4);
    EXPECT_EQ(w.Text1.Text(), kHint);

    // A section lists its quotas and shows its note, the text after the five-digit key.
    w.List1.UserClickItem(Entry(w.List1, "12000 "));
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"12001,挖掘机挖土 土工格栅护面,100,m3"}));
    EXPECT_EQ(w.Text1.Text(), "适用范围和工作内容：\r\n适用于挖掘机挖土。");
    // A heading lists the quotas of its sections, to the next heading.
    w.List1.UserClickItem(Entry(w.List1, "10000 "));
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"11001,人工挖土方 Ⅰ～Ⅱ类土,100,m3", "11002,人工挖土方 Ⅲ类土,100,m3",
                                                         "12001,挖掘机挖土 土工格栅护面,100,m3"}));
    EXPECT_EQ(w.Text1.Text(), "");

    // The quota's own resources are named from the enterprise list; codes the project already
    // has keep their own names.
    w.List2.UserClickItem(Entry(w.List2, "12001,"));
    EXPECT_EQ(Column(w.VSFlexGrid1, 0), (std::vector<std::string>{"1", "398", "400", "2302"}));
    EXPECT_EQ(Column(w.VSFlexGrid1, 1), (std::vector<std::string>{"人工", "草皮", "土工格栅", "履带式挖掘机 1m3"}));
    EXPECT_EQ(Column(w.VSFlexGrid1, 2), (std::vector<std::string>{"工日", "m2", "m2", "台班"}));
    w.Command3.UserClick();
  });
  // Browsing took nothing into the project.
  EXPECT_EQ(Main().Program().ModPubVar.ResourceTables.ResourceCodes[400], 0);
}

TEST_F(EnterpriseLibraryTest, ChapterLinesMakeTheChapterList) {
  Write("qydemc.dpp", {"一、土方工程,", "10000,土方工程", "11001,人工挖土方 Ⅰ～Ⅱ类土,100,m3", "四、混凝土工程,",
                       "40000,混凝土工程", "41001,现浇混凝土 墙,100,m3"});
  Open([this] { Main().dell_Click(); }, [&](hyd::frmgcxm& w) {
    w.Combo1.UserSelect(Entry(w.Combo1, "企业定额"));
    EXPECT_EQ(w.Combo2.Items(), (std::vector<std::string>{"第1章  土方工程", "第4章  混凝土工程"}));
    // The chapter's own line first, as in the budget library.
    EXPECT_EQ(w.List1.Items(), (std::vector<std::string>{"一、土方工程,", "10000  土方工程"}));
    w.Combo2.UserSelect(1);
    EXPECT_EQ(w.List1.Items(), (std::vector<std::string>{"四、混凝土工程,", "40000  混凝土工程"}));
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"41001,现浇混凝土 墙,100,m3"}));
    EXPECT_EQ(w.Text1.Text(), kHint);
    w.Command3.UserClick();
  });
}

// The lines as the enterprise editor stores what the user typed: a chapter row "第一章" with its
// title in the name column, a heading, and a section row with the editor's quantity 0.
TEST_F(EnterpriseLibraryTest, TheEditorsChapterAndSectionRowsAreReadAsSuch) {
  Write("qydemc.dpp", {"第一章,泵站工程", "90000,泵站工程", "91000,泵站土建工程,0,", "91001,泵房 土方开挖,100,m3",
                       "第二章,渠道工程", "92000,渠道衬砌,0,", "92001,渠道 混凝土衬砌,100,m3"});
  Write("qydesm.dpp", {"91000  适用于泵站土建。"});
  Open([this] { Main().dell_Click(); }, [&](hyd::frmgcxm& w) {
    w.Combo1.UserSelect(Entry(w.Combo1, "企业定额"));
    EXPECT_EQ(w.Combo2.Items(), (std::vector<std::string>{"第1章  泵站工程", "第2章  渠道工程"}));
    EXPECT_EQ(w.List1.Items(), (std::vector<std::string>{"90000  泵站工程", "91000  泵站土建工程"}));
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"91001,泵房 土方开挖,100,m3"}));
    w.List1.UserClickItem(Entry(w.List1, "91000 "));
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"91001,泵房 土方开挖,100,m3"}));
    EXPECT_EQ(w.Text1.Text(), "适用范围和工作内容：\r\n适用于泵站土建。");
    w.Combo2.UserSelect(1);
    EXPECT_EQ(w.List1.Items(), (std::vector<std::string>{"92000  渠道衬砌"}));
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"92001,渠道 混凝土衬砌,100,m3"}));
    w.Command3.UserClick();
  });
}

// An added enterprise quota brings its enterprise resources into the project, where their codes
// are free; the shipped library's code and the user's own supplementary one keep their meaning.
// It comes in with the class of the budget quota of its number, as 自动取费 gives it.
TEST_F(EnterpriseLibraryTest, AnAddedQuotaBringsItsResourcesAndTakesAFeeClass) {
  AddQuota12001UnderAnItem();
  EXPECT_EQ(Cell(2, col::QuotaNumber), "12001");
  EXPECT_EQ(Cell(2, col::LibraryTag), "企业");
  EXPECT_EQ(Cell(2, col::FeeClass), "10 三类土石方工程");
  const hyd::ResourceTables& t = Main().Program().ModPubVar.ResourceTables;
  EXPECT_EQ(t.ResourceCodes[400], 400);
  EXPECT_EQ(t.ResourceName[400], "土工格栅");
  EXPECT_EQ(t.ResourceUnit[400], "m2");
  EXPECT_EQ(t.ResourceLimitPrice[400], 12.5);
  EXPECT_EQ(t.ResourceSupplementMark[400], -1);
  EXPECT_EQ(t.ResourceName[2302], "履带式挖掘机 1m3");
  EXPECT_EQ(t.MachineComposition[hyd::ResourceTables::MachineIndex(2302)], "2302,320,2,1.5,91,40");
  EXPECT_EQ(t.ResourceName[398], "草皮");
  EXPECT_EQ(t.ResourceName[999], "其他材料费");

  // Category empty counts as 三类工程: an earth quota (the budget's 10000 to 39999) gets class 10.
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    EXPECT_TRUE(p.text.starts_with("对没有设置项取费(Y)")) << p.text;
    return ui::kAnswerNo;
  });
  Main().Program().Commands.Run("zdfxqf");
  EXPECT_EQ(Cell(2, col::FeeClass), "10 三类土石方工程");

  // A number typed into an enterprise row brings that quota's resources the same way.
  Fill(3, {{col::LibraryTag, "企业"}, {col::RowId, "102"}});
  Type(3, col::QuotaNumber, "11001");
  EXPECT_EQ(Cell(3, col::Name), Prefixed("人工挖土方 Ⅰ～Ⅱ类土"));
  EXPECT_EQ(t.ResourceName[999], "其他材料费");
}

// The enterprise list is parsed once while it stays as it is, and read again once the editor has
// rewritten it: a resource added to the list comes with the next quota typed.
TEST_F(EnterpriseLibraryTest, AQuotaTypedAfterTheListChangedBringsTheNewResource) {
  Write("qydesj.dpp", {"41001,1,50,401,3,-1"});
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "混凝土"}, {col::RowId, "100"}});
  Fill(2, {{col::LibraryTag, "企业"}, {col::RowId, "101"}});
  Type(2, col::QuotaNumber, "41001");
  const hyd::ResourceTables& t = Main().Program().ModPubVar.ResourceTables;
  EXPECT_EQ(t.ResourceCodes[401], 0);  // not in the list yet
  Write("qydeglj.dpp", {"398,企业草皮,m2,9,-1", "400,土工格栅,m2,12.5,-1", "401,企业砂浆,m3,300,-1"});
  Fill(3, {{col::LibraryTag, "企业"}, {col::RowId, "102"}});
  Type(3, col::QuotaNumber, "41001");
  EXPECT_EQ(t.ResourceName[401], "企业砂浆");
  EXPECT_EQ(t.ResourceLimitPrice[401], 300);
}

// The enterprise editor saves a resource after its quota came in, while this program runs: the
// next collection of the resources in use (预算单价, F5) takes it from the list as it now stands,
// also when a collection ran in between (it marks vacant codes, which must stay vacant to it).
TEST_F(EnterpriseLibraryTest, AResourceSavedLaterArrivesWithoutARestart) {
  Write("qydeglj.dpp", {"398,企业草皮,m2,9,-1", "999,企业其他费,元,1,-1"});
  AddQuota12001UnderAnItem();
  const hyd::ResourceTables& t = Main().Program().ModPubVar.ResourceTables;
  EXPECT_EQ(t.ResourceName[400], "");
  Main().Program().Commands.Run("Ysdjsx");
  EXPECT_EQ(t.ResourceName[400], "");
  Write("qydeglj.dpp", {"398,企业草皮,m2,9,-1", "400,土工格栅,m2,12.5,-1", "999,企业其他费,元,1,-1",
                        "2302,履带式挖掘机 1m3,台班,850,-1┊320,2,1.5,91,40"});
  Main().Program().Commands.Run("Ysdjsx");
  EXPECT_EQ(t.ResourceName[400], "土工格栅");
  EXPECT_EQ(t.ResourceUnit[400], "m2");
  EXPECT_EQ(t.ResourceLimitPrice[400], 12.5);
  EXPECT_EQ(t.ResourceName[2302], "履带式挖掘机 1m3");
  EXPECT_EQ(t.ResourceName[999], "其他材料费");  // the shipped library's code keeps its meaning
}

// An enterprise quota typed into the worksheet brings its own material (34) and machine (1004),
// codes the shipped library leaves vacant, into 预算单价 at once, before any F5: with the names,
// units and limit prices of the enterprise list, the machine with its shift composition. The
// machine's budget price is its composition's: the fixed cost 120 plus 2 工日 of 机上人工 (code 2)
// at its budget price (26 in a new project: 120 + 52 = 172, as the window showed).
TEST_F(EnterpriseLibraryTest, ATypedQuotasResourcesAreInThePriceWindowAtOnce) {
  Write("qydesj.dpp", {"41001,1,50,34,3,1004,.5,-1"});
  Write("qydeglj.dpp", {"34,企业砂浆,m3,300,-1", "1004,企业搅拌机,台班,200,-1┊120,2,2"});
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "混凝土"}, {col::Quantity, "10"}, {col::RowId, "100"}});
  Fill(2, {{col::LibraryTag, "企业"}, {col::RowId, "101"}});
  Type(2, col::QuotaNumber, "41001");
  Type(2, col::Quantity, "10");
  bool shown = false;
  host.OnModal<hyd::frmysdj>("frmysdj", [&](hyd::frmysdj& w) {
    shown = true;
    namespace g1 = hyd::pricing::g1;
    namespace g2 = hyd::pricing::g2;
    const grid::Grid& materials = w.VSFlexGrid1;
    int m = -1;
    for (int r = 1; r < materials.Rows(); ++r)
      if (materials.TextMatrix(r, g1::Code) == "34") m = r;
    ASSERT_GT(m, 0);
    EXPECT_EQ(materials.TextMatrix(m, g1::Name), "企业砂浆");
    EXPECT_EQ(materials.TextMatrix(m, g1::Unit), "m3");
    EXPECT_EQ(materials.TextMatrix(m, g1::Limit), "300");
    const grid::Grid& machines = w.VSFlexGrid2;
    int k = -1;
    for (int r = g2::FirstRow; r < machines.Rows(); ++r)
      if (machines.TextMatrix(r, g2::Code) == "1004") k = r;
    ASSERT_GT(k, 0);
    EXPECT_EQ(machines.TextMatrix(k, g2::Name), "企业搅拌机");
    EXPECT_EQ(machines.TextMatrix(k, g2::Unit), "台班");
    EXPECT_EQ(machines.TextMatrix(k, g2::Limit), "200");
    EXPECT_EQ(machines.TextMatrix(k, g2::FixedCost), "120");
    const double labour = Main().Program().ModPubVar.ResourceTables.ResourceBudgetPrice[2];
    EXPECT_DOUBLE_EQ(vb::Val(machines.TextMatrix(k, g2::Budget)), 120 + 2 * labour);
    w.Unload();
  });
  Main().Program().Commands.Run("ysdjh");
  EXPECT_TRUE(shown);
}

TEST_F(QuotaBrowserTest, KeywordSplitterServesOtherWindows) {
  hyd::TextRecordBuffer& buffer = Main().Program().ModPubVar.TextRecordBuffer;
  buffer.FieldArray[4] = "旧";
  buffer.LineBuffer = "闸门 安装";
  Browser().Fjwjkg();
  EXPECT_EQ(buffer.FieldArray[1], "闸门");
  EXPECT_EQ(buffer.FieldArray[2], "安装");
  EXPECT_EQ(buffer.FieldArray[3], "");
  EXPECT_EQ(buffer.FieldArray[4], "");
}

}  // namespace

namespace {

class QuotaBrowserCalculationTest : public QuotaBrowserTest {};

TEST_F(QuotaBrowserCalculationTest, AddedQuotasResourcesAreCollectedByTheNextCalculation) {
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "锚杆支护"}, {col::RowId, "100"}});
  Sheet().Select(1, col::Name);
  hyd::ResourceTables& resources = Main().Program().ModPubVar.ResourceTables;
  ASSERT_EQ(resources.ResourceInUse[38], 0);
  OpenToAdd([&](hyd::frmgcxm& w) {
    ChooseSection(w, "第2章  石方工程", "石3,锚杆及钢支撑");
    Choose(w, "21717");
    w.Command1.UserClick();
  });
  // The project was calculated before; the added quota's resources (anchor steel 38 among them)
  // were in use nowhere, so the next calculation must collect them again.
  EXPECT_EQ(State().ProjectCalculated, 0);
  // The calculation asks about the resources without a budget price: go on.
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    EXPECT_TRUE(p.text.starts_with("共有")) << p.text;
    return ui::kAnswerYes;
  });
  // and, at its end, names the row priced without them.
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    EXPECT_NE(p.text.find("定额21717："), std::string::npos) << p.text;
    return ui::kAnswerOk;
  });
  Main().Program().Commands.Run("Gcxmjs");
  EXPECT_EQ(resources.ResourceInUse[38], 38);
}

TEST_F(QuotaBrowserTest, OutlineTreeShownAddsOnlyWhereItsNodeAllowsIt) {
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::RowId, "100"}});
  Sheet().Select(1, col::Name);
  Main().TreeView4.SetVisible(true);
  int16_t& allow = Main().Program().ModPubVar.ProjectRecords.ProjectProperties.AllowInsertInTreeView;
  // Not allowed: the row insertion says why and nothing is written.
  host.AnswerMsgBox("请转换到表格状态下插入行。", ui::kAnswerOk);
  OpenToAdd([&](hyd::frmgcxm& w) {
    Choose(w, "10001");
    w.Command1.UserClick();
    w.Command3.UserClick();
  });
  EXPECT_EQ(Cell(2, col::QuotaNumber), "");
  // Allowed for this insertion: the rows go in and the permission is taken back.
  allow = 1;
  OpenToAdd([&](hyd::frmgcxm& w) {
    Choose(w, "10001");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(2, col::QuotaNumber), "10001");
  EXPECT_EQ(allow, 0);
}

}  // namespace
