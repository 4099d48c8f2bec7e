// A set of files (a library: names, data, notes) replaced together. Before the first rename the
// writer puts a journal into the folder naming every temporary and its target; it is removed
// after the last. A writer killed in between leaves the journal and the temporaries not yet
// renamed, all written whole, and the next reader of the folder finishes the renames before it
// reads: so a reader sees the old set or the new one, never a part of each.
#include <string>
#include <vector>

#include "platform/text/FileCalls.h"
#include "platform/text/FileError.h"
#include "platform/text/PathText.h"
#include "platform/text/TempNames.h"
#include "platform/text/TextFile.h"

namespace fs = std::filesystem;

namespace text {

namespace detail {

namespace {

constexpr long long kLargestJournal = 1 << 20;
// How long a reader waits for a live writer to finish its renames.
constexpr int kWaitForWriterMs = 2000;

// A name of the folder itself, nothing the system would read as a path to elsewhere.
bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && NameOf(PathOf(name)) == name;
}

bool IsSetTemp(const std::string& name, const std::string& stem) {
  return IsTempName(name, stem, false) || IsEarlierTempName(name, stem);
}

// The temporary → target pairs a journal names; empty when it is not whole or names anything but
// this folder's own temporaries, so that a foreign file is never moved or read in another's place.
std::vector<std::pair<std::string, std::string>> JournalPairs(const std::string& text,
                                                              std::vector<std::string>* kept = nullptr) {
  std::vector<std::string> names;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\0', from)) != std::string::npos; from = at + 1) {
    if (at == from) {  // the end of the pairs: the names of the files kept follow
      from = at + 1;
      break;
    }
    names.push_back(text.substr(from, at - from));
  }
  for (std::size_t at; kept && (at = text.find('\0', from)) != std::string::npos; from = at + 1)
    if (const std::string name = text.substr(from, at - from); PlainName(name) && IsSetTemp(name, {}))
      kept->push_back(name);
  std::vector<std::pair<std::string, std::string>> pairs;
  if (names.empty() || names.size() % 2 != 0) return pairs;
  for (std::size_t i = 0; i < names.size(); i += 2) {
    const std::string& temp = names[i];
    const std::string& target = names[i + 1];
    if (!PlainName(temp) || !PlainName(target) || target == kSetJournal || !IsSetTemp(temp, TempStem(target)))
      return {};
    pairs.emplace_back(temp, target);
  }
  return pairs;
}

std::string ReadJournal(HeldHandle& file) {
  const long long size = SizeOf(file);
  if (size < 0 || size >= kLargestJournal) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  return ReadExactly(file, text) ? text : std::string();
}

}  // namespace

std::string JournalText(const std::vector<std::pair<fs::path, fs::path>>& renames, const std::vector<fs::path>& kept) {
  std::string text;
  for (const auto& [temp, target] : renames) {
    for (const fs::path& name : {temp.filename(), target.filename()}) {
      text += Utf8Of(name);
      text.push_back('\0');
    }
  }
  text.push_back('\0');
  for (const fs::path& name : kept) {
    if (name.empty()) continue;
    text += NameOf(name);
    text.push_back('\0');
  }
  return text;
}

bool CompleteSet(const fs::path& folder) {
  const fs::path journal = folder / kSetJournal;
  HeldHandle file;
  const Fault fault = HoldToRead(journal, file, kWaitForWriterMs);
  if (fault == Fault::kNotFound) return false;  // nothing pending, the usual case
  // A writer that finished meanwhile has removed its journal (another may have put a new one).
  if (fault != Fault::kNone || !StillNames(file, journal)) return true;
  std::vector<std::string> kept;
  const std::vector<std::pair<std::string, std::string>> pairs = JournalPairs(ReadJournal(file), &kept);
  bool complete = !pairs.empty();
  for (const auto& [temp, target] : pairs) {
    const EntryInfo info = Inspect(folder / PathOf(temp));
    if (!info.exists) continue;  // renamed before the writer died
    if (!info.regular || ReplaceWith(folder / PathOf(temp), folder / PathOf(target)) != Fault::kNone) complete = false;
  }
  if (!complete) return true;
  SyncFolder(folder);
  RemoveFile(journal);  // still held: no new writer's journal can be taken for this one
  file.Close();
  SyncFolder(folder);
  for (const std::string& name : kept) RemoveFile(folder / PathOf(name));
  return false;
}

// The temporary that stands for `target` in a set still pending in the folder: one this reader
// could not finish (a folder it may not write), or whose writer is still renaming.
fs::path PendingTemporaryOf(const fs::path& folder, const std::string& target) {
  HeldHandle file = OpenToRead(folder / kSetJournal);
  if (!file.IsOpen()) return {};
  for (const auto& [temp, name] : JournalPairs(ReadJournal(file))) {
    if (name == target && Inspect(folder / PathOf(temp)).regular) return folder / PathOf(temp);
  }
  return {};
}

}  // namespace detail

void CompletePendingFileSet(const fs::path& folder) { detail::CompleteSet(SystemPath(folder)); }

fs::path FileToRead(const fs::path& named) {
  const fs::path path = SystemPath(named);
  const fs::path folder = detail::FolderOf(path);
  if (!detail::CompleteSet(folder)) return path;
  const fs::path temp = detail::PendingTemporaryOf(folder, NameOf(path));
  return temp.empty() ? path : temp;
}

}  // namespace text
