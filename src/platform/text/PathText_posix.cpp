#include "platform/text/PathText.h"

namespace text {

std::filesystem::path SystemPath(const std::filesystem::path& path) { return path; }

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

}  // namespace text
