#pragma once
// The folders of the user running the program, as the desktop names them.
#include <string>
#include <string_view>

namespace sys {

// The user's documents folder (the desktop's user-dirs entry, else "Documents" in the home
// folder; on Windows the shell's Documents folder) when it exists; empty when the user has none.
std::string DocumentsFolder();

namespace detail {
// The system's answer, without a test's override.
std::string SystemDocumentsFolder();
// The documents folder that the bytes of a user-dirs.dirs file name (XDG_DOCUMENTS_DIR="$HOME/文档",
// with `home` put for $HOME): empty when the file names none, or names the home folder itself or
// a path that is not absolute.
std::string DocumentsEntry(std::string_view userDirs, const std::string& home);
}  // namespace detail

namespace testing {
// Makes DocumentsFolder answer `folder` ("" for none) until it is called again; tests keep the
// programs' exports out of the real documents folder with it.
void SetDocumentsFolder(std::string folder);
}  // namespace testing

}  // namespace sys
