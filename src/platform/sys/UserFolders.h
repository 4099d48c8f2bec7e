#pragma once
// The folders of the user running the program, as the desktop names them.
#include <string>

namespace sys {

// The user's documents folder (the desktop's user-dirs entry, else "Documents" in the home
// folder; on Windows the shell's Documents folder) when it exists; empty when the user has none.
std::string DocumentsFolder();

namespace detail {
// The system's answer, without a test's override.
std::string SystemDocumentsFolder();
}  // namespace detail

namespace testing {
// Makes DocumentsFolder answer `folder` ("" for none) until it is called again; tests keep the
// programs' exports out of the real documents folder with it.
void SetDocumentsFolder(std::string folder);
}  // namespace testing

}  // namespace sys
