#include "quota/DataFolder.h"

#include "platform/sys/Paths.h"
#include "quota/QuotaLibraries.h"
#include "platform/text/PathText.h"

namespace hyd {

DataFolder::DataFolder(std::string programFolder, LibraryFileCache& cache)
    : programFolder_(std::move(programFolder)), cache_(cache) {}

const DataFolder::Paths& DataFolder::PathsOf(std::string_view relative) const {
  auto it = paths_.find(relative);
  if (it == paths_.end()) {
    Paths paths;
    paths.native = sys::NativePath(sys::JoinPath(programFolder_, relative));
    paths.text = text::Utf8Of(paths.native);
    it = paths_.emplace(std::string(relative), std::move(paths)).first;
  }
  return it->second;
}

std::string DataFolder::PathText(std::string_view relative) const { return PathsOf(relative).text; }

std::filesystem::path DataFolder::PathOf(std::string_view relative) const { return PathsOf(relative).native; }

namespace {

// The files shipped with records that the program needs: an empty one has lost them.
bool MustHoldRecords(std::string_view relative) {
  for (const QuotaLibrary& library : kQuotaLibraries) {
    if (library.tag == "补充" || library.tag == "企业") continue;
    if (relative == library.namesFile || relative == library.dataFile) return true;
  }
  for (long variant = 0; variant <= 3; ++variant)
    if (ResourceListFile(variant) == relative) return true;
  return relative == kMachineTableFile || relative == kMixTableFile;
}

}  // namespace

std::string DamagedFileText(std::string_view relative, std::string_view pathText, FileDamage damage) {
  const std::string file = "文件：" + std::string(pathText);
  if (damage == FileDamage::kCutInALine)
    return file + "  不完整（在最后一行中断），其最后的数据已缺失；用到它的行计算时将列在计算信息中。请恢复或重新安装该文件。";
  if (damage == FileDamage::kEmpty && MustHoldRecords(relative))
    return file + "  是空的，其中的数据已缺失；用到它的行计算时将列在计算信息中。请恢复或重新安装该文件。";
  return {};
}

std::shared_ptr<const LineTable> DataFolder::Read(std::string_view relative) const {
  const Paths& paths = PathsOf(relative);
  std::shared_ptr<const LineTable> table = cache_.Read(paths.native);
  if (table && OnDamagedFile && !toldDamaged_.contains(relative)) {
    const std::string message = DamagedFileText(relative, paths.text, cache_.DamageOf(paths.native));
    if (!message.empty()) {
      toldDamaged_.emplace(relative);
      OnDamagedFile(message);
    }
  }
  return table;
}

}  // namespace hyd
