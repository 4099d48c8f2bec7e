#pragma once
// Paths as the program writes them. The windows and readers build paths as text with "\" between
// the parts (the program folder + "\sjwjb\dhsjz\wjlb.dtp"); the file layer maps them to the running
// system only when a file is touched.
#include <filesystem>
#include <string>
#include <string_view>

namespace sys {

// The folder of the running executable, without a trailing separator (except for the root "/").
std::string ExecutableFolder();

// folder + "\" + name, where the "\" is left out when the folder already ends with one ("\" or the
// system's "/"): "C:\" + "a.txt" gives "C:\a.txt", "/opt/hyd" + "sjwjb\x.dpp" "/opt/hyd\sjwjb\x.dpp".
// A name that starts with a separator is appended unchanged.
std::string JoinPath(std::string_view folder, std::string_view name);

// The path for the running system. A "\" the program joined becomes "/"; a "\" in a name the user
// chose ("/home/a/x\y.qpj", an ordinary character here) stays. The path as it stands is taken when
// it names something, else the joined reading when that names something; for a file still to be
// made, the "\" are read from the left as separators while they lead to existing folders, and the
// rest is one name unless a "\" has been read as a separator already. In a relative path every
// "\" is a separator.
std::filesystem::path NativePath(std::string_view path);

// A path as messages show it: NativePath's reading as text, so that the "\" the program joined
// show as the system's separator and a "\" in a name the user chose stays.
std::string DisplayPath(std::string_view path);

// A folder as the program reads App.Path: no trailing separator, except for the root.
std::string WithoutTrailingSeparator(std::string_view folder);

}  // namespace sys
