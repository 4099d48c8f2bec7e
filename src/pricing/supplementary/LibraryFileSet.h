#pragma once
// The supplementary library's files as one set: what a command reads, changes and writes back
// together. Changes are kept in memory until Commit, which writes every changed file to a
// temporary first and renames them only when all are written, so a failure half-way leaves
// every file of the library as it was.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quota/DataFolder.h"
#include "quota/QuotaLibraries.h"

namespace hyd::supplementary {

// The files of sjwjb\bchde, as the quota libraries and the resource tables name them.
inline constexpr const QuotaLibrary& kSupplementaryLibrary = kQuotaLibraries[3];
static_assert(kSupplementaryLibrary.tag == "补充");
inline constexpr std::string_view kResourcesFile = kSupplementaryResourceFile;
inline constexpr std::string_view kMachinesFile = kSupplementaryMachineTableFile;
inline constexpr std::string_view kNamesFile = kSupplementaryLibrary.namesFile;
inline constexpr std::string_view kDataFile = kSupplementaryLibrary.dataFile;
inline constexpr std::string_view kNotesFile = kSupplementaryLibrary.notesFile;

class LibraryFileSet {
 public:
  explicit LibraryFileSet(const DataFolder& folder) : folder_(folder) {}

  bool Exists(std::string_view relative) const;
  // The file's lines as this set now holds them. A missing file raises vb::Error 53 when it
  // must exist and reads as no lines otherwise.
  std::vector<std::string> Lines(std::string_view relative, bool mustExist);
  // The line added after the file's bytes, which stay exactly as they were; a missing file is
  // created.
  void Append(std::string_view relative, std::string_view line);
  // The file rewritten with these lines, each ended by CR LF.
  void Rewrite(std::string_view relative, const std::vector<std::string>& lines);
  // Writes every changed file, all or none.
  void Commit();

 private:
  std::string& Bytes(std::string_view relative, bool mustExist);

  const DataFolder& folder_;
  std::map<std::string, std::string, std::less<>> bytes_;  // UTF-8 text by relative path
  std::map<std::string, bool, std::less<>> changed_;
};

// A name, unit or note as a field of a library line: blanks around it removed and the characters
// that cut fields or lines (",", "，", "┊", CR, LF) turned into blanks, so that it stays one field.
std::string FieldText(std::string_view text);

// A number as the library writes it: its leading number in the short form (.5, 12, -3).
std::string NumberField(std::string_view text);

// Lines kept when a file is rewritten without some of them: empty lines before the first kept
// line vanish; a file left without lines keeps one empty line.
std::vector<std::string> WithoutLeadingEmpty(std::vector<std::string> lines);

}  // namespace hyd::supplementary
