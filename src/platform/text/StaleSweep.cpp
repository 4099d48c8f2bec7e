// The sweep of what killed writers left: their temporary files, and their private folders
// holding at most the workbook they were writing. Only names of this program's own making, made
// on this computer, older than this process and held by no writer are taken; a folder is never
// entered further than to remove the writer's own file, and a link is never followed or removed.
#include <string>

#include "platform/text/FileCalls.h"
#include "platform/text/FileError.h"
#include "platform/text/PathText.h"
#include "platform/text/PrivateFolder.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/text/TempNames.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace text {

namespace {

// A private folder's only content while its writer works.
constexpr const char* kFolderContent = "book.xlsx";

// The folder holds nothing, or the writer's own file and nothing else.
bool HoldsOnlyTheWritersFile(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() != kFolderContent) return false;
    const detail::EntryInfo inner = detail::Inspect(it->path());
    if (!inner.regular || inner.link) return false;
  }
  return !ec;
}

void RemoveIfStale(const fs::path& entry) {
  const detail::EntryInfo info = detail::Inspect(entry);
  if (!info.exists || info.link || !info.mine || (!info.regular && !info.folder)) return;
  if (info.written >= detail::ProcessStart()) return;
  // A writer holds its file or folder while it works; a killed one holds nothing.
  detail::HeldHandle held = detail::TryHold(entry, info.folder);
  if (!held.IsOpen()) return;
  if (!info.folder) {
    detail::RemoveFile(entry);
    return;
  }
  if (!HoldsOnlyTheWritersFile(entry)) return;
  detail::RemoveFile(entry / kFolderContent);
  detail::RemoveEmptyFolder(entry);
}

void RemoveStale(const fs::path& folder, const std::string& stem) {
  // The temporaries of a set whose writer died while renaming are no leftovers: they are the set.
  detail::CompleteSet(folder);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = NameOf(it->path());
    if (detail::IsTempName(name, stem, true)) RemoveIfStale(it->path());
  }
}

}  // namespace

void RemoveStaleTemporaries(const fs::path& target) {
  fs::path file;
  try {
    file = detail::FollowUsersLinks(SystemPath(target));
  } catch (const vb::Error&) {
    return;
  }
  RemoveStale(detail::FolderOf(file), detail::TempStem(file));
}

void RemoveStaleTemporariesIn(const fs::path& folder) { RemoveStale(SystemPath(folder), {}); }

}  // namespace text
