// The program's start-up: the start-up window, then the main window's fourteen stages.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mainwindow/DisplaySchemes.h"
#include "mainwindow/ProgramTexts.h"
#include "mainwindow/SettingsFile.h"
#include "mainwindow/WorksheetShape.h"
#include "ProgramFixture.h"
#include "platform/sys/Paths.h"

namespace {

namespace fs = std::filesystem;
using hyd::frmzhuct;

std::vector<std::string> Keys(const ui::TreeView& tree) {
  std::vector<std::string> keys;
  for (int i = 1; i <= tree.Nodes().Count(); ++i) keys.push_back(tree.Nodes()(i).Key());
  return keys;
}

class Startup : public test::ProgramFixture {
 protected:
  void TouchFile(std::string_view relative, std::string_view bytes = "x") {
    std::ofstream(ProgramFolder().File(relative), std::ios::binary) << bytes;
  }
  void MakeFolder(std::string_view relative) { fs::create_directories(ProgramFolder().File(relative)); }
};

TEST_F(Startup, FreshProgramFolderStartsWithoutAMessage) {
  ASSERT_FALSE(Exists("hydbudget.ini"));
  frmzhuct& main = Start();

  EXPECT_TRUE(host.Prompts().empty()) << host.PromptTexts().front();
  EXPECT_EQ(host.ModelessForms(), (std::vector<std::string>{"frmqdct", "frmzhuct"}));
  EXPECT_FALSE(Program().frmqdct.IsLoaded());
  EXPECT_TRUE(main.Visible());
  EXPECT_EQ(main.StartupStage, 14);
  EXPECT_EQ(main.StartupFinished, 1);
  EXPECT_EQ(registrations, std::vector<std::string>{ProgramFolder().Path()});

  // The settings file is created with the built-in schemes only; the window opens maximised and a
  // new free table is begun.
  EXPECT_EQ(ReadFile("hydbudget.ini"), hyd::BuiltInSchemeBlock());
  EXPECT_EQ(main.WindowState(), ui::kWindowMaximized);
  EXPECT_EQ(Pub().ProjectState.ProjectKind, 3);
  EXPECT_EQ(Pub().ProjectState.ProjectSubKind, 88);
  EXPECT_EQ(Pub().ProjectState.NewProjectType, 88);
  EXPECT_EQ(Pub().ProjectState.ProjectLoaded, 1);
  EXPECT_EQ(main.Text1.Text(), "\r\n  本软件已启动 1 次\r\n\r\n  非常感谢您的使用！");

  // The resource catalogue is loaded.
  EXPECT_GT(Pub().ResourceTables.ResourceCodes[1], 0);
  // The recent-file list is created empty; the folders' branches are in place.
  EXPECT_TRUE(Exists("sjwjb\\dhsjz\\wjlb.dtp"));
  EXPECT_FALSE(main.xl27.Visible());
  // The shipped sample projects are listed under 示例文件夹.
  EXPECT_EQ(Keys(main.TreeView1), (std::vector<std::string>{"sgxjwj", "xjzjwj1", "xjzjwj3", "xjzjwj4", "xjzjwj7",
                                                            "sgslwjj", " 1_", " 2_", "sgxmwjj"}));
  EXPECT_EQ(main.File1.Pattern(), "*.qpj;*.qpj");
  EXPECT_EQ(main.StatusBar1.Panels()(6).Text(), "不相关");
  EXPECT_FALSE(main.QuantityLinked());
}

TEST_F(Startup, ControlsAsTheStartUpLeavesThem) {
  frmzhuct& main = Start();
  for (const ui::Control* hidden : std::initializer_list<const ui::Control*>{
           &main.Command2, &main.VSFlexGrid7, &main.VSFlexGrid8, &main.List6, &main.Command13, &main.Command14,
           &main.Command8, &main.TreeView4, &main.Text5, &main.Frame4})
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  EXPECT_TRUE(main.VSFlexGrid1.Visible());
  EXPECT_EQ(main.LastClickedGrid, 1);
  EXPECT_EQ(main.Picture1Anchor, hyd::kNoDrag);
  EXPECT_EQ(main.SSTab1.Tab(), 0);
  EXPECT_FALSE(main.Toolbar1.Buttons()(10).Enabled());
  EXPECT_EQ(main.Toolbar1.Buttons().Count(), 38);
  EXPECT_EQ(main.Toolbar1.Buttons()(37).Key(), "扩展");
  // The worksheet set-up names the add-item button by the kind of the new project.
  EXPECT_EQ(main.Toolbar2.Buttons()(3).Caption(), main.Pub().ProjectState.ProjectKind == 3 ? "清单" : "项目");
  EXPECT_EQ(main.StatusBar1.Panels()("xinxi").Bevel(), ui::kSbrRaised);
  EXPECT_EQ(main.VSFlexGrid1.BackColorFrozen(), 0xF6FAEE);

  // The worksheet: 31 columns with their captions; stored widths applied at stage 13.
  ASSERT_EQ(main.VSFlexGrid1.Cols(), 31);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(0, 3), "项目节或定额名称");
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(0, 30), "备份4");
  EXPECT_EQ(main.VSFlexGrid1.ColWidth(3), 3500);
  EXPECT_EQ(main.VSFlexGrid1.ColWidth(7), 1100);
  EXPECT_EQ(main.VSFlexGrid1.ColWidth(19), 900);

  // Side grids.
  EXPECT_EQ(main.VSFlexGrid2.TextMatrix(3, 0), "单  位");
  EXPECT_EQ(main.VSFlexGrid3.TextMatrix(0, 5), "金额");
  EXPECT_EQ(main.VSFlexGrid3.ColAlignment(5), grid::kAlignRightCenter);
  EXPECT_EQ(main.VSFlexGrid5.Cols(), 12);
  EXPECT_EQ(main.VSFlexGrid5.ColWidth(11), 0);
  EXPECT_EQ(main.VSFlexGrid5.FrozenCols(), 1);
  EXPECT_EQ(main.VSFlexGrid6.Rows(), 16);
  EXPECT_EQ(main.VSFlexGrid6.TextMatrix(15, 0), "机械乘系数");
  EXPECT_EQ(main.VSFlexGrid6.RowHeight(7), 0);
  EXPECT_EQ(main.VSFlexGrid6.RowHeight(8), 260);
  EXPECT_EQ(main.List6.Items(), (std::vector<std::string>{"措施费", "间接费", "利润", "税金", "定额阶段系数"}));
  EXPECT_EQ(main.VSFlexGrid7.TextMatrix(0, 2), "混凝土砂浆配合比");
  EXPECT_EQ(main.VSFlexGrid8.ColWidth(5), 0);
  EXPECT_EQ(main.VSFlexGrid8.GridColor(), Pub().DisplaySettings.GridLineColor);

  // The function tree: four groups with their items, two of them expanded.
  const ui::TreeNodes& nodes = main.TreeView3.Nodes();
  ASSERT_EQ(nodes.Count(), 37);
  EXPECT_EQ(nodes(1).Key(), "gongnj1");
  EXPECT_EQ(nodes(2).Text(), "工程属性");
  EXPECT_EQ(nodes("gzgnj26").Text(), "单价×数量");
  EXPECT_EQ(nodes("gzgnj51").Parent()->Key(), "gongnj4");
  EXPECT_EQ(nodes("gzgnj51").Image(), 7);
  EXPECT_FALSE(nodes("gongnj1").Expanded());
  EXPECT_FALSE(nodes("gongnj2").Expanded());
  EXPECT_TRUE(nodes("gongnj3").Expanded());
  EXPECT_TRUE(nodes("gongnj4").Expanded());
}

TEST_F(Startup, StartUpWindowShowsTheVersionAndItsPicture) {
  TouchFile("qdtp.jpg", "\xFF\xD8\xFF\xE0 jpeg");
  Build();
  Program().Run();
  hyd::frmqdct& splash = Program().frmqdct.Get();
  const hyd::ProgramVersion v = hyd::BuiltVersion();
  EXPECT_EQ(splash.Label2.Caption(),
            "版本：V" + std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." + std::to_string(v.Revision));
  EXPECT_EQ(splash.SplashImage.Picture(), ProgramFolder().Path() + "\\qdtp.jpg");
  EXPECT_EQ(splash.BorderStyle(), ui::kBorderNone);
  EXPECT_FALSE(Program().frmzhuct.IsLoaded());
  host.AdvanceTime(499);
  EXPECT_FALSE(Program().frmzhuct.IsLoaded());
  host.AdvanceTime(1);
  EXPECT_TRUE(Program().frmzhuct.IsLoaded());
  EXPECT_FALSE(Program().frmqdct.IsLoaded());
}

TEST_F(Startup, StartUpPictureThatIsNoPictureKeepsTheBuiltInOne) {
  TouchFile("qdtp.jpg", "not a picture");
  // The start-up window splits only at "=": a full-width "＝" does not name the picture.
  WriteFile("hydbudget.ini", {"[ColorSet]", "Fileqdtplj＝" + ProgramFolder().Path() + "/other.jpg"});
  Build();
  Program().Run();
  EXPECT_EQ(Program().frmqdct->SplashImage.Picture(), hyd::kBuiltInSplashPicture);
  EXPECT_TRUE(host.Prompts().empty());
  host.AdvanceTime(500);
}

TEST_F(Startup, LaterTicksOfTheStartUpWindowDoNothing) {
  // The congratulation of stage 14 stays open for two seconds: the start-up window's timer goes on
  // ticking meanwhile, and the main window is not shown again.
  WriteFile("hydbudget.ini", {"[Project]", "[Environment]", "Rjyxcs=999"});
  host.AnswerMsgBox([this](const test::ScriptedHost::Prompt& p) {
    EXPECT_EQ(p.text, "您使用本软件已经达到1000次,恭喜！恭喜！");
    host.AdvanceTime(2000);
    EXPECT_TRUE(Program().frmqdct.IsLoaded());
    return ui::kAnswerOk;
  });
  frmzhuct& main = Start();
  EXPECT_EQ(host.ModelessForms(), (std::vector<std::string>{"frmqdct", "frmzhuct"}));
  EXPECT_EQ(host.Prompts().size(), 1u);
  EXPECT_FALSE(Program().frmqdct.IsLoaded());
  EXPECT_EQ(main.StartupFinished, 1);
  host.AdvanceTime(2000);
  EXPECT_EQ(host.ModelessForms().size(), 2u);
}

struct StartCountCase {
  const char* stored;
  const char* shown;
  bool congratulated;
};

class StartCount : public Startup, public ::testing::WithParamInterface<StartCountCase> {};

TEST_P(StartCount, CountsTheStartAndCongratulatesEveryThousandth) {
  WriteFile("hydbudget.ini", {"[Project]", "[Environment]", std::string("Rjyxcs=") + GetParam().stored});
  const std::string count = GetParam().shown;
  if (GetParam().congratulated)
    host.AnswerMsgBox("您使用本软件已经达到" + count + "次,恭喜！恭喜！", ui::kAnswerOk);
  frmzhuct& main = Start();
  EXPECT_EQ(main.Text1.Text(), "\r\n  本软件已启动 " + count + " 次\r\n\r\n  非常感谢您的使用！");
  EXPECT_EQ(host.Prompts().size(), GetParam().congratulated ? 1u : 0u);
  if (GetParam().congratulated) {
    EXPECT_EQ(host.Prompts()[0].title, "信息提示");
    EXPECT_EQ(host.Prompts()[0].icon, ui::kInformation);
  }
}

INSTANTIATE_TEST_SUITE_P(Thousands, StartCount,
                         ::testing::Values(StartCountCase{"999", "1000", true}, StartCountCase{"1000", "1001", false},
                                           StartCountCase{"1998", "1999", false},
                                           StartCountCase{"1999", "2000", true}));

struct KindCase {
  const char* kind;
  const char* subKind;
  int16_t projectKind, projectSubKind, newProjectType;
};

class FirstProjectKind : public Startup, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FirstProjectKind, NewProjectOfTheKindLastUsed) {
  WriteFile("hydbudget.ini",
            {"[Project]", "[Environment]", std::string("xzxm=") + GetParam().kind, std::string("abtpt=") + GetParam().subKind});
  Build();
  int newProjects = 0;
  Program().Services.Xjzjxm = [&](frmzhuct& main) {
    ++newProjects;
    EXPECT_EQ(Pub().ProjectState.ProjectKind, GetParam().projectKind);
    EXPECT_EQ(Pub().ProjectState.ProjectSubKind, GetParam().projectSubKind);
    EXPECT_EQ(Pub().ProjectState.NewProjectType, GetParam().newProjectType);
  };
  Start();
  EXPECT_EQ(newProjects, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FirstProjectKind,
                         ::testing::Values(KindCase{"1", "0", 1, 0, 1}, KindCase{"2", "0", 1, 0, 1},
                                           KindCase{"5", "0", 1, 0, 1}, KindCase{"6", "88", 1, 88, 1},
                                           KindCase{"3", "0", 3, 0, 3}, KindCase{"3", "88", 3, 88, 88},
                                           KindCase{"88", "0", 3, 88, 88}, KindCase{"0", "0", 3, 88, 88}));

TEST_F(Startup, SettingsPlaceTheWindowAndTheirControls) {
  WriteFile("hydbudget.ini", {"[Project]", "[Settings]", "MainTop=300", "MainHeight=9000", "MainLeft=600",
                              "MainWidth=14000", "[Environment]", "Filegdls=2", "Filegdxs=4", "Filesxbh=True",
                              "Filesrf=0", "Filezdbm=False", "ypdz=2", "typdz=7", "Jmsjxs=False", "[ColorSet]",
                              "bgystp=255", "[SheetSet]", "Lsjdys=65280", "dBgLk(3)=4200.4"});
  frmzhuct& main = Start();
  EXPECT_EQ(main.WindowState(), ui::kWindowNormal);
  EXPECT_EQ(main.Top(), 300);
  EXPECT_EQ(main.Height(), 9000);
  EXPECT_EQ(main.Left(), 600);
  EXPECT_EQ(main.Width(), 14000);
  EXPECT_EQ(main.VSFlexGrid1.FixedCols(), 2);
  EXPECT_EQ(main.VSFlexGrid1.GridLinesFixed(), 4);
  EXPECT_TRUE(main.asxbh.Checked());
  EXPECT_FALSE(main.Menuzdbdj.Checked());
  EXPECT_FALSE(main.Menuxsjdxs.Checked());
  EXPECT_EQ(main.Toolbar1.Buttons()(35).Value(), ui::kTbrUnpressed);
  EXPECT_EQ(Pub().ProjectState.AdjustDialogTab, 2);
  EXPECT_EQ(Pub().EnvironmentSpareValue, 7);
  EXPECT_EQ(main.VSFlexGrid1.BackColor(), 255);
  EXPECT_EQ(main.VSFlexGrid1.TreeColor(), 65280);
  EXPECT_EQ(main.VSFlexGrid3.BackColor(), 255);
  EXPECT_EQ(main.VSFlexGrid1.ColWidth(3), 4200);
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(Startup, NegativePlacementOpensMaximised) {
  WriteFile("hydbudget.ini", {"[Project]", "[Settings]", "MainTop=300", "MainHeight=9000", "MainLeft=-32000",
                              "MainWidth=14000"});
  EXPECT_EQ(Start().WindowState(), ui::kWindowMaximized);
}

TEST_F(Startup, CommandLineOpensThatProjectInsteadOfANewOne) {
  Build();
  std::vector<std::string> calls;
  Program().Services.Qddkwj = [&](frmzhuct&) { calls.push_back("Qddkwj " + Pub().ProjectState.ProjectPath); };
  Program().Services.Qdsbgsz = [&](frmzhuct& main) {
    calls.push_back("Qdsbgsz");
    hyd::EnsureWorksheetShape(main.VSFlexGrid1);
  };
  Program().Services.Menuxsjdxs_Click = [&](frmzhuct& main) {
    calls.push_back(std::string("Menuxsjdxs ") + (main.Menuxsjdxs.Checked() ? "checked" : "unchecked"));
    main.Menuxsjdxs.SetChecked(true);
  };
  Program().Services.Xjzjxm = [&](frmzhuct&) { calls.push_back("Xjzjxm"); };
  const std::string path = ProgramFolder().Path() + "/工程 一.qpj";
  frmzhuct& main = Start({path, "ignored"});
  EXPECT_EQ(calls, (std::vector<std::string>{"Qddkwj " + path, "Qdsbgsz", "Menuxsjdxs unchecked"}));
  EXPECT_EQ(main.VSFlexGrid1.Rows(), 35);
  EXPECT_EQ(main.StartupFinished, 1);
}

TEST_F(Startup, RecentFilesFillTheMenuItems) {
  WriteFile("sjwjb\\dhsjz\\wjlb.dtp", {"/p/一.qpj", "", "/p/二.qpj"});
  frmzhuct& main = Start();
  EXPECT_TRUE(main.xl27.Visible());
  EXPECT_EQ(main.wjlbm(1).Caption(), "/p/一.qpj");
  EXPECT_EQ(main.wjlbm(2).Caption(), "/p/二.qpj");
  EXPECT_TRUE(main.wjlbm(2).Visible());
  EXPECT_FALSE(main.wjlbm(3).Visible());
  EXPECT_EQ(main.wjlbm(3).Caption(), "");
}

TEST_F(Startup, SixRecentFilesShowTheFirstFiveAndTheStartUpGoesOn) {
  WriteFile("sjwjb\\dhsjz\\wjlb.dtp", {"/p/1.qpj", "/p/2.qpj", "/p/3.qpj", "/p/4.qpj", "/p/5.qpj", "/p/6.qpj"});
  frmzhuct& main = Start();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(main.wjlbm(5).Caption(), "/p/5.qpj");
  EXPECT_EQ(main.StartupFinished, 1);
}

TEST_F(Startup, FolderTreesListTheProjectFiles) {
  fs::remove_all(ProgramFolder().File("示例文件夹"));
  fs::create_directory(ProgramFolder().File("示例文件夹"));
  TouchFile("示例文件夹/b.qpj");
  TouchFile("示例文件夹/a.qpj");
  TouchFile("示例文件夹/notes.txt");
  fs::remove_all(ProgramFolder().File("项目文件夹"));
  frmzhuct& main = Start();
  EXPECT_EQ(Keys(main.TreeView1), (std::vector<std::string>{"sgxjwj", "xjzjwj1", "xjzjwj3", "xjzjwj4", "xjzjwj7",
                                                            "sgslwjj", " 1_", " 2_", "sgxmwjj"}));
  EXPECT_EQ(main.TreeView1.Nodes()(" 1_").Text(), "a.qpj");
  EXPECT_EQ(main.TreeView1.Nodes()(" 2_").Parent()->Key(), "sgslwjj");
  EXPECT_TRUE(main.TreeView1.Nodes()("sgslwjj").Expanded());
  EXPECT_FALSE(main.TreeView1.Nodes()("sgxmwjj").Expanded());
  EXPECT_EQ(main.LastSampleFileKey, " 2_");
  EXPECT_EQ(main.LastProjectFileKey, "");
  // A missing project folder is created, its branch empty.
  EXPECT_TRUE(fs::is_directory(ProgramFolder().File("项目文件夹")));
}

TEST_F(Startup, ProjectFolderFilesAreNumberedFrom101) {
  TouchFile("项目文件夹/x.qpj");
  frmzhuct& main = Start();
  EXPECT_EQ(main.TreeView1.Nodes()(" 101_").Parent()->Key(), "sgxmwjj");
  EXPECT_EQ(main.LastProjectFileKey, " 101_");
}

TEST_F(Startup, FavouritesFillTheListAndTheTree) {
  const fs::path one = ProgramFolder().Folder() / u8"收藏" / "2004";
  const fs::path two = ProgramFolder().Folder() / u8"收藏" / "2005";
  fs::create_directories(one);
  fs::create_directories(two);
  for (const fs::path& file : {one / u8"甲.qpj", one / u8"乙.qpj", one / u8"丙.txt", two / u8"丁.qpj"})
    std::ofstream(file) << "x";
  WriteFile("hydbudget.ini", {"[Project]", "[Favorites]", "Files=" + one.string(),
                              "Files=" + (ProgramFolder().Folder() / "gone").string(), "Files=" + two.string()});
  frmzhuct& main = Start();
  EXPECT_EQ(Keys(main.TreeView5), (std::vector<std::string>{"1_", "1001_", "1002_", "2_", "1003_"}));
  EXPECT_EQ(main.TreeView5.Nodes()("1_").Text(), "1)2004");
  EXPECT_EQ(main.TreeView5.Nodes()("2_").Text(), "2)2005");
  EXPECT_EQ(main.TreeView5.Nodes()("1003_").Text(), "丁.qpj");
  EXPECT_EQ(main.List3.Items(), (std::vector<std::string>{"1)" + one.string(), "2)" + two.string()}));
  EXPECT_EQ(main.FavouriteNumber, 3);
  EXPECT_EQ(main.FavouriteFileKey, 1003);
}

TEST_F(Startup, MissingResourceListIsReportedByTheLoadAndTheStartUpGoesOn) {
  fs::remove(ProgramFolder().File("sjwjb\\dhsjz\\dhmc.dpp"));
  host.AnswerMsgBox("在读取工料机代号、名称、单价及基价等数据时出错，请再试试。", ui::kAnswerOk);
  frmzhuct& main = Start();
  EXPECT_EQ(main.StartupFinished, 1);
}

// A failing stage shows its own message and ends the start-up there; the window still opens with
// a worksheet of 31 columns.
TEST_F(Startup, FailingSampleFolderStageEndsTheStartUp) {
  fs::remove_all(ProgramFolder().File("示例文件夹"));
  TouchFile("示例文件夹");  // a file where the folder should be
  host.AnswerMsgBox("读取文件时出错，请检查示例文件夹是否存在或重新安装软件。", ui::kAnswerOk);
  frmzhuct& main = Start();
  EXPECT_EQ(host.Prompts().at(0).title, "问题提示");
  EXPECT_EQ(host.Prompts().at(0).icon, ui::kInformation);
  EXPECT_EQ(main.StartupStage, 7);
  EXPECT_TRUE(main.Visible());
  EXPECT_FALSE(Program().frmqdct.IsLoaded());
  EXPECT_EQ(main.TreeView1.Nodes().Find("sgxmwjj"), nullptr);
  EXPECT_EQ(Pub().ProjectState.ProjectLoaded, 0);
  EXPECT_EQ(main.StartupFinished, 0);
  EXPECT_FALSE(Exists("hydbudget.ini"));
  EXPECT_EQ(main.VSFlexGrid1.Cols(), 31);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(0, 1), "级别");
}

TEST_F(Startup, FailingRecentFileStageNamesTheFile) {
  MakeFolder("sjwjb\\dhsjz\\wjlb.dtp");  // a folder where the list should be
  host.AnswerMsgBox("文件：" + sys::DisplayPath(ProgramFolder().Path() + "\\sjwjb\\dhsjz\\wjlb.dtp") +
                        "  可能损坏或不存在，请重新启动或安装本软件。",
                    ui::kAnswerOk);
  frmzhuct& main = Start();
  EXPECT_EQ(main.StartupStage, 12);
  // Stage 13 did not run: no settings file, no start count, default widths only.
  EXPECT_FALSE(Exists("hydbudget.ini"));
  EXPECT_EQ(main.Text1.Text(), "");
  EXPECT_EQ(main.StartupFinished, 0);
  EXPECT_EQ(Pub().ProjectState.ProjectLoaded, 1);
}

TEST_F(Startup, FailingSettingsStageNamesTheFile) {
  MakeFolder("hydbudget.ini");  // cannot be created
  host.AnswerMsgBox("文件：" + sys::DisplayPath(ProgramFolder().Path() + "\\hydbudget.ini") + "  可能损坏或不存在，请重新启动本软件。",
                    ui::kAnswerOk);
  frmzhuct& main = Start();
  EXPECT_EQ(main.StartupStage, 13);
  EXPECT_EQ(main.StartupFinished, 0);
}

TEST_F(Startup, FailingOpenOfTheCommandLineProjectSkipsPlacementAndNewProject) {
  Build();
  int newProjects = 0;
  Program().Services.Qddkwj = [](frmzhuct&) { throw vb::Error(62, "Input past end of file"); };
  Program().Services.Xjzjxm = [&](frmzhuct&) { ++newProjects; };
  host.AnswerMsgBox("在启动主程序时出错，请重新安装软件。", ui::kAnswerOk);
  frmzhuct& main = Start({"/p/damaged.qpj"});
  EXPECT_EQ(main.StartupStage, 10);
  EXPECT_EQ(newProjects, 0);
  EXPECT_EQ(main.WindowState(), ui::kWindowNormal);
  // The cleared worksheet keeps its captions all the same.
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(0, 2), "项目节号");
}

}  // namespace
