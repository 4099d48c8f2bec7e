#include "project/ProjectCommands.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <new>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ProgramTexts.h"
#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/sys/UserFolders.h"
#include "platform/text/PathText.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/DateTime.h"
#include "platform/vb/Error.h"
#include "project/ProjectDefaults.h"
#include "project/ProjectFileClaim.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"
#include "project/RecentFiles.h"
#include "project/StandardRows.h"
#include "shared/OutsideFiles.h"

namespace hyd {

namespace {

constexpr std::string_view kFilter = "Quarvelvoze(*.qpj)|*.qpj|all files(*.*)|*.*";
constexpr std::string_view kNewFileCaption = "    [新文件]";
constexpr std::string_view kLineBreakInNameText = "文件名中不能有回车或换行符，请重新输入。";

ProjectRecords& Records(frmzhuct& main) { return main.Pub().ProjectRecords; }
ProjectState& State(frmzhuct& main) { return main.Pub().ProjectState; }
ui::Host& HostOf(frmzhuct& main) { return main.Program().GetHost(); }
ProjectFileClaim& ClaimOf(frmzhuct& main) { return main.Program().Module<ProjectFileClaim>(); }

void SetStatus(frmzhuct& main, std::string text) { main.StatusBar1.Panels()(1).SetText(std::move(text)); }

void FileCaption(frmzhuct& main) {
  const std::string& path = State(main).ProjectPath;
  // The path as the system writes it: the program joins its folders with "\".
  main.SetCaption(std::string(kProductName) +
                  (path.empty() ? std::string(kNewFileCaption) : "    " + text::Utf8Of(sys::NativePath(path))));
}

ui::FileDialog ProjectDialog(frmzhuct& main, std::string fileName) {
  ui::FileDialog dialog;
  dialog.filter = std::string(kFilter);
  dialog.initDir = sys::JoinPath(main.App().Path(), "项目文件夹");
  dialog.fileName = std::move(fileName);
  return dialog;
}

std::string ProposedName(frmzhuct& main) {
  const std::string name = text::Trim(Records(main).ProjectProperties.ProjectName);
  if (!name.empty()) return name + ".qpj";
  return State(main).ProjectKind == 1 ? "新预算1.qpj" : "新清单1.qpj";
}

bool HasProjectExtension(const std::string& path) {
  if (text::Len(path) <= 4) return false;
  const long dot = text::InStrRev(path, ".");
  return dot > 0 && text::LCase(text::Mid(path, dot + 1, 3)) == "qpj";
}

// Remembers the outline form, shows the rows as a table while the project changes, and puts the
// outline form back afterwards through the switch's own click.
struct OutlineForm {
  explicit OutlineForm(frmzhuct& main) : main_(main), was_(main.Menuxsjdxs.Checked()) {}
  void Restore() {
    if (was_) main_.Menuxsjdxs_Click();
  }
  frmzhuct& main_;
  bool was_;
};

void EmptyWorksheet(frmzhuct& main) {
  grid::Grid& g = main.VSFlexGrid1;
  g.SetRows(35);
  for (int r = 1; r < 35; ++r) g.SetRowHeight(r, main.Pub().DisplaySettings.RowHeight);
  g.Clear();
}

// `picked` with ".qpj" when its name has no extension at all.
std::string WithProjectExtension(const std::string& picked) {
  // The folder ends at the last "/" (a "\" is then part of a name), else at the last "\".
  const std::size_t slash = picked.rfind('/');
  const std::size_t name = slash != std::string::npos ? slash + 1 : picked.rfind('\\') + 1;
  const std::size_t dot = picked.rfind('.');
  // A leading dot makes a hidden name, not an extension.
  const bool hasExtension = dot != std::string::npos && dot > name;
  return hasExtension ? picked : picked + ".qpj";
}

// Steps 3 to 7 of the save: the dialog, the overwrite question and the write. Save As names a
// failure from the write on that the writer did not report itself; the save ends silently.
enum class WriteFailure { kSilent, kSaveAsMessage };

SaveOutcome SaveThroughDialog(frmzhuct& main, std::string proposed, WriteFailure onFailure = WriteFailure::kSilent) {
  ProjectRecords& records = Records(main);
  ui::FileDialog dialog = ProjectDialog(main, std::move(proposed));
  const std::string picked = HostOf(main).SaveFile(dialog);
  if (picked.empty()) return SaveOutcome::kCancelled;
  // A line break in a name cuts it in two in every list that names the file.
  if (picked.find_first_of("\r\n") != std::string::npos) {
    HostOf(main).MsgBox(kLineBreakInNameText, ui::kOkOnly, ui::kInformation, "信息提示");
    return SaveOutcome::kCancelled;
  }
  records.SaveAddsTreeNode = 1;
  // A name typed without any extension is a project's; one with another extension is kept as
  // typed (保存 then asks for a name again, as for any file that is not a project's).
  const std::optional<std::string> chosen = WithProjectExtension(picked);
  // Any file of that name is asked about, not only a project: 另存为 over a picture or a report
  // replaces it only when the user agrees.
  std::error_code ec;
  if (std::filesystem::exists(sys::NativePath(*chosen), ec)) {
    if (HostOf(main).MsgBox("该文件已经存在，覆盖它？", ui::kYesNo, ui::kInformation, "问题提示") != ui::kAnswerYes)
      return SaveOutcome::kCancelled;
    records.SaveAddsTreeNode = 0;
  }
  // The project takes the new name only with a completed save.
  const std::string previous = State(main).ProjectPath;
  State(main).ProjectPath = *chosen;
  records.SaveTargetPath = *chosen;
  SaveOutcome outcome = SaveOutcome::kFailed;
  try {
    SetStatus(main, "保存");
    outcome = Subbcwjsj(main);
    SetStatus(main, "状态");
  } catch (const std::exception& e) {
    State(main).ProjectPath = previous;
    SetStatus(main, "状态");
    if (onFailure == WriteFailure::kSilent) throw;
    HostOf(main).MsgBox(FailedSaveText(e, sys::DisplayPath(*chosen), "在另存为文件时出错，请再试试。"), ui::kOkOnly,
                        ui::kInformation, "信息提示");
    return SaveOutcome::kFailed;
  }
  if (outcome != SaveOutcome::kSaved) State(main).ProjectPath = previous;
  return outcome;
}

// The input box in its password mode, owned by the main window.
std::string AskPassword(frmzhuct& main) {
  ProjectProperties& properties = Records(main).ProjectProperties;
  properties.InputBoxMode = 1;
  properties.InputBoxText.clear();
  if (main.Program().Services.frmsrkl) main.Program().Services.frmsrkl(main);
  return properties.InputBoxText;
}

}  // namespace

ProjectData ProjectDataOf(frmzhuct& main) {
  ModPubVar& pub = main.Pub();
  return {main.VSFlexGrid1, pub.ProjectState, pub.DisplaySettings, pub.ResourceTables, pub.ProjectRecords};
}

std::string SaveProjectWorkbook(frmzhuct& main, const xlsx::Workbook& book, std::string_view title) {
  const std::string& project = State(main).ProjectPath;
  const std::filesystem::path folder = project.empty() ? std::filesystem::path() : sys::NativePath(project).parent_path();
  ui::Host& host = HostOf(main);
  const std::string documents = sys::DocumentsFolder();
  xlsx::ExportDetour detour;
  std::string path;
  try {
    path = text::Utf8Of(xlsx::SaveExport(book, folder, documents, "hydbudget", title, host.Now(), &detour));
  } catch (const vb::Error& e) {
    if (e.Number() != vb::kDiskFull && e.Number() != vb::kPathFileAccess && e.Number() != vb::kPathNotFound) throw;
    host.MsgBox(ExportFailureText(text::Utf8Of(folder.empty() ? text::PathOf(documents) : folder), e.Number()),
                ui::kOkOnly, ui::kInformation, "信息提示");
    return {};
  }
  if (detour.taken)
    host.MsgBox(ExportDetourText(text::Utf8Of(detour.meant), detour.reason, path), ui::kOkOnly, ui::kInformation, "信息提示");
  return path;
}

bool AskToSaveChanges(frmzhuct& main) {
  if (State(main).ProjectModified != 1) return true;
  const int answer = HostOf(main).MsgBox("本项目已改变，是否保存文件？", ui::kYesNoCancel, ui::kExclamation, "信息提示");
  if (answer == ui::kAnswerNo) return true;
  if (answer != ui::kAnswerYes) return false;
  return main.Bcdhk() == SaveOutcome::kSaved;
}

void Cxcsh(frmzhuct& main) {
  try {
    main.VSFlexGrid1.SetVisible(true);
    main.TreeView4.SetVisible(false);
    const std::string missing = ResetProjectDefaults(ProjectDataOf(main), main.App().Path());
    if (!missing.empty()) HostOf(main).MsgBox(missing, ui::kOkOnly, ui::kExclamation, "问题提示");
    main.VSFlexGrid1.SetWordWrap(false);
    SetStatus(main, "状态");
  } catch (const vb::Error&) {
    HostOf(main).MsgBox("程序在初始化时出错，请重新安装本程序。", ui::kOkOnly, ui::kExclamation, "问题提示");
  }
}

void Qdxjwj(frmzhuct& main) {
  Cxcsh(main);
  try {
    BuildNewProjectRows(ProjectDataOf(main));
    FileCaption(main);
    grid::Grid& g = main.VSFlexGrid1;
    g.SetRow(State(main).ProjectKind == 3 ? 1 : 2);
    g.SetCol(1);
    g.SetTopRow(1);
    g.SetLeftCol(1);
  } catch (const vb::Error&) {
    HostOf(main).MsgBox("在新建文件时出错", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

namespace {

// Files above this size are refused before they are read: the worksheet and the records of one
// take several times its size in memory, and a program that runs out part-way holds nothing sound.
constexpr std::uintmax_t kLargestProjectFile = kLargestReadFile;

void Tell(frmzhuct& main, const std::string& message) {
  HostOf(main).MsgBox(message, ui::kOkOnly, ui::kInformation, kOpenMessageTitle);
}

// A file the open cannot take: said so, and a new empty project of the same kind, unnamed.
void RefuseFile(frmzhuct& main, const std::string& message) {
  Tell(main, message);
  Qdxjwj(main);
}

// Step 5 of the open for a file that exists: reads it when its first line is the header.
// True when the project now holds the whole file under its name.
bool ReadOpenedFile(frmzhuct& main, const ProjectData& data, RowIdentifierSurvey& identifiers) {
  ProjectState& state = State(main);
  ProjectRecords& records = Records(main);
  const std::string& path = records.OpenedFilePath;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(sys::NativePath(path), ec);
  if (!ec && size > kLargestProjectFile) {
    RefuseFile(main, FileTooLargeText(path));
    return false;
  }
  std::string content;
  std::size_t replaced = 0;
  {
    std::string bytes;
    try {
      // Held to the limit while read too: a file may grow after its size was taken.
      bytes = text::ReadFileBytes(sys::NativePath(path), kLargestProjectFile);
    } catch (const vb::Error& e) {
      RefuseFile(main, e.Number() == vb::kOutOfMemory ? FileTooLargeText(path) : UnreadableFileText(path));
      return false;
    }
    content = text::DecodeGb18030(bytes, replaced);
    // What a later save checks the file against; dropped again when the read does not hold.
    ClaimOf(main).Take(sys::NativePath(path), sys::StampOfRead(sys::NativePath(path), bytes));
  }
  // Random bytes, a table of another program or nothing at all: not read, and said so, so that
  // the user does not take the empty project for the file.
  if (!HasProjectFileHeader(content)) {
    RefuseFile(main, NotProjectFileText(path));
    return false;
  }
  // The grid's notices are held while the rows go in, and let go however the read ends.
  main.VSFlexGrid1.BeginUpdate();
  ProjectFileReadResult result;
  try {
    // The set-up after the open numbers every row: the rows take their numbers as they go in.
    result = ReadProjectText(content, data, [&main] { return AskPassword(main); }, {.numberRows = true});
  } catch (...) {
    main.VSFlexGrid1.EndUpdate();
    throw;
  }
  main.VSFlexGrid1.EndUpdate();
  content = std::string();
  identifiers = result.Identifiers;
  records.RowsReadSetUp = result.SetUp;
  records.SavedCurrentRow = result.SavedCurrentRow;
  ProjectFileReason reason = result.Reason;
  if (reason == ProjectFileReason::kRead && main.VSFlexGrid1.Rows() <= 1) {
    RefuseFile(main, NoProjectDataText(path));
    return false;
  }
  // A file cut short before its closing section is read to its end, as far as it goes, but it
  // is not the project that was saved.
  if (reason == ProjectFileReason::kRead && !result.ReachedEnd) reason = ProjectFileReason::kFailedPartway;
  const ProjectFileMessage message = MessageFor(reason);
  if (!message.text.empty()) HostOf(main).MsgBox(message.text, ui::kOkOnly, message.icon, message.title);
  switch (reason) {
    case ProjectFileReason::kRead: break;
    case ProjectFileReason::kFailedPartway:
      // What was read stays for the user to look at, but under no file name: nothing can be
      // saved over the file that was read only in part.
      state.ProjectPath.clear();
      break;
    default:
      Qdxjwj(main);
      return false;
  }
  // The next save writes the replacement character in their place.
  if (replaced > 0) {
    state.OpenedWithDamage = true;
    Tell(main, ReplacedCharactersText(path));
  }
  return reason == ProjectFileReason::kRead;
}

}  // namespace

void Qddkwj(frmzhuct& main) {
  ProjectState& state = State(main);
  ProjectRecords& records = Records(main);
  const ProjectData data = ProjectDataOf(main);
  const std::string folder = main.App().Path();
  bool failurePathArmed = false;
  // The file that was open is let go; a project left without a name holds no file at the end.
  ClaimOf(main).Drop();
  state.OpenedWithDamage = false;
  struct DropWhenUnnamed {
    frmzhuct& main;
    ~DropWhenUnnamed() {
      if (State(main).ProjectPath.empty()) ClaimOf(main).Drop();
    }
  } dropWhenUnnamed{main};
  // Whatever the worksheet holds after a failure is not the file: it must not be saved under its
  // name, whatever the failure was.
  auto leaveUnnamed = [&] {
    state.ProjectPath.clear();
    FileCaption(main);
  };
  records.RowsReadSetUp = {};
  try {
    Cxcsh(main);
    data.Resources.RestoreLibraryValues();
    records.ProjectProperties.InsuranceSettingsSet = 1;
    records.FeeRateSet.NewFeeRate = records.FeeRateSet.ProfitRate = records.FeeRateSet.TaxRate = 0;
    data.Resources.ShipCrewLabourPrice = data.Resources.DiverLabourPrice = 0;
    if (state.ProjectPath.empty()) {
      failurePathArmed = true;
      ui::FileDialog dialog = ProjectDialog(main, "");
      const std::string chosen = HostOf(main).OpenFile(dialog);
      if (chosen.empty()) vb::Raise(32755);  // cancelled
      state.ProjectPath = chosen;
    }
    records.OpenedFilePath = state.ProjectPath;
    const bool exists = sys::FileExists(records.OpenedFilePath);
    bool readWhole = false;
    RowIdentifierSurvey identifiers;  // what the reading saw, while the worksheet stays as it left it
    if (exists) {
      // Another program working on the file is said before it is read; the user opens it all
      // the same, and the saves of both ask before either replaces the other's.
      if (const std::optional<sys::LockHolder> holder = ClaimOf(main).lock.Claim(sys::NativePath(records.OpenedFilePath)))
        Tell(main, HeldByAnotherProgramText(sys::DisplayPath(records.OpenedFilePath), *holder));
      readWhole = ReadOpenedFile(main, data, identifiers);
    } else if (sys::NameExists(records.OpenedFilePath)) {
      // A folder, or a link to nothing: there is no file to read, and none to save over.
      RefuseFile(main, UnreadableFileText(records.OpenedFilePath));
    }
    FileCaption(main);
    records.WorksheetSetUp = 1;
    RepairRowIdentifiers(data, identifiers);
    grid::Grid& g = main.VSFlexGrid1;
    const int32_t s = records.SavedCurrentRow;
    if (s > 0 && s <= g.Rows() - 1) {
      g.SetRow(s);
      g.SetCol(3);
      g.SetTopRow(s);
      g.SetLeftCol(1);
    } else if (s == 0) {
      g.SetRow(state.ProjectKind == 3 ? 1 : 2);
      g.SetCol(3);
      g.SetTopRow(1);
      g.SetLeftCol(1);
    }
    if (!exists) return;
    // One copy of the last file that was read whole is kept in the program folder. A copy that
    // cannot be written is no reason to lose the open.
    if (readWhole) {
      const std::string temp = sys::JoinPath(folder, "temp.qpj");
      const std::string copy = records.OpenedFilePath == temp ? sys::JoinPath(folder, "tempbak.qpj") : temp;
      try {
        // It holds the project's password code: no one else on a shared machine may read it.
        sys::CopyFile(records.OpenedFilePath, copy, text::FileAccess::kOwnerOnly);
      } catch (const vb::Error&) {
        Tell(main, RecoveryCopyFailedText(copy));
      }
    }
  } catch (const vb::Error&) {
    leaveUnnamed();
    if (!failurePathArmed) throw;
    if (records.WorksheetSetUp == 1) Qdxjwj(main);
  } catch (const std::bad_alloc&) {
    // The rows read so far are let go with the new project.
    leaveUnnamed();
    Tell(main, OutOfMemoryText(records.OpenedFilePath));
    Qdxjwj(main);
  } catch (const std::exception& e) {
    leaveUnnamed();
    if (!failurePathArmed) throw vb::Error(vb::kPathFileAccess, e.what());
    if (records.WorksheetSetUp == 1) Qdxjwj(main);
  }
}

void Xjzjxm(frmzhuct& main) {
  if (!AskToSaveChanges(main)) return;
  ProjectState& state = State(main);
  ClaimOf(main).Drop();
  state.OpenedWithDamage = false;
  try {
    state.ProjectLoaded = 1;
    state.ProjectPath.clear();
    main.SetCaption(std::string(kProductName));
    OutlineForm outline(main);
    grid::Grid& g = main.VSFlexGrid1;
    if (state.NewProjectType == 88) {
      state.ProjectKind = 3;
      g.SetRows(35);
      Qdxjwj(main);
      state.ProjectSubKind = 88;
      BuildFreeTableRows(ProjectDataOf(main));
      main.Qdsbgsz();
    } else {
      state.ProjectKind = state.NewProjectType;
      g.SetRows(35);
      g.Clear();
      Qdxjwj(main);
      main.Qdsbgsz();
    }
    outline.Restore();
  } catch (const vb::Error&) {
  }
}

void Subdkwj(frmzhuct& main) {
  if (!AskToSaveChanges(main)) return;
  ProjectState& state = State(main);
  // The file is chosen before anything of the open project is touched.
  ui::FileDialog dialog = ProjectDialog(main, "");
  const std::string picked = HostOf(main).OpenFile(dialog);
  if (picked.empty()) return;
  const std::optional<std::string> chosen = picked;
  try {
    state.ProjectLoaded = 1;
    state.ProjectCalculated = 0;
    state.ProjectPath = *chosen;
    main.SetCaption(std::string(kProductName));
    OutlineForm outline(main);
    EmptyWorksheet(main);
    Qddkwj(main);
    main.Qdsbgsz();
    outline.Restore();
    Xrwjlb(main);
  } catch (const vb::Error&) {
  }
}

SaveOutcome Bcdhk(frmzhuct& main) {
  ProjectRecords& records = Records(main);
  records.SaveAddsTreeNode = 0;
  const std::string path = State(main).ProjectPath;
  try {
    if (!HasProjectExtension(path)) return SaveThroughDialog(main, ProposedName(main));
    records.SaveTargetPath = path;
    SetStatus(main, "保存");
    const SaveOutcome outcome = Subbcwjsj(main);
    SetStatus(main, "状态");
    return outcome;
  } catch (const std::exception& e) {
    // The writer says its own failures; one that came past it is said here, never lost.
    SetStatus(main, "状态");
    HostOf(main).MsgBox(FailedSaveText(e, sys::DisplayPath(path), SaveFailureText(0, 0)), ui::kOkOnly, ui::kInformation,
                        kSaveFailureTitle);
    return SaveOutcome::kFailed;
  }
}

SaveOutcome SaveAs(frmzhuct& main) {
  const std::string path = text::Trim(State(main).ProjectPath);
  try {
    return SaveThroughDialog(main, path.empty() ? ProposedName(main) : path, WriteFailure::kSaveAsMessage);
  } catch (const std::exception& e) {
    HostOf(main).MsgBox(FailedSaveText(e, sys::DisplayPath(path), "在另存为文件时出错，请再试试。"), ui::kOkOnly,
                        ui::kInformation, "信息提示");
    return SaveOutcome::kFailed;
  }
}

SaveOutcome Subbcwjsj(frmzhuct& main) {
  ProjectRecords& records = Records(main);
  const ui::Application& app = main.App();
  const vb::DateTime now = HostOf(main).Now();
  const ProjectFileStamp stamp{std::to_string(app.Major()) + "." + std::to_string(app.Minor()) + "." +
                                   std::to_string(app.Revision()),
                               vb::ShortDateText(now), vb::TimeText(now)};
  const std::filesystem::path target = sys::NativePath(records.SaveTargetPath);
  const std::string shown = sys::DisplayPath(records.SaveTargetPath);
  ProjectFileClaim& claim = ClaimOf(main);
  // Every step, the checks before the write included, fails as this save: said, and nothing
  // taken as saved.
  try {
    if (claim.ChangedOutside(target) &&
        HostOf(main).MsgBox(kChangedByAnotherProgramQuestion, ui::kYesNo, ui::kExclamation, "问题提示") != ui::kAnswerYes)
      return SaveOutcome::kCancelled;
    // A file of another name is claimed before it is written; another program working on it is
    // asked about, and the lock of the project's own file is kept until the save is done.
    sys::FileLock next;
    if (target != claim.file || !claim.lock.Holds()) {
      const std::optional<sys::LockHolder> holder = next.Claim(target);
      if (holder && target != claim.file &&
          HostOf(main).MsgBox(HeldByAnotherProgramQuestion(shown, *holder), ui::kYesNo, ui::kExclamation, "问题提示") !=
              ui::kAnswerYes)
        return SaveOutcome::kCancelled;
    }
    const sys::FileStamp written = SaveProjectFile(target, ProjectDataOf(main), stamp);
    // A file saved under a new name is this program's from now on.
    if (next.Holds() || target != claim.file) claim.lock = std::move(next);
    claim.Take(target, written);
  } catch (const ProjectFileWriteError& e) {
    const std::string why = FileWriteFailureText(shown, e.FileError);
    HostOf(main).MsgBox(e.OutOfMemory ? OutOfMemorySaveText(shown) : !why.empty() ? why : SaveFailureText(e.Stage, e.Row),
                        ui::kOkOnly, ui::kInformation, kSaveFailureTitle);
    return SaveOutcome::kFailed;
  } catch (const std::exception& e) {
    HostOf(main).MsgBox(FailedSaveText(e, shown, SaveFailureText(0, 0)), ui::kOkOnly, ui::kInformation, kSaveFailureTitle);
    return SaveOutcome::kFailed;
  }
  State(main).OpenedWithDamage = false;
  FileCaption(main);
  State(main).ProjectModified = 0;
  try {
    Xrwjlb(main);
  } catch (const std::exception&) {
    HostOf(main).MsgBox(SaveFailureText(13, 0), ui::kOkOnly, ui::kInformation, kSaveFailureTitle);
  }
  if (records.SaveAddsTreeNode == 1 && main.Program().Services.Sxwjjnr) main.Program().Services.Sxwjjnr(main);
  return SaveOutcome::kSaved;
}

namespace {

// The menu's entries follow the list at once: a name just saved or opened is there to choose
// without a restart.
void ShowRecentFiles(frmzhuct& main) {
  const std::vector<std::string> listed = ListedRecentFiles(main.App().Path());
  for (int n = 1; n <= 5; ++n) {
    ui::MenuItem& item = main.wjlbm(n);
    const bool used = static_cast<std::size_t>(n) <= listed.size();
    item.SetCaption(used ? listed[static_cast<std::size_t>(n - 1)] : std::string());
    item.SetVisible(used);
  }
  main.xl27.SetVisible(!listed.empty());
}

}  // namespace

void Xrwjlb(frmzhuct& main) {
  try {
    AddRecentFile(main.App().Path(), State(main).ProjectPath);
    ShowRecentFiles(main);
  } catch (const std::exception&) {
  }
}

void wjlbm_Click(frmzhuct& main, int index) {
  if (!AskToSaveChanges(main)) return;
  ProjectState& state = State(main);
  ui::MenuItem& item = main.wjlbm(index);
  try {
    state.ProjectCalculated = 0;
    state.ProjectPath = item.Caption();
    state.ProjectModified = 0;
    main.SetCaption(std::string(kProductName));
    OutlineForm outline(main);
    EmptyWorksheet(main);
    Qddkwj(main);
    main.Qdsbgsz();
    // A name that is there but no readable file has been reported by the open already.
    if (!sys::NameExists(Records(main).OpenedFilePath)) {
      HostOf(main).MsgBox("没有找到该文件，请您确认后再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
      state.ProjectPath.clear();
      RemoveRecentFile(main.App().Path(), item.Caption());
      item.SetVisible(false);
      Qdxjwj(main);
      main.Qdsbgsz();
    }
    outline.Restore();
  } catch (const vb::Error&) {
    HostOf(main).MsgBox("没有找到该文件，请您确认后再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void InstallProjectCommands(HydBudget& program) {
  MainWindowServices& s = program.Services;
  s.Qddkwj = [](frmzhuct& main) { Qddkwj(main); };
  s.Xjzjxm = [](frmzhuct& main) { Xjzjxm(main); };
  s.Bcdhk = [](frmzhuct& main) { return Bcdhk(main); };
  s.Subdkwj = [](frmzhuct& main) { Subdkwj(main); };
  s.SaveAs = [](frmzhuct& main) { return SaveAs(main); };
  s.wjlbm_Click = [](frmzhuct& main, int index) { wjlbm_Click(main, index); };
}

}  // namespace hyd
