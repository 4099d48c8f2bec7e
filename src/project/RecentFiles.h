#pragma once
// The recent-file list sjwjb\dhsjz\wjlb.dtp: at most five project paths, the oldest first.
#include <string>
#include <string_view>
#include <vector>

namespace hyd {

std::string RecentFileListPath(std::string_view programFolder);

// Adds `path` as the newest entry unless it is listed among the first five (frmzhuct::Xrwjlb);
// the oldest entry goes when five are listed. Nothing changes for an empty path, a list of more
// than ten entries, or a missing folder. Raises vb::Error when the file cannot be written.
void AddRecentFile(std::string_view programFolder, std::string_view path);

// Rewrites the list without `path` (and without its empty lines).
void RemoveRecentFile(std::string_view programFolder, std::string_view path);

// The paths listed, oldest first (at most five; none when the file is missing).
std::vector<std::string> ListedRecentFiles(std::string_view programFolder);

}  // namespace hyd
