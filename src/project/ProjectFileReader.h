#pragma once
// Reads a project file's text into the worksheet and the shared records that the open has just
// reset. Works on text in memory; the open does the file I/O and shows the messages.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "project/ProjectData.h"
#include "project/ProjectFileMessages.h"
#include "project/StandardRows.h"
#include "shared/RowsSetUp.h"

namespace hyd {

// Asked when the file has a password; returns what the user typed ("" for cancelled).
using PasswordPrompt = std::function<std::string()>;

struct ProjectFileReadResult {
  ProjectFileReason Reason = ProjectFileReason::kRead;
  int32_t SavedCurrentRow = 0;  // the first value of the 7100 header, 0 when the file has none
  int64_t FailedLine = 0;       // 1-based line of a failure part-way
  bool ReachedEnd = false;      // the closing section was met: the file was not cut short
  RowIdentifierSurvey Identifiers;  // of the rows read, when the reading kept them all
  RowsSetUp SetUp;  // the rows it numbered that need nothing more of the set-up, if any
};

// What the reading does besides putting the file in.
struct ProjectFileReadOptions {
  // A row the reading makes whose serial number (序号) the file leaves empty takes its index as
  // its serial number, as the worksheet's set-up after an open numbers every row; rows the grid
  // held before keep what the file gives them.
  bool numberRows = false;
};

// The text of the whole file, decoded. A refused file (newer version, password cancelled or
// wrong) ends the reading with what was read so far; the caller starts a new project then.
// A failure part-way keeps what was read; the worksheet keeps the rows read.
ProjectFileReadResult ReadProjectText(std::string_view text, const ProjectData& data, const PasswordPrompt& askPassword,
                                      const ProjectFileReadOptions& options = {});

// The file's bytes (GB18030) decoded and read.
ProjectFileReadResult ReadProjectBytes(std::string_view bytes, const ProjectData& data, const PasswordPrompt& askPassword);

// True when the file's first line, with blanks trimmed, is "[1000 文件头]|".
bool HasProjectFileHeader(std::string_view text);

}  // namespace hyd
