#include "platform/text/PathText.h"

namespace text {

std::filesystem::path SystemPath(const std::filesystem::path& path) { return path; }

}  // namespace text
