#pragma once
// Every message the project file's reading and saving can end with, in one table. The readers
// and writers return a reason; the main window shows its text.
#include <cstdint>
#include <string>
#include <string_view>

namespace hyd {

enum class ProjectFileReason {
  kRead,               // read to its end
  kNotProjectFile,     // the first line is not the header of section 1000
  kNewerVersion,       // 新版本3, 4 or 5
  kPasswordCancelled,  // the password box came back empty
  kWrongPassword,
  kFailedPartway,      // a value beyond the tables, or the file could not be read
};

struct ProjectFileMessage {
  std::string_view text;  // empty: no message is shown
  std::string_view title;
  int icon;  // ui message-box icon
};

ProjectFileMessage MessageFor(ProjectFileReason reason);

// The message of a save that failed at `stage` (20 before the file exists, 1 to 13 the sections,
// 12 also the last sections and the trailer); `row` names the worksheet row of stage 1.
std::string SaveFailureText(int stage, int32_t row);

// What the open says about a file it could not take as it is; each names the file.
std::string UnreadableFileText(std::string_view path);    // a folder, no access, a broken link
std::string FileTooLargeText(std::string_view path);      // larger than the program can hold
std::string OutOfMemoryText(std::string_view path);       // memory ran out while reading
std::string NoProjectDataText(std::string_view path);     // the header and nothing else
std::string NotProjectFileText(std::string_view path);    // no project header: other bytes, or none
std::string ReplacedCharactersText(std::string_view path);  // bytes that are no GB18030 text
std::string RecoveryCopyFailedText(std::string_view copy);  // temp.qpj could not be written
inline constexpr std::string_view kOpenMessageTitle = "问题提示";
inline constexpr std::string_view kSaveFailureTitle = "问题提示";

}  // namespace hyd
