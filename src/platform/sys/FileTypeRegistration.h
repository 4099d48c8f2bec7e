#pragma once
// Per-user registration of a document type on a freedesktop desktop: a MIME type with its file
// pattern in <data>/mime/packages and a desktop entry in <data>/applications whose open command
// passes the document's path (%f) to the program, where <data> is the user's data folder
// ($XDG_DATA_HOME, or ~/.local/share). Nothing is written outside that folder.
//
// Meant to run at every start: a file is written only when it is missing or its content differs,
// so repeated starts leave the files (and their times) alone. Failures are ignored, as a refused
// registration must never stop the program: the calls never throw and only report what happened.
#include <filesystem>
#include <string>
#include <string_view>

namespace sys {

struct FileTypeDescription {
  std::string MimeType;            // "application/x-hydbudget-project"
  std::string Comment;             // the type's description: "hydbudget document"
  std::string GlobPattern;         // "*.qpj"
  std::string MimePackageFile;     // file name under mime/packages
  std::string DesktopFile;         // file name under applications
  std::string ApplicationName;     // the desktop entry's Name
  std::string ApplicationComment;  // the desktop entry's Comment
  std::string Executable;          // the program, as a path of the running system
};

// The program's file name in its folder ("hydbudget", on Windows "hydbudget.exe").
extern const char* const kProgramFile;

// The project file type of hydbudget, whose program lies in programFolder (as App.Path gives it).
FileTypeDescription ProjectFileType(std::string_view programFolder);

// $XDG_DATA_HOME when it is set to an absolute path, else $HOME/.local/share (the home folder
// from the user database when HOME is unset); empty when no home folder is known. On Windows
// the user's roaming application data folder (%APPDATA%).
std::filesystem::path UserDataFolder();

struct FileTypeRegistrationResult {
  bool Registered = false;  // both files hold the description now
  bool Changed = false;     // at least one of them was written by this call
};

// Writes the two files under dataFolder (created when missing), each only when missing or
// different. An empty dataFolder, or an executable path that a desktop entry cannot carry (a line
// break, text that is not UTF-8), registers nothing.
FileTypeRegistrationResult RegisterFileType(const FileTypeDescription& type,
                                            const std::filesystem::path& dataFolder) noexcept;
// The same under UserDataFolder(). On Windows the type is registered for the user in the
// registry instead (HKEY_CURRENT_USER\Software\Classes: the extension, a ProgID named
// "<ApplicationName>.project" with the Comment and the open command "\"<Executable>\" \"%1\""),
// each value written only when it differs.
FileTypeRegistrationResult RegisterFileType(const FileTypeDescription& type) noexcept;

// RegisterFileType(ProjectFileType(programFolder)).
FileTypeRegistrationResult RegisterProjectFileType(std::string_view programFolder) noexcept;

// Best effort after a change: asks the desktop's tools (update-mime-database,
// update-desktop-database) to rebuild their caches under dataFolder, so that the new type is
// recognised without a new login. Tools that are missing or fail are ignored. Waits for them.
// On Windows: tells the shell that the file associations changed.
void RefreshFileTypeCaches(const std::filesystem::path& dataFolder) noexcept;

// The file contents (UTF-8), for tests. DesktopEntryText is empty when the executable cannot be
// written into an Exec line.
std::string MimePackageText(const FileTypeDescription& type);
std::string DesktopEntryText(const FileTypeDescription& type);

}  // namespace sys
