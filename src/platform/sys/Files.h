#pragma once
// The file-system calls the windows make besides reading and writing text files (those are in
// platform/text). Paths are taken as the program writes them ("\" is mapped, see Paths.h).
// Failures raise vb::Error with the legacy numbers: 53 file not found, 75 path/file access,
// 76 path not found.
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFile.h"

namespace sys {

bool FileExists(std::string_view path);    // a regular file (or a link to one)
bool FolderExists(std::string_view path);  // a folder (or a link to one)
bool NameExists(std::string_view path);    // anything of that name, a dangling link included

// Creates one folder; its parent must exist (76). An existing file or folder of that name is 75.
void CreateFolder(std::string_view path);

// Copies a file over the target, atomically (a half-copied target never stays behind), readable
// as `access` says. A missing source is 53, a missing target folder 76.
void CopyFile(std::string_view from, std::string_view to, text::FileAccess access = text::FileAccess::kAsBefore);

// The names (not paths) of the visible files in a folder that match any of the patterns,
// separated by ";" ("*.qpj;*.qpj", "*.txt"), in name order. Hidden files (a leading ".") and
// folders are left out. A missing folder is 76.
//
// Name order is the order of the names' GBK codes with ASCII letters taken case-insensitively:
// the order a Chinese system's file list shows (GB2312 characters are coded in pinyin order).
std::vector<std::string> ListFolder(std::string_view folder, std::string_view patterns);

// Wildcard match of one file name against one pattern: "*" any run, "?" one character;
// ASCII letters case-insensitively. "*.*" matches every name.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace sys
