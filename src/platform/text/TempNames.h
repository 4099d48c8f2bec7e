#pragma once
// The names of the temporary files and folders that writes make beside their targets, and of a
// file set's journal. A temporary is ".<target's name>.~hyd-<computer>-<process>-<n>": a mark no
// user's file carries, the computer and process that made it, so that a sweep of stale
// temporaries takes nothing but what a writer of this program on this computer left.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace text::detail {

// The journal of a set being renamed into a folder. Its name is no temporary file's, so no sweep
// of stale temporaries takes it.
inline constexpr const char* kSetJournal = ".~fileset";

// The part of a temporary's name that comes from its target.
std::string TempStem(const std::filesystem::path& target);
// The temporary name a process makes for the stem as its `counter`th.
std::string TempNameOf(const std::string& stem, unsigned long process, unsigned counter);
// A fresh temporary name for the stem (a counter of the process makes each one new).
std::string NewTempName(const std::string& stem);
// Whether `name` is a temporary of the stem (of any stem when it is empty); made on this computer
// only, or on any (a set's journal may have been written from another computer).
bool IsTempName(const std::string& name, const std::string& stem, bool thisComputerOnly);
// The temporaries' names of earlier versions, ".<stem>.~<process>-<n>": a journal that such a
// version left still names them, and is finished all the same.
bool IsEarlierTempName(const std::string& name, const std::string& stem);

// Temporaries written before this moment belong to writers that ran before this process.
std::filesystem::file_time_type ProcessStart();

// A journal's text: each temporary's name and its target's, every name ended by a NUL; after the
// pairs, an empty name and the names under which the replaced files are kept until the set is
// done (whoever finishes the set removes them).
std::string JournalText(const std::vector<std::pair<std::filesystem::path, std::filesystem::path>>& renames,
                        const std::vector<std::filesystem::path>& kept);

// Finishes the renames of a set whose writer died; false when no set was pending, or it is done.
bool CompleteSet(const std::filesystem::path& folder);

}  // namespace text::detail
