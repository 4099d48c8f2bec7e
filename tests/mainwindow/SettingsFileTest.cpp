#include "mainwindow/SettingsFile.h"

#include <random>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/Gb18030.h"
#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"

namespace {

namespace fs = std::filesystem;
using namespace hyd;

// Byte for byte as the program has always written them, blanks included.
const std::string kSchemeBlock =
    "[Project]\r\n"
    "默认方案=,12582912, 32768, 16512, 8421376,-2147483643, 14737632, 14737632, 345, 300,宋体, "
    "9,False,False,宋体, 9,False,False,False,True,1,1,1,1\r\n"
    "灰色方案=,12582912, 32768, 16512, 13369446, 15987699, 15461355, 9145227, 345, 300,宋体, "
    "9,True,False,宋体, 9,False,False,False,True,1,1,1,7\r\n"
    "轻盈方案=,13238272, 27136, 94, 13369446, 16382457, 15461355, 12763842,345, 300,新宋体, "
    "9,True,False,宋体, 9,False,False,False,True,4,7,7,1\r\n";

// The first exit after a start without a settings file: every value at its start value, the
// window maximised, the start count 1.
const std::string kFirstExitTail =
    "\r\n"
    "[Favorites]\r\n"
    "\r\n"
    "[Settings]\r\n"
    "MainTop=0\r\n"
    "MainHeight=0\r\n"
    "MainLeft=0\r\n"
    "MainWidth=0\r\n"
    "\r\n"
    "[Environment]\r\n"
    "xzxm=3\r\n"
    "abtpt=88\r\n"
    "dbwjm=\r\n"
    "FileSkip=1727\r\n"
    "Filesj=3747\r\n"
    "ypdz=0\r\n"
    "typdz=0\r\n"
    "Filegdls=1\r\n"
    "Filegdxs=1\r\n"
    "Filesxbh=False\r\n"
    "Filesrf=1\r\n"
    "Filezdbm=True\r\n"
    "Ibcshj=0\r\n"
    "Pddexs=\r\n"
    "Rjyxcs=1\r\n"
    "Pdde22=0\r\n"
    "Jmsjxs=True\r\n"
    "\r\n"
    "[ColorSet]\r\n"
    "XMJztys(1)=12582912\r\n"
    "XMJztys(2)=32768\r\n"
    "XMJztys(3)=16512\r\n"
    "XMJztys(4)=0\r\n"
    "XMJztys(5)=0\r\n"
    "XMJztys(6)=0\r\n"
    "XMJztys(7)=0\r\n"
    "XMJztys(8)=0\r\n"
    "XMJztys(9)=0\r\n"
    "XMJztys(99)=8421376\r\n"
    "bgystp=-2147483643\r\n"
    "bgdystp=14737632\r\n"
    "bgwxystp=14737632\r\n"
    "XMJdqsd(1)=1\r\n"
    "XMJdqsd(2)=1\r\n"
    "XMJdqsd(3)=1\r\n"
    "XMJdqsd(4)=1\r\n"
    "XMJdqsd(5)=1\r\n"
    "XMJdqsd(6)=1\r\n"
    "XMJdqsd(7)=1\r\n"
    "XMJdqsd(8)=1\r\n"
    "XMJdqsd(9)=1\r\n"
    "XMJdqsd(99)=1\r\n"
    "Fileqdtplj=\r\n"
    "FiLebcLj=\r\n"
    "\r\n"
    "[SheetSet]\r\n"
    "lflpd=0\r\n"
    "Ijjpbh=0\r\n"
    "Lsjdys=-2147483632\r\n"
    "Bghystp=16707546\r\n"
    "Bghyspd=0\r\n"
    "dBgLk(0)=1200\r\n"
    "dBgLk(1)=500\r\n"
    "dBgLk(2)=900\r\n"
    "dBgLk(3)=3500\r\n"
    "dBgLk(4)=1000\r\n"
    "dBgLk(5)=900\r\n"
    "dBgLk(6)=1000\r\n"
    "dBgLk(7)=1100\r\n"
    "dBgLk(15)=1200\r\n"
    "dBgLk(16)=1100\r\n"
    "dBgLk(19)=900\r\n"
    "\r\n";

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("test_settings_" + std::to_string(std::random_device{}()) + "_" + std::to_string(counter++));
    folder_ = text::Utf8Of(root_ / u8"程序");
    fs::create_directories(text::PathOf(folder_));
  }
  void TearDown() override {
    text::testing::StopFailingWrites();
    fs::remove_all(root_);
  }

  fs::path Ini() const { return text::PathOf(folder_) / "hydbudget.ini"; }
  void PutIni(const std::string& utf8) const { text::WriteTextFile(Ini(), utf8); }
  std::string IniText() const { return text::ReadTextFile(Ini()); }
  std::string IniBytes() const { return text::ReadFileBytes(Ini()); }
  // A folder that exists, for the favourites.
  std::string MakeFolder(const std::string& name) const {
    const fs::path p = root_ / text::PathOf(name);
    fs::create_directories(p);
    return text::Utf8Of(p);
  }

  fs::path root_;
  std::string folder_;
};

TEST(SettingsLineSplit, CutsAtTheFirstSeparatorOfItsKind) {
  struct Case {
    std::string line;
    std::string key, value;      // Subfjdh
    std::string keyQd, valueQd;  // Subfjdhqd
  };
  const Case cases[] = {
      {"MainTop=1200", "MainTop", "1200", "MainTop", "1200"},
      {" MainTop = 5 ", " MainTop ", " 5 ", " MainTop ", " 5 "},
      {"Ibcshj＝10", "Ibcshj", "10", "", ""},
      {"a＝b=c", "a", "b=c", "a＝b", "c"},
      {"a=b＝c", "a", "b＝c", "a", "b＝c"},
      {"=x", "", "x", "", "x"},
      {"10 收藏夹文件", "", "", "", ""},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const SettingsLineParts main = Subfjdh(c.line);
    EXPECT_EQ(main.Key, c.key);
    EXPECT_EQ(main.Value, c.value);
    const SettingsLineParts startup = Subfjdhqd(c.line);
    EXPECT_EQ(startup.Key, c.keyQd);
    EXPECT_EQ(startup.Value, c.valueQd);
  }
}

TEST(SettingsLineSplit, BufferFormEmptiesSlotsOneAndTwoOnly) {
  TextRecordBuffer buffer;
  buffer.FieldArray[1] = "old key";
  buffer.FieldArray[2] = "old value";
  buffer.FieldArray[3] = "kept";
  buffer.LineBuffer = "no separator";
  Subfjdh(buffer);
  EXPECT_EQ(buffer.FieldArray[1], "");
  EXPECT_EQ(buffer.FieldArray[2], "");
  EXPECT_EQ(buffer.FieldArray[3], "kept");

  buffer.LineBuffer = "Fileqdtplj＝a.jpg";
  Subfjdh(buffer);
  EXPECT_EQ(buffer.FieldArray[1], "Fileqdtplj");
  EXPECT_EQ(buffer.FieldArray[2], "a.jpg");
  Subfjdhqd(buffer);
  EXPECT_EQ(buffer.FieldArray[1], "");
  EXPECT_EQ(buffer.FieldArray[2], "");
}

TEST(SettingsLineSplit, OnlyBracketedLinesAreSections) {
  EXPECT_TRUE(IsSectionLine("[Project]"));
  EXPECT_TRUE(IsSectionLine("  [20 其他参数] "));
  EXPECT_FALSE(IsSectionLine("Fileqdtplj=/pictures/start[1]"));
  EXPECT_FALSE(IsSectionLine("[Project"));
  EXPECT_FALSE(IsSectionLine("]"));
}

TEST_F(SettingsFileTest, MissingFileGivesStartValuesAndIsCreatedWithTheSchemeBlockOnly) {
  DisplaySettings display;
  display.GridBackColor = 5;        // a file value: back to its start value
  display.LevelTextColor[1] = 7;
  display.UnitPriceDecimals = 4;    // project values: the settings file leaves them alone
  display.RowHeight = 450;
  display.GridPicturePath = "/pictures/grid.jpg";
  const SettingsFileState state = ReadSettingsFile(folder_, display);

  EXPECT_EQ(display.GridBackColor, kSystemWindowBackground);
  EXPECT_EQ(display.LevelTextColor[1], 0xC00000);
  EXPECT_EQ(display.UnitPriceDecimals, 4);
  EXPECT_EQ(display.RowHeight, 450);
  EXPECT_EQ(display.GridPicturePath, "/pictures/grid.jpg");
  EXPECT_EQ(state.ProjectKind, 3);
  EXPECT_EQ(state.ProjectSubKind, 88);
  EXPECT_EQ(state.FixedColumns, 1);
  EXPECT_EQ(state.FixedCellLineStyle, 1);
  EXPECT_TRUE(state.InputMethodPressed);
  EXPECT_TRUE(state.AutoNumberingChecked);
  EXPECT_TRUE(state.OutlineFormChecked);
  EXPECT_FALSE(state.NumberInOrderChecked);
  EXPECT_EQ(state.StartCount, 0);
  EXPECT_TRUE(state.Placement.OpensMaximised());
  EXPECT_EQ(ReadSplashPicturePath(folder_), "");
  EXPECT_TRUE(ReadFavourites(folder_).Entries.empty());

  // The exit writes nothing while the file is missing.
  EXPECT_FALSE(RewriteSettingsFile(folder_, display, state));
  EXPECT_FALSE(fs::exists(Ini()));

  CreateSettingsFile(folder_);
  EXPECT_EQ(IniText(), kSchemeBlock);
  EXPECT_EQ(IniBytes(), text::EncodeGb18030(kSchemeBlock));
}

TEST_F(SettingsFileTest, FirstExitWritesTheWholeLayoutWithStartValues) {
  DisplaySettings display;
  SettingsFileState state = ReadSettingsFile(folder_, display);
  CreateSettingsFile(folder_);
  state.Placement.Maximised = true;
  state.Placement.Top = 300;  // a maximised window is stored as zeros
  state.StartCount = 1;

  ASSERT_TRUE(RewriteSettingsFile(folder_, display, state));
  EXPECT_EQ(IniText(), kSchemeBlock + kFirstExitTail);
  EXPECT_EQ(IniBytes(), text::EncodeGb18030(kSchemeBlock + kFirstExitTail));
}

TEST_F(SettingsFileTest, RoundTripGivesTheSameMembersAndTheSameBytes) {
  const std::string favouriteA = MakeFolder("收藏 A");
  const std::string favouriteB = MakeFolder("收藏B");
  CreateSettingsFile(folder_);

  DisplaySettings display;
  display.GridBackColor = 15987699;
  display.GridFixedColor = 15461355;
  display.GridLineColor = 9145227;
  for (int level = 1; level <= 9; ++level) {
    display.LevelTextColor[level] = 1000 + level;
    display.LevelNameAlignment[level] = level % 2 ? 4 : 7;
  }
  display.LevelTextColor[99] = 13369446;
  display.LevelNameAlignment[99] = 7;
  display.NodeColor = 255;
  display.SelectedRowColor = 65280;
  display.SelectedRowColorOn = 1;
  display.ShowFeeRatesInFeeMode = 1;
  display.ResourceListVariant = 3;
  display.HideQuotaSearch = 1;
  display.AutosaveMinutes = 0.5;
  display.SplashPicturePath = "/图片/启动[1]";

  SettingsFileState state;
  state.Placement = {1200.5, 6000, 300, 9000, false};
  state.ProjectKind = 1;
  state.ProjectSubKind = 0;
  state.ProjectPath = "/项目/工程一.qpj";
  state.AdjustDialogTab = 2;
  state.EnvironmentSpareValue = -7;
  state.FixedColumns = 3;
  state.FixedCellLineStyle = 13;
  state.NumberInOrderChecked = true;
  state.InputMethodPressed = false;
  state.AutoNumberingChecked = false;
  state.StartCount = 41;
  state.OutlineFormChecked = false;
  const int columns[] = {0, 1, 2, 3, 4, 5, 6, 7, 15, 16, 19};
  for (int column : columns) state.ColumnWidths[column] = 700 + column;
  state.Favourites = {"1)" + favouriteA, "2)" + favouriteB};

  ASSERT_TRUE(RewriteSettingsFile(folder_, display, state));
  const std::string written = IniBytes();

  DisplaySettings readDisplay;
  SettingsFileState readState = ReadSettingsFile(folder_, readDisplay);
  readState.Favourites = ReadFavourites(folder_).Entries;

  EXPECT_EQ(readDisplay.GridBackColor, 15987699);
  EXPECT_EQ(readDisplay.LevelTextColor[99], 13369446);
  EXPECT_EQ(readDisplay.LevelNameAlignment[9], 4);
  EXPECT_EQ(readDisplay.LevelNameAlignment[99], 7);
  EXPECT_EQ(readDisplay.AutosaveMinutes, 0.5);
  EXPECT_EQ(readDisplay.ColumnWidths[19], 719);
  EXPECT_EQ(readDisplay.SplashPicturePath, "");  // only the start-up window reads it
  EXPECT_EQ(ReadSplashPicturePath(folder_), "/图片/启动[1]");
  EXPECT_EQ(readState.Placement.Top, 1200.5);
  EXPECT_FALSE(readState.Placement.OpensMaximised());
  EXPECT_EQ(readState.ProjectKind, 1);
  EXPECT_EQ(readState.EnvironmentSpareValue, -7);
  EXPECT_EQ(readState.FixedCellLineStyle, 13);
  EXPECT_FALSE(readState.InputMethodPressed);
  EXPECT_EQ(readState.StartCount, 41);
  EXPECT_EQ(readState.Favourites, state.Favourites);

  // Every member read back as written: writing again gives the same bytes.
  readDisplay.SplashPicturePath = ReadSplashPicturePath(folder_);
  readState.ProjectPath = state.ProjectPath;  // written for the record only, never read
  ASSERT_TRUE(RewriteSettingsFile(folder_, readDisplay, readState));
  EXPECT_EQ(IniBytes(), written);
}

TEST_F(SettingsFileTest, BadValuesTakeTheirStartValuesAndTheRestIsRead) {
  PutIni(kSchemeBlock +
         "\r\n[Favorites]\r\n"
         "\r\n[Environment]\r\n"
         "xzxm=1\r\n"
         "Filegdls=2\r\n"
         "Filegdxs=14\r\n"           // no such line style
         "Filesxbh=vielleicht\r\n"   // neither flag nor number
         "Filesrf=ja\r\n"            // not a strict number
         "Filezdbm=0\r\n"
         "Ibcshj=1e999\r\n"          // beyond any number
         "Pdde22=40000\r\n"          // outside 16 bits
         "abtpt=70000\r\n"
         "Rjyxcs=12\r\n"
         "[ColorSet]\r\n"
         "XMJztys(1)=schwarz\r\n"    // a plain number reads as 0
         "bgystp=weiss\r\n"          // a strict number does not
         "bgdystp= 255 \r\n"
         "XMJdqsd(2)=7\r\n"
         "XMJdqsd(2)=1e10\r\n"       // the last value counts, and it is bad
         "[SheetSet]\r\n"
         "Lsjdys=99999999999\r\n"    // outside 32 bits
         "Bghyspd=1\r\n"
         "dBgLk(3)=4200\r\n");
  DisplaySettings display;
  const SettingsFileState state = ReadSettingsFile(folder_, display);

  EXPECT_EQ(state.ProjectKind, 1);
  EXPECT_EQ(state.FixedColumns, 2);
  EXPECT_EQ(state.FixedCellLineStyle, 1);
  EXPECT_FALSE(state.NumberInOrderChecked);
  EXPECT_TRUE(state.InputMethodPressed);
  EXPECT_FALSE(state.AutoNumberingChecked);
  EXPECT_EQ(display.AutosaveMinutes, 0);
  EXPECT_EQ(display.HideQuotaSearch, 0);
  EXPECT_EQ(state.ProjectSubKind, 88);
  EXPECT_EQ(state.StartCount, 12);
  EXPECT_EQ(display.LevelTextColor[1], 0);
  EXPECT_EQ(display.GridBackColor, kSystemWindowBackground);
  EXPECT_EQ(display.GridFixedColor, 255);
  EXPECT_EQ(display.LevelNameAlignment[2], 1);
  EXPECT_EQ(display.NodeColor, kSystemButtonShadow);
  EXPECT_EQ(display.SelectedRowColorOn, 1);
  EXPECT_EQ(display.ColumnWidths[3], 4200);

  // The exit keeps the schemes and writes the good values and the defaults, nothing damaged.
  ASSERT_TRUE(RewriteSettingsFile(folder_, display, state));
  const std::string after = IniText();
  EXPECT_EQ(after.rfind(kSchemeBlock, 0), 0u);
  EXPECT_NE(after.find("\r\nbgystp=-2147483643\r\n"), std::string::npos);
  EXPECT_NE(after.find("\r\nbgdystp=255\r\n"), std::string::npos);
  EXPECT_NE(after.find("\r\nFilegdls=2\r\n"), std::string::npos);
  EXPECT_NE(after.find("\r\ndBgLk(3)=4200\r\n"), std::string::npos);
  EXPECT_EQ(after.find("vielleicht"), std::string::npos);
}

TEST_F(SettingsFileTest, KeysAreExactAfterTrimmingAndRecognisedInAnySection) {
  PutIni("[Project]\r\n"
         "maintop=500\r\n"             // letter case counts
         "  MainLeft  =700\r\n"
         "MainWidth＝8000\r\n"         // the full-width separator
         "[Favorites]\r\n"
         "MainHeight=6000\r\n"         // sections do not scope keys
         "XMJdqsd(99)=7\r\n"
         "Rjyxcs=3]\r\n"               // a value ending in "]" is read
         "Files=/nowhere\r\n"
         "Pdde33=1\r\n");
  DisplaySettings display;
  const SettingsFileState state = ReadSettingsFile(folder_, display);
  EXPECT_EQ(state.Placement.Top, 0);
  EXPECT_EQ(state.Placement.Left, 700);
  EXPECT_EQ(state.Placement.Width, 8000);
  EXPECT_EQ(state.Placement.Height, 6000);
  EXPECT_EQ(display.LevelNameAlignment[99], 7);
  EXPECT_EQ(display.LevelNameAlignment[9], 1);
  EXPECT_EQ(state.StartCount, 3);
}

TEST_F(SettingsFileTest, StartupWindowReadsThePicturePathWithItsOwnSplit) {
  struct Case {
    std::string file;
    std::string path;
  };
  const Case cases[] = {
      {"Fileqdtplj= /图片/启动.jpg \r\n", "/图片/启动.jpg"},
      {"Fileqdtplj=/a.jpg\r\nFileqdtplj=/b.jpg\r\n", "/b.jpg"},
      {"Fileqdtplj=/图片/启动[2]\r\n", "/图片/启动[2]"},   // ends in "]": still read
      {"Fileqdtplj＝/a.jpg\r\n", ""},                      // only "=" splits here
      {"fileqdtplj=/a.jpg\r\n", ""},
      {"[Fileqdtplj=/a.jpg]\r\n", ""},                      // a section line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    PutIni(c.file);
    EXPECT_EQ(ReadSplashPicturePath(folder_), c.path);
  }
}

TEST_F(SettingsFileTest, FavouritesAreNumberedOverTheFoldersThatExist) {
  const std::string a = MakeFolder("甲");
  const std::string b = MakeFolder("乙");
  PutIni(kSchemeBlock + "[Favorites]\r\nFiles=" + a + "\r\nFiles= " + (root_ / "gone").string() +
         "\r\nFiles=" + b + " \r\nFiles=\r\n\r\n[Settings]\r\nFiles=" + a + "\r\n");
  const FavouritesRead favourites = ReadFavourites(folder_);
  EXPECT_EQ(favourites.Entries, (std::vector<std::string>{"1)" + a, "2)" + b}));
  EXPECT_FALSE(favourites.StartCount.has_value());
  EXPECT_EQ(FavouriteFolder("12)" + b), b);

  // A folder that has gone is no longer written.
  DisplaySettings display;
  SettingsFileState state = ReadSettingsFile(folder_, display);
  state.Favourites = favourites.Entries;
  ASSERT_TRUE(RewriteSettingsFile(folder_, display, state));
  EXPECT_NE(IniText().find("[Favorites]\r\nFiles=" + a + "\r\nFiles=" + b + "\r\n\r\n[Settings]"),
            std::string::npos);
}

TEST_F(SettingsFileTest, OldLayoutWithoutFavoritesSectionIsReadAndKeptInTheBlock) {
  const std::string a = MakeFolder("旧甲");
  const std::string b = MakeFolder("旧乙");
  const std::string old = kSchemeBlock +
                          "\r\n"
                          "10 收藏夹文件\r\n"
                          "1)" + a + "\r\n"
                          "2)" + (root_ / "gone").string() + "\r\n"
                          "3) " + b + "\r\n"
                          "[20 其他参数]\r\n"
                          "Rjyxcs=41\r\n"
                          "Ibcshj=10\r\n";
  PutIni(old);
  const FavouritesRead favourites = ReadFavourites(folder_);
  EXPECT_EQ(favourites.Entries, (std::vector<std::string>{"1)" + a, "2)" + b}));
  EXPECT_EQ(favourites.StartCount, 41);

  DisplaySettings display;
  SettingsFileState state = ReadSettingsFile(folder_, display);
  EXPECT_EQ(display.AutosaveMinutes, 10);
  EXPECT_EQ(state.StartCount, 41);
  state.Favourites = favourites.Entries;
  ASSERT_TRUE(RewriteSettingsFile(folder_, display, state));

  // Without a "[Favorites]" line every non-blank line stays in the block, then the new sections.
  const std::string after = IniText();
  const std::string keptBlock = kSchemeBlock + "10 收藏夹文件\r\n1)" + a + "\r\n2)" +
                                (root_ / "gone").string() + "\r\n3) " + b +
                                "\r\n[20 其他参数]\r\nRjyxcs=41\r\nIbcshj=10\r\n";
  EXPECT_EQ(after.rfind(keptBlock + "\r\n[Favorites]\r\nFiles=" + a + "\r\nFiles=" + b + "\r\n", 0),
            0u);
}

TEST_F(SettingsFileTest, OldLayoutStartCountBeyondAnyNumberTakesItsStartValue) {
  const std::string a = MakeFolder("旧丙");
  PutIni(kSchemeBlock + "\r\n10 收藏夹文件\r\n1)" + a + "\r\n[20 其他参数]\r\nRjyxcs=1E400\r\n");
  const FavouritesRead favourites = ReadFavourites(folder_);
  EXPECT_EQ(favourites.Entries, (std::vector<std::string>{"1)" + a}));
  EXPECT_EQ(favourites.StartCount, 0);
  DisplaySettings display;
  EXPECT_EQ(ReadSettingsFile(folder_, display).StartCount, 0);
}

TEST_F(SettingsFileTest, RewriteKeepsOnlyAProperProjectBlock) {
  struct Case {
    std::string name;
    std::string old;
    std::string block;
  };
  const Case cases[] = {
      {"own schemes, blank lines dropped, up to [Favorites]",
       "[Project]\r\n我的方案=,1,2\r\n\r\n   \r\n默认方案=,3\r\n[Favorites]\r\nFiles=/x\r\n"
       "[Project]\r\n别的=,4\r\n",
       "[Project]\r\n我的方案=,1,2\r\n默认方案=,3\r\n"},
      {"not beginning with [Project]", "\r\n[Project]\r\n我的方案=,1\r\n", kSchemeBlock},
      {"[Project] with blanks", " [Project]\r\n我的方案=,1\r\n", kSchemeBlock},
      {"empty file", "", kSchemeBlock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutIni(c.old);
    DisplaySettings display;
    SettingsFileState state;
    state.Placement.Maximised = true;
    state.StartCount = 1;
    ASSERT_TRUE(RewriteSettingsFile(folder_, display, state));
    EXPECT_EQ(IniText(), c.block + kFirstExitTail);
  }
}

TEST_F(SettingsFileTest, WindowPlacementRules) {
  struct Case {
    WindowPlacement placement;
    bool maximised;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, true},
      {{-32000, 500, -32000, 800}, true},
      {{100, 6000, -1, 9000}, true},
      {{100, 0, 200, 9000}, false},
      {{0, 6000, 0, 9000}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.placement.OpensMaximised(), c.maximised);
}

TEST_F(SettingsFileTest, FailedRewriteKeepsTheOldFile) {
  CreateSettingsFile(folder_);
  const std::string before = IniBytes();
  DisplaySettings display;
  SettingsFileState state;
  text::testing::FailWritesAfterBytes(100);
  EXPECT_FALSE(RewriteSettingsFile(folder_, display, state));
  text::testing::StopFailingWrites();
  EXPECT_EQ(IniBytes(), before);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"hydbudget.ini"});
}

}  // namespace
