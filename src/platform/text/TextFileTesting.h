#pragma once
// Test hook for the atomic writes of TextFile.h: simulate a disk that fills up part-way.
// Off by default; not for program code.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace text::testing {

// After `bytes` more bytes have been written by WriteFileAtomic / WriteFilesAtomic (all files
// together), every further write fails as on a full disk, until StopFailingWrites().
void FailWritesAfterBytes(long long bytes);
void StopFailingWrites();

// The next set written by WriteFilesAtomic "dies" after this many of its renames: the writer
// stops there, leaving its journal and the temporaries not yet renamed as a killed process would,
// and throws SimulatedKill. Once only; a negative number takes the hook back.
void KillFileSetAfterRenames(int renames);
// The rename after this many renames of the next set fails as in a folder that turned read-only
// under the writer. Once only; a negative number takes the hook back.
void FailFileSetRenameAfter(int renames);
// The name of the temporary that a writer of `target` on this computer, process `process`, made
// as its `counter`th: what a killed writer leaves behind.
std::string TemporaryNameOf(const std::filesystem::path& target, unsigned long process, unsigned counter);

// Dates a file or folder as last written at `time` (a folder too, where the library cannot).
void SetWrittenTime(const std::filesystem::path& path, std::filesystem::file_time_type time);

struct SimulatedKill : std::runtime_error {
  SimulatedKill() : std::runtime_error("writer killed between renames") {}
};

}  // namespace text::testing
