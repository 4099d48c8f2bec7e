// Procedures of the main window that other parts of the program provide through
// MainWindowServices (the project, worksheet and command folders install them when the program
// is built). A shell built without them, as the main window's own tests build it, does only what
// the shell itself needs.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ProgramTexts.h"
#include "mainwindow/WorksheetShape.h"
#include "mainwindow/frmzhuct.h"
#include "platform/sys/Paths.h"
#include "shared/OutsideFiles.h"

namespace hyd {

void frmzhuct::Qddkwj() {
  if (program_.Services.Qddkwj) program_.Services.Qddkwj(*this);
}

void frmzhuct::Qdsbgsz() {
  if (program_.Services.Qdsbgsz) {
    program_.Services.Qdsbgsz(*this);
    return;
  }
  // Without the worksheet part the shell keeps the 31 columns and their captions.
  EnsureWorksheetShape(VSFlexGrid1);
}

void frmzhuct::Menuxsjdxs_Click() {
  if (program_.Services.Menuxsjdxs_Click) {
    program_.Services.Menuxsjdxs_Click(*this);
    return;
  }
  // Without the worksheet commands the switch only keeps its mark.
  Menuxsjdxs.SetChecked(!Menuxsjdxs.Checked());
}

void frmzhuct::Xjzjxm() {
  if (program_.Services.Xjzjxm) {
    program_.Services.Xjzjxm(*this);
    return;
  }
  // Without the project part the shell records the new project's kind and keeps the worksheet's
  // shape; the standard rows are the project part's.
  ProjectState& project = Pub().ProjectState;
  Pub().ProjectState.ProjectLoaded = 1;
  project.ProjectPath.clear();
  SetCaption(std::string(kProductName));
  if (project.NewProjectType == 88) {
    project.ProjectKind = 3;
    project.ProjectSubKind = 88;
  } else {
    project.ProjectKind = project.NewProjectType;
    project.ProjectSubKind = 0;
  }
  Qdsbgsz();
}

namespace {

// Marks the window as saving for the length of one save.
struct SavingGuard {
  bool& flag;
  bool before;
  explicit SavingGuard(bool& f) : flag(f), before(f) { flag = true; }
  ~SavingGuard() { flag = before; }
};

}  // namespace

// A save that ends in an exception it did not report has not saved: its callers (a close, the
// exit) then keep the program, and the work, as they do for any failed save.
SaveOutcome frmzhuct::GuardedSave(const std::function<SaveOutcome(frmzhuct&)>& save) {
  if (!save) return SaveOutcome::kFailed;
  try {
    return save(*this);
  } catch (const std::exception& e) {
    GetHost().MsgBox(FailedSaveText(e, sys::DisplayPath(Pub().ProjectState.ProjectPath), "在保存文件时出错，请再保存试试。"),
                     ui::kOkOnly, ui::kInformation, "问题提示");
    return SaveOutcome::kFailed;
  }
}

SaveOutcome frmzhuct::Bcdhk() {
  SavingGuard guard(saving_);
  // Without the project part there is no writer, and the save fails rather than claiming success.
  const SaveOutcome outcome = GuardedSave(program_.Services.Bcdhk);
  // Every completed save starts the auto-save interval afresh.
  if (outcome == SaveOutcome::kSaved) AutosaveElapsedMs = 0;
  return outcome;
}

SaveOutcome frmzhuct::SaveAs() {
  SavingGuard guard(saving_);
  const SaveOutcome outcome = GuardedSave(program_.Services.SaveAs);
  if (outcome == SaveOutcome::kSaved) AutosaveElapsedMs = 0;
  return outcome;
}

void frmzhuct::Subdkwj() {
  if (program_.Services.Subdkwj) program_.Services.Subdkwj(*this);
}

}  // namespace hyd
