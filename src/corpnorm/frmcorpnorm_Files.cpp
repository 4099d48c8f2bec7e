// Save and Open of the tab shown.
#include <array>
#include <filesystem>

#include "corpnorm/CorpNorm.h"
#include "corpnorm/LibraryFiles.h"
#include "corpnorm/LibraryPaths.h"
#include "corpnorm/frmcorpnorm.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "shared/OutsideFiles.h"
#include "platform/text/PathText.h"

namespace corp {
namespace {

constexpr const char* kSaveFailed = "在保存文件时出错，请再试试。";
constexpr const char* kOpenFailed = "在打开文件时出错，请再试试。";
// A tab whose files were never opened would be saved as an empty library over the full one.
constexpr const char* kNotOpened = "请先打开本页的数据后，再进行保存。";
// Open fills the grid from the files afresh, so what was typed since the last save goes.
constexpr const char* kReopenQuestion = "本页有修改的数据还没有保存，重新打开将放弃这些修改，确定吗?";
constexpr std::array<const char*, 3> kTabNames{"工料机", "定额数据", "定额组合"};

// A save's failure says why, with what was not saved: the file on a full disk, else the
// library's folder (memory, a folder gone or that may not be written each said).
std::string SaveFailed(const std::exception& e, const std::filesystem::path& file, bool set) {
  if (!set && hyd::IsDiskFull(e)) return hyd::DiskFullText(text::Utf8Of(file));
  return hyd::FailedFolderSaveText(e, text::Utf8Of(file.parent_path()), kSaveFailed);
}

}  // namespace

frmcorpnorm::Stamps frmcorpnorm::StampsOf(std::initializer_list<std::string_view> files) const {
  Stamps stamps;
  for (std::string_view file : files) stamps[file] = sys::StampOf(LibraryPath(App().Path(), file));
  return stamps;
}

void frmcorpnorm::Keep(const Stamps& stamps) {
  for (const auto& [file, stamp] : stamps) stamps_[file] = stamp;
}

void frmcorpnorm::KeepAfterSave(std::initializer_list<std::string_view> files) {
  // The files are written: a stamp that cannot be taken now only makes the next save ask.
  try {
    Keep(StampsOf(files));
  } catch (const std::exception&) {
    for (std::string_view file : files) stamps_[file] = sys::FileStamp{true};
  }
}

bool frmcorpnorm::MayWriteOver(std::initializer_list<std::string_view> files) {
  for (std::string_view file : files) {
    const auto it = stamps_.find(file);
    if (it != stamps_.end() && sys::ChangedSince(LibraryPath(App().Path(), file), it->second))
      return Ask(std::string(hyd::kChangedByAnotherProgramQuestion));
  }
  return true;
}

std::vector<std::string> frmcorpnorm::WithUnshown(std::string_view file, std::vector<std::string> lines) const {
  if (const auto it = unshown_.find(file); it != unshown_.end()) lines.insert(lines.end(), it->second.begin(), it->second.end());
  return lines;
}

void frmcorpnorm::Subbcwj() {
  const int shown = SSTab1.Tab();
  SaveTab(shown);
  // Save writes the tab shown; changes typed on another tab are not left behind without a word.
  for (int tab = kResourceTab; tab <= kCombinationTab; ++tab) {
    if (tab == shown || !modified_[tab]) continue;
    if (Ask(std::string("「") + kTabNames[tab] + "」页有修改的数据还没有保存，现在也保存吗?")) SaveTab(tab);
  }
}

void frmcorpnorm::SaveTab(int tab) {
  switch (tab) {
    case kResourceTab: SaveResources(); break;
    case kQuotaTab: SaveQuotas(); break;
    case kCombinationTab: SaveCombinations(); break;
    default: break;
  }
}

void frmcorpnorm::subdkwj() {
  const int tab = SSTab1.Tab();
  if (tab < kResourceTab || tab > kCombinationTab) return;
  if (modified_[tab] && !Ask(kReopenQuestion)) return;
  std::vector<std::string> skipped;
  switch (tab) {
    case kResourceTab: OpenResources(skipped); break;
    case kQuotaTab: OpenQuotas(skipped, false); break;
    case kCombinationTab: OpenCombinations(skipped, false); break;
    default: break;
  }
  TellSkipped(skipped);
}

void frmcorpnorm::OpenAllTabs(std::vector<std::string>& skipped) {
  ListResources(ResourceList::All);
  OpenQuotas(skipped, true);
  OpenCombinations(skipped, true);
}

void frmcorpnorm::OpenResources(std::vector<std::string>& skipped) {
  // The store is read from the files again, so that edits given up and files rewritten meanwhile
  // show as they are on disk.
  ResourceStore fresh;
  const Stamps stamps = StampsOf({kResourceFile});
  const StartUpReport report = LoadResourceStore(fresh, App().Path());
  if (!report.ok) {
    Tell(kOpenFailed);
    return;
  }
  program_.Store = std::move(fresh);
  Keep(stamps);
  unshown_[kResourceFile] = report.leftOutResourceLines;
  skipped.insert(skipped.end(), report.skipped.begin(), report.skipped.end());
  ListResources(ResourceList::All);
  modified_[kResourceTab] = false;
}

void frmcorpnorm::SaveResources() {
  if (!Ask("现在将覆盖企业定额的工料机数据，确定吗?")) return;
  // The store is changed only once the file is in place.
  ResourceStore updated;
  try {
    if (!MayWriteOver({kResourceFile})) return;
    updated = program_.Store;
    auto lines = ResourceLines(VSFlexGrid1, updated);
    WriteLibraryFiles(App().Path(), {{kResourceFile, WithUnshown(kResourceFile, std::move(lines))}});
  } catch (const std::exception& e) {
    Tell(SaveFailed(e, LibraryPath(App().Path(), kResourceFile), false));
    return;
  }
  program_.Store = std::move(updated);
  KeepAfterSave({kResourceFile});
  modified_[kResourceTab] = false;
  Tell("企业定额的工料机数据已经保存，可以立即使用。");
}

void frmcorpnorm::SaveQuotas() {
  if (!quotasOpened_) {
    Tell(kNotOpened);
    return;
  }
  if (!Ask("现在将覆盖企业定额数据，确定吗?")) return;
  if (!CheckQuotaRows(VSFlexGrid2)) {
    Tell("某些定额数量等于0，请输入后再保存。");
    return;
  }
  if (!Ask("在定额中的说明不会保存，必须输入在节中。\r\n\r\n现在将覆盖企业定额的各种数据，确定吗?")) return;
  try {
    if (!MayWriteOver({kNamesFile, kNotesFile, kDataFile})) return;
    WriteLibraryFiles(App().Path(), {{kNamesFile, WithUnshown(kNamesFile, NamesLines(VSFlexGrid2))},
                                     {kNotesFile, WithUnshown(kNotesFile, NotesLines(VSFlexGrid2))},
                                     {kDataFile, WithUnshown(kDataFile, DataLines(VSFlexGrid2))}});
  } catch (const std::exception& e) {
    Tell(SaveFailed(e, LibraryPath(App().Path(), kNamesFile), true));
    return;
  }
  KeepAfterSave({kNamesFile, kNotesFile, kDataFile});
  modified_[kQuotaTab] = false;
  Tell("企业定额的各种数据已经保存，可以立即使用。");
}

void frmcorpnorm::SaveCombinations() {
  if (!combinationsOpened_) {
    Tell(kNotOpened);
    return;
  }
  if (!Ask("现在将覆盖企业定额的组合数据，确定吗?")) return;
  try {
    if (!MayWriteOver({kCombinationFile})) return;
    WriteLibraryFiles(App().Path(), {{kCombinationFile, WithUnshown(kCombinationFile, CombinationLines(VSFlexGrid3))}});
  } catch (const std::exception& e) {
    Tell(SaveFailed(e, LibraryPath(App().Path(), kCombinationFile), false));
    return;
  }
  KeepAfterSave({kCombinationFile});
  modified_[kCombinationTab] = false;
  Tell("企业定额的组合数据已经保存，可以立即使用。");
}

void frmcorpnorm::OpenQuotas(std::vector<std::string>& skipped, bool atStartUp) {
  const std::string folder = App().Path();
  // At start-up a library not written yet is an empty one; an Open the user asks for reports it.
  if (atStartUp && !std::filesystem::exists(LibraryPath(folder, kNamesFile))) {
    quotasOpened_ = true;
    Keep(StampsOf({kNamesFile, kNotesFile, kDataFile}));
    return;
  }
  bool namesRead = false;
  const Stamps stamps = StampsOf({kNamesFile, kNotesFile, kDataFile});
  std::vector<std::string> unshownNames, unshownNotes, unshownData;
  try {
    std::vector<std::string> names = ReadLibraryLines(folder, kNamesFile, skipped, &unshownNames);
    ClearGrid(VSFlexGrid2);
    FillNames(VSFlexGrid2, names);
    namesRead = true;
    FillData(VSFlexGrid2, ReadLibraryLines(folder, kDataFile, skipped, &unshownData), &unshownData);
    FillNotes(VSFlexGrid2, ReadLibraryLines(folder, kNotesFile, skipped, &unshownNotes), &unshownNotes);
  } catch (const vb::Error&) {
    Tell(kOpenFailed);
    // A data or notes file that is there but could not be read must not be saved over with
    // what the grid lacks; one that does not exist loses nothing.
    if (!namesRead || (std::filesystem::exists(LibraryPath(folder, kDataFile)) &&
                          std::filesystem::exists(LibraryPath(folder, kNotesFile))))
      return;
  }
  quotasOpened_ = true;
  modified_[kQuotaTab] = false;
  Keep(stamps);
  unshown_[kNamesFile] = std::move(unshownNames);
  unshown_[kNotesFile] = std::move(unshownNotes);
  unshown_[kDataFile] = std::move(unshownData);
}

void frmcorpnorm::OpenCombinations(std::vector<std::string>& skipped, bool atStartUp) {
  const std::string folder = App().Path();
  if (atStartUp && !std::filesystem::exists(LibraryPath(folder, kCombinationFile))) {
    combinationsOpened_ = true;
    Keep(StampsOf({kCombinationFile}));
    return;
  }
  try {
    const Stamps stamps = StampsOf({kCombinationFile});
    std::vector<std::string> unshown;
    std::vector<std::string> lines = ReadLibraryLines(folder, kCombinationFile, skipped, &unshown);
    ClearGrid(VSFlexGrid3);
    FillCombinations(VSFlexGrid3, lines);
    combinationsOpened_ = true;
    Keep(stamps);
    unshown_[kCombinationFile] = std::move(unshown);
    modified_[kCombinationTab] = false;
    // The names only label the rows; a damaged names line was reported by the quota tab's read.
    std::vector<std::string> ignored;
    FillCombinationNames(VSFlexGrid3, ReadLibraryLines(folder, kNamesFile, ignored));
  } catch (const vb::Error&) {
    Tell(kOpenFailed);
  }
}

}  // namespace corp
