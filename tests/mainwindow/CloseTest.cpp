// The ways out of the program and the auto-save timer.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramFixture.h"
#include "shared/OutsideFiles.h"

namespace {

using hyd::SaveOutcome;

// The tests script their answers under this text, so it has to match the program's question
// character for character.
constexpr const char* kSaveQuestion = "本项目已改变，是否保存文件？";

// Base for the closing and auto-save tests: a real main window on a scripted save procedure. The
// counter and the settings file's contents show afterwards which steps a way out took.
class Close : public test::ProgramFixture {
 protected:
  // Starts with a settings file of its own and a save procedure that reports `outcome`.
  hyd::frmzhuct& StartWith(std::vector<std::string> settings = {"[Project]"}) {
    // The file has to be there before Build() and Start(), so that the program comes up with these
    // settings.
    WriteFile("hydbudget.ini", settings);
    Build();
    // The lambda reads `outcome` and `duringSave` when a save runs, not when it is installed, so a
    // test may change either after StartWith(). The count goes up before `duringSave` is called,
    // so a save that throws still counts as one.
    Program().Services.Bcdhk = [this](hyd::frmzhuct&) {
      ++saves;
      if (duringSave) duringSave();
      return outcome;
    };
    return Start();
  }
  std::string SettingsBytes() { return text::ReadFileBytes(ProgramFolder().File("hydbudget.ini")); }
  // Matches whole lines only: "Rjyxcs=1" is not found in "Rjyxcs=10".
  bool HasLine(const std::string& line) {
    const std::vector<std::string> lines = ReadFile("hydbudget.ini");
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  int saves = 0;
  SaveOutcome outcome = SaveOutcome::kSaved;
  // Empty unless a test sets it; it runs inside the save, after the count and before the outcome
  // is returned.
  std::function<void()> duringSave;
};

TEST_F(Close, UnchangedProjectClosesWithoutAQuestion) {
  hyd::frmzhuct& main = StartWith();
  Program().frmsuom.Get();  // another window that is loaded
  main.UserClose();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_FALSE(Program().frmzhuct.IsLoaded());
  EXPECT_FALSE(Program().frmsuom.IsLoaded());
  EXPECT_TRUE(Program().App.Forms().empty());
  EXPECT_EQ(saves, 0);
  // The settings file is rewritten whole.
  EXPECT_TRUE(HasLine("[Favorites]"));
  EXPECT_TRUE(HasLine("Rjyxcs=1"));
  EXPECT_TRUE(HasLine("xzxm=3"));
  EXPECT_TRUE(HasLine("MainWidth=0"));  // maximised
}

// One answer to the save question and what must follow. `saveOutcome` matters only for Yes; the No
// and Cancel rows expect 0 saves, so their kSaved is never returned.
struct QuestionCase {
  const char* name;
  int answer;
  SaveOutcome saveOutcome;
  bool closes;
  int saves;
};

class SaveQuestionOnClose : public Close, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(SaveQuestionOnClose, AnswerDecidesWhetherTheProgramEnds) {
  hyd::frmzhuct& main = StartWith();
  Pub().ProjectState.ProjectModified = 1;
  outcome = GetParam().saveOutcome;
  // Taken after start-up, so the comparison covers only what the close itself does to the file.
  const std::string before = SettingsBytes();
  host.AnswerMsgBox(kSaveQuestion, GetParam().answer);
  main.UserClose();
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].buttons, ui::kYesNoCancel);
  EXPECT_EQ(host.Prompts()[0].icon, ui::kExclamation);
  EXPECT_EQ(host.Prompts()[0].title, "信息提示");
  EXPECT_EQ(saves, GetParam().saves);
  EXPECT_EQ(Program().frmzhuct.IsLoaded(), !GetParam().closes);
  // Staying open leaves the settings file as it was.
  if (GetParam().closes) EXPECT_TRUE(HasLine("[Favorites]"));
  else EXPECT_EQ(SettingsBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaveQuestionOnClose,
    ::testing::Values(QuestionCase{"YesSaved", ui::kAnswerYes, SaveOutcome::kSaved, true, 1},
                      QuestionCase{"No", ui::kAnswerNo, SaveOutcome::kSaved, true, 0},
                      QuestionCase{"Cancel", ui::kAnswerCancel, SaveOutcome::kSaved, false, 0},
                      QuestionCase{"YesButSaveDialogCancelled", ui::kAnswerYes, SaveOutcome::kCancelled, false, 1},
                      QuestionCase{"YesButSaveFailed", ui::kAnswerYes, SaveOutcome::kFailed, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that throws, out of memory or otherwise, has not saved: neither way out ends the
// program, and the failure is said.
class ThrowingSaveOnClose : public Close, public ::testing::WithParamInterface<bool> {};

// The parameter picks the way out: true is the exit command, false is closing the window.
TEST_P(ThrowingSaveOnClose, KeepsTheProgramOpen) {
  hyd::frmzhuct& main = StartWith();
  Pub().ProjectState.ProjectModified = 1;
  duringSave = [] { throw std::bad_alloc(); };
  const std::string before = SettingsBytes();
  host.AnswerMsgBox(kSaveQuestion, ui::kAnswerYes);
  // The second box is the failure message. Both answers are scripted up front because the two
  // boxes open one after the other within a single click or close.
  host.AnswerMsgBox(hyd::OutOfMemorySaveText(""), ui::kAnswerOk);
  if (GetParam()) main.tchu.UserClick();
  else main.UserClose();
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(host.ProgramEnded());
  EXPECT_TRUE(Program().frmzhuct.IsLoaded());
  // Back at 0, so the failed attempt does not leave the question marked as asked and a later close
  // starts afresh.
  EXPECT_EQ(main.SaveQuestionAsked, 0);
  EXPECT_EQ(SettingsBytes(), before);
  ASSERT_EQ(host.Prompts().size(), 2u);
  EXPECT_EQ(host.Prompts()[1].text, hyd::OutOfMemorySaveText(""));
}

INSTANTIATE_TEST_SUITE_P(Ways, ThrowingSaveOnClose, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Exit") : std::string("Close"); });

TEST_F(Close, WithoutASaveProcedureYesKeepsTheProgramOpen) {
  WriteFile("hydbudget.ini", {"[Project]"});
  // The procedure is removed between Build() and Start(). Yes then has nothing to call, which must
  // count as not saved: the window stays loaded rather than dropping the changes.
  Build().Services.Bcdhk = nullptr;
  hyd::frmzhuct& main = Start();
  Pub().ProjectState.ProjectModified = 1;
  host.AnswerMsgBox(kSaveQuestion, ui::kAnswerYes);
  main.UserClose();
  EXPECT_TRUE(Program().frmzhuct.IsLoaded());
}

TEST_F(Close, SettingsFileMissingAtExitIsNotWritten) {
  hyd::frmzhuct& main = StartWith();
  // Removed only after start-up, so the program has run with the file and finds it gone at exit.
  // The close must go through all the same without creating a new one.
  std::filesystem::remove(ProgramFolder().File("hydbudget.ini"));
  main.UserClose();
  EXPECT_FALSE(Exists("hydbudget.ini"));
  EXPECT_FALSE(Program().frmzhuct.IsLoaded());
}

TEST_F(Close, ExitCommandEndsWithoutUnloadingWindows) {
  hyd::frmzhuct& main = StartWith();
  Pub().ProjectState.ProjectModified = 1;
  bool unloadRan = false;
  // Closing the window unloads the forms, while the exit command ends the program directly. This
  // handler would catch an unload on that path; the settings must be written even without one.
  main.UnloadEvent.Connect([&](int&) { unloadRan = true; });
  host.AnswerMsgBox(kSaveQuestion, ui::kAnswerNo);
  main.tchu.UserClick();
  EXPECT_EQ(host.Prompts().size(), 1u);
  EXPECT_TRUE(host.ProgramEnded());
  EXPECT_TRUE(Program().App.Ended());
  EXPECT_FALSE(unloadRan);
  EXPECT_TRUE(HasLine("[Favorites]"));
  EXPECT_EQ(saves, 0);
}

TEST_F(Close, ExitCommandShortcutIsCtrlE) {
  hyd::frmzhuct& main = StartWith();
  main.UserKey('E', ui::kCtrlMask);
  EXPECT_TRUE(host.ProgramEnded());
}

TEST_F(Close, ExitCommandRecordsTheAnswer) {
  hyd::frmzhuct& main = StartWith();
  Pub().ProjectState.ProjectModified = 1;
  host.AnswerMsgBox(kSaveQuestion, ui::kAnswerYes);
  main.tchu.UserClick();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(host.ProgramEnded());
}

// Two attempts on the same window: first Cancel, then Yes with a failing save. The second needs
// the question to appear again, so the first must leave nothing behind that suppresses it.
TEST_F(Close, ExitCommandCancelledOrNotSavedDoesNothing) {
  hyd::frmzhuct& main = StartWith();
  Pub().ProjectState.ProjectModified = 1;
  const std::string before = SettingsBytes();
  host.AnswerMsgBox(kSaveQuestion, ui::kAnswerCancel);
  main.tchu.UserClick();
  outcome = SaveOutcome::kFailed;
  host.AnswerMsgBox(kSaveQuestion, ui::kAnswerYes);
  main.tchu.UserClick();
  EXPECT_FALSE(host.ProgramEnded());
  EXPECT_EQ(main.SaveQuestionAsked, 0);
  EXPECT_EQ(SettingsBytes(), before);
  EXPECT_TRUE(main.IsLoaded());
}

// ---- Auto-save ------------------------------------------------------------------------------

class Autosave : public Close {
 protected:
  // A changed project: the auto-save writes nothing else.
  hyd::frmzhuct& StartWith(std::vector<std::string> settings = {"[Project]"}) {
    // The project is marked as changed only after start-up. Without the mark the timer would save
    // nothing and the counts below would stay at 0.
    hyd::frmzhuct& main = Close::StartWith(std::move(settings));
    Pub().ProjectState.ProjectModified = 1;
    return main;
  }
  // Ticks of the main window's 1000 ms timer.
  void Ticks(int n) { host.AdvanceTime(1000LL * n); }
};

// 10 minutes are 600000 ms. After 599 ticks the count is 599000, one short; the 600th reaches the
// limit, saves and sets the count to 0. The next 600 ticks save again although nothing here marks
// the project a second time.
TEST_F(Autosave, TenMinutesSaveEvery600Ticks) {
  hyd::frmzhuct& main = StartWith({"[Project]", "[Environment]", "Ibcshj=10"});
  Ticks(599);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(main.AutosaveElapsedMs, 599000);
  Ticks(1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(main.AutosaveElapsedMs, 0);
  Ticks(600);
  EXPECT_EQ(saves, 2);
}

TEST_F(Autosave, HalfAMinuteSavesEvery30TicksWhileChanged) {
  StartWith({"[Project]", "[Environment]", "Ibcshj=0.5"});
  // Half a minute is 30000 ms, or 30 ticks, so 90 ticks hold three saves. A fractional setting
  // must not be cut down to 0, which means off.
  Ticks(90);
  EXPECT_EQ(saves, 3);
}

// Nothing changed, or a project whose open found characters it could not read: the timer writes
// nothing (a save the user asks for still does).
TEST_F(Autosave, OnlyAChangedProjectOpenedSoundIsSaved) {
  hyd::frmzhuct& main = StartWith({"[Project]", "[Environment]", "Ibcshj=0.5"});
  Pub().ProjectState.ProjectModified = 0;
  // 90 ticks are three full intervals, so a single missed condition would show up as saves.
  Ticks(90);
  EXPECT_EQ(saves, 0);
  Pub().ProjectState.ProjectModified = 1;
  Pub().ProjectState.OpenedWithDamage = true;
  Ticks(90);
  EXPECT_EQ(saves, 0);
  main.Bcdhk();
  EXPECT_EQ(saves, 1);
}

// With no interval in the settings auto-save is off, and the count itself stays at 0 instead of
// growing unused. A negative interval is off as well.
TEST_F(Autosave, OffCountsNothing) {
  hyd::frmzhuct& main = StartWith();
  Ticks(10000);
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(main.AutosaveElapsedMs, 0);
  Pub().DisplaySettings.AutosaveMinutes = -1;
  Ticks(100);
  EXPECT_EQ(saves, 0);
}

TEST_F(Autosave, ManualSaveRestartsTheCount) {
  hyd::frmzhuct& main = StartWith({"[Project]", "[Environment]", "Ibcshj=10"});
  Ticks(300);
  main.Bcdhk();
  EXPECT_EQ(saves, 1);
  // 300 + 599 ticks is well past 600 since the start, yet nothing is saved: the count began again
  // at the manual save, and the next tick completes the 600.
  Ticks(599);
  EXPECT_EQ(saves, 1);
  Ticks(1);
  EXPECT_EQ(saves, 2);
}

TEST_F(Autosave, FailedSaveDoesNotRestartTheCount) {
  hyd::frmzhuct& main = StartWith({"[Project]", "[Environment]", "Ibcshj=10"});
  outcome = SaveOutcome::kCancelled;
  Ticks(300);
  main.Bcdhk();
  // The 300 ticks already counted stay, so the next automatic attempt is not put off by a save
  // that wrote nothing.
  EXPECT_EQ(main.AutosaveElapsedMs, 300000);
}

TEST_F(Autosave, SwitchingOffAndOnKeepsTheTimeCounted) {
  StartWith({"[Project]", "[Environment]", "Ibcshj=10"});
  Ticks(300);
  Pub().DisplaySettings.AutosaveMinutes = 0;
  // Ticks while off add nothing but do not clear the count either. The 300 before and the 299 + 1
  // after make up the 600.
  Ticks(1000);
  Pub().DisplaySettings.AutosaveMinutes = 10;
  Ticks(299);
  EXPECT_EQ(saves, 0);
  Ticks(1);
  EXPECT_EQ(saves, 1);
}

TEST_F(Autosave, TimeCountsWhileAMessageBoxIsOpenAndTheSaveWaitsForIt) {
  hyd::frmzhuct& main = StartWith({"[Project]", "[Environment]", "Ibcshj=10"});
  Ticks(598);
  // No text is given here, so the answer is not tied to a particular message. The callback runs
  // while the box is open, which lets the test move time on inside it.
  host.AnswerMsgBox([&](const test::ScriptedHost::Prompt&) {
    Ticks(5);
    EXPECT_EQ(main.AutosaveElapsedMs, 603000);
    EXPECT_EQ(saves, 0);  // not inside the message box
    return ui::kAnswerOk;
  });
  main.StatusBar1.UserClickPanel(main.StatusBar1.Panels()("xinxi"));
  EXPECT_EQ(saves, 0);
  // The limit was passed inside the box at 603 ticks, but closing the box does not save by itself;
  // the next tick does. The count then goes to 0, and the ticks beyond 600 are not carried over.
  Ticks(1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(main.AutosaveElapsedMs, 0);
}

TEST_F(Autosave, TicksDuringASaveDoNotSaveAgain) {
  hyd::frmzhuct& main = StartWith({"[Project]", "[Environment]", "Ibcshj=0.5"});
  // The first save keeps its dialog open for two minutes.
  duringSave = [&] {
    duringSave = nullptr;
    Ticks(120);
  };
  // The save starts at tick 30 and 120 more pass inside it, enough for four further saves. None
  // happens, and the finished save clears the count, so the next one is again 30 ticks away.
  Ticks(30);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(main.AutosaveElapsedMs, 0);
  Ticks(30);
  EXPECT_EQ(saves, 2);
}

TEST_F(Autosave, NoSaveDuringTheStartUpsMessageBox) {
  WriteFile("hydbudget.ini", {"[Project]", "[Environment]", "Ibcshj=0.5", "Rjyxcs=999"});
  Build();
  Program().Services.Bcdhk = [this](hyd::frmzhuct&) {
    ++saves;
    return SaveOutcome::kSaved;
  };
  // The box opens inside Start(), so its answer has to be scripted before that call.
  host.AnswerMsgBox([&](const test::ScriptedHost::Prompt&) {
    host.AdvanceTime(60000);
    return ui::kAnswerOk;
  });
  Start();
  EXPECT_EQ(saves, 0);
  Pub().ProjectState.ProjectModified = 1;
  // One tick is enough because the 60 seconds spent in the start-up box were counted, twice the
  // 30-second interval; only the save was held back.
  host.AdvanceTime(1000);
  EXPECT_EQ(saves, 1);
}

}  // namespace
