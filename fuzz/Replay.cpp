// Runs a fuzz target once on every file named on the command line (folders are walked), as the
// regression test of its seeds and of the inputs that once made it fail. Built where libFuzzer is
// not: with gcc, in the normal and the sanitizer builds.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/PathText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

int RunFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int files = 0;
  for (const std::string& utf8 : text::ArgumentsOf(argc, argv)) {
    const std::filesystem::path arg = text::PathOf(utf8);
    if (std::filesystem::is_directory(arg)) {
      std::vector<std::filesystem::path> paths;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(arg))
        if (entry.is_regular_file()) paths.push_back(entry.path());
      for (const auto& p : paths) files += RunFile(p);
    } else if (std::filesystem::is_regular_file(arg)) {
      files += RunFile(arg);
    }
  }
  std::printf("%d inputs ran\n", files);
  // No input at all means the seeds were not where they should be.
  return files > 0 ? 0 : 1;
}
