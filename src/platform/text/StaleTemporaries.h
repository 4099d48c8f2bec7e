#pragma once
// The temporary files that atomic writes leave behind when the program is killed part-way, and
// the private folders of writers (PrivateFolder.h): they are named after their target and the
// writing process, and held locked while being written.
#include <filesystem>

namespace text {

// Removes the temporary files of writes of `target` that no one is writing any more: this user's
// files of the write's naming, older than the running process and not open (locked) by a writer.
// Failures are ignored: a file that cannot be removed stays.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// The same for every target in `folder`, and the private folders left there (also those of
// workbook saves from before they were named so: ".<name>.xlsx.~XXXXXX" holding at most the
// workbook).
void RemoveStaleTemporariesIn(const std::filesystem::path& folder);

}  // namespace text
