// Save and Open of the tab shown.
#include <array>
#include <filesystem>

#include "corpnorm/CorpNorm.h"
#include "corpnorm/LibraryFiles.h"
#include "corpnorm/LibraryPaths.h"
#include "corpnorm/frmcorpnorm.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace corp {
namespace {

constexpr const char* kSaveFailed = "在保存文件时出错，请再试试。";
constexpr const char* kOpenFailed = "在打开文件时出错，请再试试。";
// A tab whose files were never opened would be saved as an empty library over the full one.
constexpr const char* kNotOpened = "请先打开本页的数据后，再进行保存。";
// Open fills the grid from the files afresh, so what was typed since the last save goes.
constexpr const char* kReopenQuestion = "本页有修改的数据还没有保存，重新打开将放弃这些修改，确定吗?";
constexpr std::array<const char*, 3> kTabNames{"工料机", "定额数据", "定额组合"};

}  // namespace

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
  const StartUpReport report = LoadResourceStore(fresh, App().Path());
  if (!report.ok) {
    Tell(kOpenFailed);
    return;
  }
  program_.Store = std::move(fresh);
  skipped.insert(skipped.end(), report.skipped.begin(), report.skipped.end());
  ListResources(ResourceList::All);
  modified_[kResourceTab] = false;
}

void frmcorpnorm::SaveResources() {
  if (!Ask("现在将覆盖企业定额的工料机数据，确定吗?")) return;
  // The store is changed only once the file is in place.
  ResourceStore updated = program_.Store;
  try {
    auto lines = ResourceLines(VSFlexGrid1, updated);
    WriteLibraryFiles(App().Path(), {{kResourceFile, std::move(lines)}});
  } catch (const vb::Error&) {
    Tell(kSaveFailed);
    return;
  }
  program_.Store = std::move(updated);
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
    WriteLibraryFiles(App().Path(), {{kNamesFile, NamesLines(VSFlexGrid2)},
                                     {kNotesFile, NotesLines(VSFlexGrid2)},
                                     {kDataFile, DataLines(VSFlexGrid2)}});
  } catch (const vb::Error&) {
    Tell(kSaveFailed);
    return;
  }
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
    WriteLibraryFiles(App().Path(), {{kCombinationFile, CombinationLines(VSFlexGrid3)}});
  } catch (const vb::Error&) {
    Tell(kSaveFailed);
    return;
  }
  modified_[kCombinationTab] = false;
  Tell("企业定额的组合数据已经保存，可以立即使用。");
}

void frmcorpnorm::OpenQuotas(std::vector<std::string>& skipped, bool atStartUp) {
  const std::string folder = App().Path();
  // At start-up a library not written yet is an empty one; an Open the user asks for reports it.
  if (atStartUp && !std::filesystem::exists(LibraryPath(folder, kNamesFile))) {
    quotasOpened_ = true;
    return;
  }
  bool namesRead = false;
  try {
    std::vector<std::string> names = ReadLibraryLines(folder, kNamesFile, skipped);
    ClearGrid(VSFlexGrid2);
    FillNames(VSFlexGrid2, names);
    namesRead = true;
    FillData(VSFlexGrid2, ReadLibraryLines(folder, kDataFile, skipped));
    FillNotes(VSFlexGrid2, ReadLibraryLines(folder, kNotesFile, skipped));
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
}

void frmcorpnorm::OpenCombinations(std::vector<std::string>& skipped, bool atStartUp) {
  const std::string folder = App().Path();
  if (atStartUp && !std::filesystem::exists(LibraryPath(folder, kCombinationFile))) {
    combinationsOpened_ = true;
    return;
  }
  try {
    std::vector<std::string> lines = ReadLibraryLines(folder, kCombinationFile, skipped);
    ClearGrid(VSFlexGrid3);
    FillCombinations(VSFlexGrid3, lines);
    combinationsOpened_ = true;
    modified_[kCombinationTab] = false;
    // The names only label the rows; a damaged names line was reported by the quota tab's read.
    std::vector<std::string> ignored;
    FillCombinationNames(VSFlexGrid3, ReadLibraryLines(folder, kNamesFile, ignored));
  } catch (const vb::Error&) {
    Tell(kOpenFailed);
  }
}

}  // namespace corp
