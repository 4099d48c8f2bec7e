#pragma once
// The workbook model of an export: built in program order, written once as an .xlsx file when
// the export ends (Save.cpp writes the package and its zip as it goes, so nothing is written
// before the end), then opened by the caller through the host.
// Every failure raises vb::Error (1004 for a call the spreadsheet would refuse, 75 when the file
// cannot be written), which the exporters report; a partly built workbook can still be saved.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/DateTime.h"
#include "platform/xlsx/Worksheet.h"

namespace xlsx {

class Workbook {
 public:
  // A new workbook holds one empty sheet, "Sheet1", which is active.
  Workbook();

  int Count() const { return static_cast<int>(sheets_.size()); }
  // By position from 1; error 9 outside.
  Worksheet& Sheet(int index);
  const Worksheet& Sheet(int index) const;
  Worksheet& ActiveSheet() { return *sheets_[active_]; }
  int ActiveIndex() const { return active_ + 1; }
  // Sheets.Add: a new sheet before the active one, which it becomes.
  Worksheet& AddSheet();
  // ws.Name = name: at most 31 characters, none of []:*?/\, not empty, no other sheet of that
  // name in any letter case; else error 1004 and the name stays.
  void Rename(Worksheet& sheet, std::string_view name);

  // Writes the .xlsx to path as a new file: it is written in a private folder made beside it and
  // moved to its name only when whole, and nothing already of that name (a file, a link) is ever
  // replaced or written through. Error 58 when the name is taken, 75 when it cannot be written.
  void Save(const std::filesystem::path& path) const;

 private:
  std::vector<std::unique_ptr<Worksheet>> sheets_;
  int active_ = 0;
  int added_ = 1;  // sheets ever created, for the next default name
};

// A free name for an export in `folder`: <title>-<yyyyMMdd-HHmmss>.xlsx, with "-2", "-3"… before
// the extension when that one is taken. Characters a file name cannot hold become "_"; the
// letter spacing of a title ("工 程 量 清 单") is left out, other runs of blanks become one; a
// title too long for one name of the folder's file system is cut to fit.
std::filesystem::path ExportPath(const std::filesystem::path& folder, std::string_view title, const vb::DateTime& now);
// The title as ExportPath names its files, without the stamp, the cut or the extension.
std::string FileTitle(std::string_view title);

// The folder for a program's exports that have no project folder: `documents` (the user's
// documents folder) when it is a folder the user owns; else a private folder of the user's,
// <temporary folder>/<program>-<user id> with mode 0700, made when missing. A folder of that
// name that is a link or belongs to someone else is refused (error 75).
std::filesystem::path UserExportFolder(std::string_view documents, std::string_view program);

// Where an export went instead of the folder it was meant for.
struct ExportDetour {
  bool taken = false;           // the workbook went into another folder
  std::filesystem::path meant;  // the folder it could not go into (empty: there is no documents folder)
  int reason = 0;               // the error of the write there (61: the disk is full)
};

// Saves `book` as a new export named after `title` (ExportPath) in `folder`, or in the user's
// folder when `folder` is empty or cannot be written; returns the file's path. Another export
// that takes the same name at the same moment only moves this one to the next free name. When
// the workbook could not go where it was meant to (`folder`, else the documents folder) and went
// into another folder, `detour` (when given) says which folder it was meant for and why not.
std::filesystem::path SaveExport(const Workbook& book, const std::filesystem::path& folder, std::string_view documents,
                                 std::string_view program, std::string_view title, const vb::DateTime& now,
                                 ExportDetour* detour = nullptr);

}  // namespace xlsx
