// Two programs on one project file: the second is told at its opening, and neither save replaces
// what the other saved without a question.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mainwindow/ProgramFixture.h"
#include "platform/sys/FileClaim.h"
#include "platform/text/TextFile.h"
#include "project/ProjectCommands.h"
#include "shared/OutsideFiles.h"

namespace {

using hyd::SaveOutcome;

class TwoPrograms : public test::ProgramFixture {
 protected:
  // A second program in the same folder, on its own host: as a second process would be.
  hyd::frmzhuct& StartOther() {
    other_ = std::make_unique<hyd::HydBudget>(otherHost, ProgramFolder().Path());
    other_->Services.RegisterFileType = [](std::string_view) {};
    other_->Run({});
    otherHost.AdvanceTime(500);
    return other_->frmzhuct.Get();
  }
  void StopOther() { other_.reset(); }
  // The project at `path` with `note` in row 3, saved by `main` and opened in it again.
  void SaveNew(hyd::frmzhuct& main, test::ScriptedHost& h, const std::string& path, const char* note) {
    main.VSFlexGrid1.SetTextMatrix(3, 25, note);
    h.AnswerSaveFile(path);
    ASSERT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
  }
  void Open(hyd::frmzhuct& main, test::ScriptedHost& h, const std::string& path) {
    h.AnswerOpenFile(path);
    hyd::Subdkwj(main);
    ASSERT_EQ(main.Program().ModPubVar.ProjectState.ProjectPath, path);
  }
  std::string NoteInFile(const std::string& path) {
    const std::string bytes = text::ReadFileBytes(path);
    return bytes.find("1111") != std::string::npos ? "1111" : bytes.find("222") != std::string::npos ? "222" : "";
  }

  test::ScriptedHost otherHost;

 private:
  std::unique_ptr<hyd::HydBudget> other_;
};

TEST_F(TwoPrograms, TheSecondIsToldAndNeitherSaveReplacesTheOthersWork) {
  hyd::frmzhuct& a = StartNew(1);
  const std::string path = InFolder("项目文件夹/shared.qpj");
  SaveNew(a, host, path, "first");
  host.ClearPrompts();

  hyd::frmzhuct& b = StartOther();
  otherHost.AnswerMsgBox(hyd::HeldByAnotherProgramText(path, sys::ThisHolder()), ui::kAnswerOk);
  Open(b, otherHost, path);  // opened all the same

  // A saves 1111; B, which read the file before, saves 222: asked, and No saves nothing.
  a.VSFlexGrid1.SetTextMatrix(3, 25, "1111");
  ASSERT_EQ(a.Bcdhk(), SaveOutcome::kSaved);
  EXPECT_TRUE(host.Prompts().empty());
  b.VSFlexGrid1.SetTextMatrix(3, 25, "222");
  otherHost.AnswerMsgBox(std::string(hyd::kChangedByAnotherProgramQuestion), ui::kAnswerNo);
  EXPECT_EQ(b.Bcdhk(), SaveOutcome::kCancelled);
  EXPECT_EQ(NoteInFile(path), "1111");

  // Ctrl+S in a window where nothing changed asks the same before it writes.
  otherHost.AnswerMsgBox(std::string(hyd::kChangedByAnotherProgramQuestion), ui::kAnswerNo);
  EXPECT_EQ(b.Bcdhk(), SaveOutcome::kCancelled);
  EXPECT_EQ(NoteInFile(path), "1111");

  // Yes writes over it; from then on B's file is the one on disk, and A is asked in its turn.
  otherHost.AnswerMsgBox(std::string(hyd::kChangedByAnotherProgramQuestion), ui::kAnswerYes);
  EXPECT_EQ(b.Bcdhk(), SaveOutcome::kSaved);
  EXPECT_EQ(NoteInFile(path), "222");
  otherHost.ClearPrompts();
  EXPECT_EQ(b.Bcdhk(), SaveOutcome::kSaved);
  EXPECT_TRUE(otherHost.Prompts().empty());
  host.AnswerMsgBox(std::string(hyd::kChangedByAnotherProgramQuestion), ui::kAnswerNo);
  EXPECT_EQ(a.Bcdhk(), SaveOutcome::kCancelled);
  EXPECT_EQ(NoteInFile(path), "222");
}

// 另存为 onto the file another program has open asks; No writes nothing and keeps the lock of
// the project's own file, Yes writes and lets the old file go.
TEST_F(TwoPrograms, SaveAsOntoAFileAnotherProgramHasOpenAsksFirst) {
  hyd::frmzhuct& a = StartNew(1);
  const std::string mine = InFolder("项目文件夹/mine.qpj");
  const std::string theirs = InFolder("项目文件夹/theirs.qpj");
  SaveNew(a, host, mine, "1111");
  hyd::frmzhuct& b = StartOther();
  SaveNew(b, otherHost, theirs, "222");
  host.ClearPrompts();

  const std::string question = hyd::HeldByAnotherProgramQuestion(theirs, sys::ThisHolder());
  for (int answer : {ui::kAnswerNo, ui::kAnswerYes}) {
    SCOPED_TRACE(answer);
    host.AnswerSaveFile(theirs);
    host.AnswerMsgBox("该文件已经存在，覆盖它？", ui::kAnswerYes);
    host.AnswerMsgBox(question, answer);
    EXPECT_EQ(hyd::SaveAs(a), answer == ui::kAnswerYes ? SaveOutcome::kSaved : SaveOutcome::kCancelled);
    EXPECT_EQ(NoteInFile(theirs), answer == ui::kAnswerYes ? "1111" : "222");
    EXPECT_EQ(Pub().ProjectState.ProjectPath, answer == ui::kAnswerYes ? theirs : mine);
    EXPECT_EQ(std::filesystem::exists(sys::FileLock::LockFileOf(text::PathOf(mine))), answer == ui::kAnswerNo);
  }
  EXPECT_TRUE(std::filesystem::exists(sys::FileLock::LockFileOf(text::PathOf(theirs))));  // still the other's
  // The other program, which read the file before, is asked before it saves over it.
  otherHost.AnswerMsgBox(std::string(hyd::kChangedByAnotherProgramQuestion), ui::kAnswerNo);
  EXPECT_EQ(b.Bcdhk(), SaveOutcome::kCancelled);
  EXPECT_EQ(NoteInFile(theirs), "1111");
}

TEST_F(TwoPrograms, TheLockGoesWithTheProgramAndAStaleOneIsTakenOver) {
  hyd::frmzhuct& a = StartNew(1);
  const std::string path = InFolder("项目文件夹/shared.qpj");
  const std::filesystem::path lock = sys::FileLock::LockFileOf(text::PathOf(path));
  SaveNew(a, host, path, "first");
  // A file saved under a new name is held from then on.
  EXPECT_TRUE(std::filesystem::exists(lock));

  // A new project lets the file go: a second program opens it without a word.
  Pub().ProjectState.NewProjectType = 1;
  hyd::Xjzjxm(a);
  EXPECT_FALSE(std::filesystem::exists(lock));
  hyd::frmzhuct& b = StartOther();
  Open(b, otherHost, path);
  EXPECT_TRUE(otherHost.Prompts().empty());
  EXPECT_TRUE(std::filesystem::exists(lock));
  // The program ends: its lock goes with it.
  StopOther();
  EXPECT_FALSE(std::filesystem::exists(lock));

  // A lock left by a program that was killed (its process is gone) is taken over in silence.
  text::WriteTextFile(lock, "999999999\nsomeone\n" + sys::ThisHolder().host + "\nx\n");
  Open(a, host, path);
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace
