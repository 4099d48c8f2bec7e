#pragma once
// Readers of zip archives other than the writer's own, for the container tests: unzip and
// Python's zipfile on POSIX (scripts/setup installs them); on Windows, which has neither, zlib's
// own unzip code, each entry read whole against its CRC.
#include <filesystem>
#include <string>

namespace test {

// Why the readers cannot run here; empty when they can.
std::string ZipReadersMissing();

// Every reader reads every entry of the archive whole.
bool ZipReadsWhole(const std::filesystem::path& zip);

}  // namespace test
