// The help menu, the about box and the notes viewer.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "mainwindow/ProgramTexts.h"
#include "platform/sys/Paths.h"

namespace {

// Opens the help file, the home page, the about box and the notes viewer as a user would, and
// checks what reaches the desktop or the screen. SetUp starts the program, and host stands in for
// the desktop: it records what was to be opened and the messages shown. A handler given to OnModal
// runs while its form is open and has to close it, so it must be set before the click that opens
// the form.
class Help : public test::ProgramFixture {
 protected:
  void SetUp() override { main_ = &Start(); }
  hyd::frmzhuct& M() { return *main_; }
  std::string HelpPath() { return ProgramFolder().Path() + "\\hydbudget.chm"; }

 private:
  hyd::frmzhuct* main_ = nullptr;
};

TEST_F(Help, F1OpensTheHelpFileThroughTheDesktop) {
  // The temporary stream closes at the end of the statement, so the file is on disk before F1 is
  // pressed.
  std::ofstream(ProgramFolder().File("hydbudget.chm")) << "help";
  M().UserKey(ui::kKeyF1);
  EXPECT_EQ(host.ShellOpened(), std::vector<std::string>{HelpPath()});
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(Help, MissingHelpFileIsNamedInAMessage) {
  host.AnswerMsgBox("没有找到帮助文件：" + sys::DisplayPath(ProgramFolder().Path() + "\\hydbudget.chm"), ui::kAnswerOk);
  M().bzzt.UserClick();
  EXPECT_TRUE(host.ShellOpened().empty());
  EXPECT_EQ(host.Prompts().at(0).title, "信息提示");
}

TEST_F(Help, HelpFileThatNoProgramOpensIsReported) {
  std::ofstream(ProgramFolder().File("hydbudget.chm")) << "help";
  // The file exists, so the failure can come only from the desktop's refusal to open it.
  host.SetShellOpenResult(false);
  host.AnswerMsgBox(ui::kAnswerOk);
  M().bzzt.UserClick();
  ASSERT_EQ(host.Prompts().size(), 1u);
  // Checks just the beginning of the message; more text may follow the path.
  EXPECT_EQ(host.Prompts()[0].text.rfind("无法打开帮助文件：" + sys::DisplayPath(ProgramFolder().Path() + "\\hydbudget.chm"), 0), 0u);
}

TEST_F(Help, HomePageOpensInTheBrowser) {
  M().rjzy.UserClick();
  EXPECT_EQ(host.ShellOpened(), std::vector<std::string>{std::string(hyd::kHomePageAddress)});
}

TEST_F(Help, AboutBoxShowsVersionAndTheTimeItWasOpened) {
  // The checks inside the handler would be skipped unnoticed if the box never opened, so this flag
  // proves that they ran.
  bool shown = false;
  host.OnModal<hyd::frmAbout>("frmAbout", [&](hyd::frmAbout& box) {
    shown = true;
    EXPECT_EQ(box.Caption(), "关于Quarvelvoze");
    EXPECT_EQ(box.Owner(), &M());
    EXPECT_EQ(box.Label2.Caption(), hyd::VersionText(Program().App));
    EXPECT_EQ(box.Label7.Caption(), "2024-3-15,9:30:00");
    EXPECT_EQ(box.Label10.Caption(), "感谢您对Quarvelvoze的支持！");
    EXPECT_EQ(box.Text1.Text().rfind("\r\n  ", 0), 0u);
    EXPECT_EQ(std::count(box.Text1.Text().begin(), box.Text1.Text().end(), '\n'), 4);
    // The two characters take three bytes each in UTF-8, hence 6.
    EXPECT_EQ(box.Text1.Text().substr(box.Text1.Text().size() - 6), "等等");
    // It does not tick.
    host.AdvanceTime(5000);
    EXPECT_EQ(box.Label7.Caption(), "2024-3-15,9:30:00");
    box.UserKey(ui::kKeyReturn);
  });
  M().about.UserClick();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Program().frmAbout.IsLoaded());
}

TEST_F(Help, AboutBoxClosesOnEscAndOnItsButton) {
  host.OnModal<hyd::frmAbout>("frmAbout", [](hyd::frmAbout& box) { box.UserKey(ui::kKeyEscape); });
  M().about.UserClick();
  EXPECT_FALSE(Program().frmAbout.IsLoaded());
  host.OnModal<hyd::frmAbout>("frmAbout", [](hyd::frmAbout& box) { box.Command1.UserClick(); });
  M().about.UserClick();
  EXPECT_FALSE(Program().frmAbout.IsLoaded());
  // Counts both openings, so neither check above passed without a box being shown.
  EXPECT_EQ(host.ModalForms().size(), 2u);
}

TEST_F(Help, NotesViewerShowsThePaneItsCallerChose) {
  // The caller sets the caption and the visible pane before Show, and showing the form must not
  // reset them.
  hyd::frmsuom& notes = *Program().frmsuom;
  notes.SetCaption("voze工程机械台班费用说明");
  notes.Text1.SetVisible(true);
  notes.Text2.SetVisible(false);
  host.OnModal<hyd::frmsuom>("frmsuom", [](hyd::frmsuom& viewer) {
    EXPECT_EQ(viewer.Caption(), "voze工程机械台班费用说明");
    const std::string& text = viewer.Text1.Text();
    const std::string rule = "＝＝＝＝＝＝＝＝＝＝＝＝＝";
    const std::size_t a = text.find(rule + "预算单价" + rule);
    const std::size_t b = text.find(rule + "工 料 机" + rule);
    const std::size_t c = text.find(rule + "机械台班说明" + rule);
    EXPECT_EQ(a, 0u);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // npos is the largest value of its type, so a missing third heading would still satisfy b < c;
    // this check catches it.
    EXPECT_NE(c, std::string::npos);
    EXPECT_TRUE(viewer.Text1.Locked());
    viewer.UserKey(ui::kKeyEscape);
  });
  notes.Show(true, &M());
  EXPECT_FALSE(Program().frmsuom.IsLoaded());
}

TEST_F(Help, FeeRateNotesCarryTheirFourHeadings) {
  const std::string text = Program().frmsuom->Text2.Text();
  std::size_t at = 0;
  for (const char* heading : {"工 料 机", "费率工程类别说明", "费率计算说明", "企业利润、税金"}) {
    // The search starts at the previous heading, so the order is checked along with the presence.
    const std::size_t found = text.find(std::string("＝＝＝＝＝＝＝＝＝＝＝＝＝") + heading, at);
    ASSERT_NE(found, std::string::npos) << heading;
    at = found;
  }
}

TEST_F(Help, NotesViewerFollowsItsSize) {
  hyd::frmsuom& notes = *Program().frmsuom;
  // Shown without being modal, so the test can go on to resize it and has to unload it at the end.
  notes.Show(false, &M());
  notes.UserResize(8000, 6000);
  EXPECT_EQ(notes.Text1.Width(), 7740);
  EXPECT_EQ(notes.Text2.Height(), 6000 - 375 - 600);
  EXPECT_EQ(notes.Command1.Left(), 8000 - 975 - 200);
  EXPECT_EQ(notes.Command1.Top(), 6000 - 850);
  // Narrower than its button plus 200: the button stays, the panes still follow.
  notes.UserResize(1000, 6000);
  // The pane is 260 narrower than the window, while the button would come to 1000 - 975 - 200 =
  // -175 and therefore keeps its 6825.
  EXPECT_EQ(notes.Text1.Width(), 740);
  EXPECT_EQ(notes.Command1.Left(), 8000 - 975 - 200);
  notes.Unload();
}

}  // namespace
