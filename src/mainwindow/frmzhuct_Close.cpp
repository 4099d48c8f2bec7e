// The two ways out of the program, closing the main window and 文件 > 退出, and the auto-save
// timer.
#include <exception>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"

namespace hyd {

namespace {

constexpr int kAskedAndAnswered = 12;

}  // namespace

bool frmzhuct::AskToSaveChanges() {
  const int answer = GetHost().MsgBox("本项目已改变，是否保存文件？", ui::kYesNoCancel, ui::kExclamation, "信息提示");
  if (answer == ui::kAnswerNo) return true;
  if (answer != ui::kAnswerYes) return false;
  // A save that was cancelled or failed keeps the program running, so no change is lost.
  return Bcdhk() == SaveOutcome::kSaved;
}

SettingsFileState frmzhuct::ExitSettingsState() const {
  const ModPubVar& pub = Pub();
  SettingsFileState s;
  s.Placement.Maximised = WindowState() == ui::kWindowMaximized;
  s.Placement.Top = Top();
  s.Placement.Height = Height();
  s.Placement.Left = Left();
  s.Placement.Width = Width();
  s.ProjectKind = pub.ProjectState.ProjectKind;
  s.ProjectSubKind = pub.ProjectState.ProjectSubKind;
  s.ProjectPath = pub.ProjectState.ProjectPath;
  s.AdjustDialogTab = pub.ProjectState.AdjustDialogTab;
  s.EnvironmentSpareValue = pub.EnvironmentSpareValue;
  s.FixedColumns = VSFlexGrid1.FixedCols();
  s.FixedCellLineStyle = VSFlexGrid1.GridLinesFixed();
  s.NumberInOrderChecked = asxbh.Checked();
  s.InputMethodPressed = Toolbar1.Buttons()(35).Value() == ui::kTbrPressed;
  s.AutoNumberingChecked = Menuzdbdj.Checked();
  s.StartCount = StartCount;
  s.OutlineFormChecked = Menuxsjdxs.Checked();
  for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 15, 16, 19}) s.ColumnWidths[column] = VSFlexGrid1.ColWidth(column);
  s.Favourites = List3.Items();
  return s;
}

void frmzhuct::RewriteSettings() {
  RewriteSettingsFile(App().Path(), Pub().DisplaySettings, ExitSettingsState());
}

void frmzhuct::Form_Unload(int& cancel) {
  // A save that did not complete, however it failed, keeps the program running: its work is
  // still only in the worksheet. Other failures on the way out end these steps without a
  // message; the program still ends.
  try {
    if (Pub().ProjectState.ProjectModified == 1 && SaveQuestionAsked != kAskedAndAnswered && !AskToSaveChanges()) {
      cancel = 1;
      return;
    }
  } catch (const std::exception&) {
    cancel = 1;
    return;
  }
  try {
    RewriteSettings();
  } catch (const std::exception&) {
  }
  const std::vector<ui::Form*> forms = App().Forms();
  for (ui::Form* form : forms) {
    if (form == this || !App().IsLoaded(*form)) continue;
    try {
      form->Unload(ui::kUnloadCode);
    } catch (const std::exception&) {
    }
  }
}

void frmzhuct::tchu_Click() {
  try {
    if (Pub().ProjectState.ProjectModified == 1) {
      if (!AskToSaveChanges()) return;
      SaveQuestionAsked = kAskedAndAnswered;
    }
  } catch (const std::exception&) {
    return;  // the save did not complete: the program stays
  }
  try {
    RewriteSettings();
  } catch (const std::exception&) {
  }
  // The program ends at once: no window's unload event runs.
  App().End();
}

void frmzhuct::Timer1_Timer() {
  try {
    const double minutes = Pub().DisplaySettings.AutosaveMinutes;
    // 0 is off; a negative interval counts as off too.
    if (minutes <= 0) return;
    AutosaveElapsedMs += Timer1.Interval();
    if (AutosaveElapsedMs / 1000 / 60 < minutes) return;
    // A tick that arrives while a save, a command or a dialog is running (the tick then runs
    // inside that event's message loop) waits: the save comes at the first tick after it.
    if (saving_ || App().EventDepth() > 1) return;
    AutosaveElapsedMs = 0;
    // Only a change is saved; and a project whose open found characters it could not read is
    // written only when the user saves it, so that an unattended save never fixes the loss.
    const ProjectState& project = Pub().ProjectState;
    if (project.ProjectModified != 1 || project.OpenedWithDamage) return;
    Bcdhk();
  } catch (const std::exception&) {
    // The next tick starts afresh.
  }
}

}  // namespace hyd
