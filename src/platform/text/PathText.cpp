#include "platform/text/PathText.h"

namespace text {

std::filesystem::path PathOf(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

std::string NameOf(const std::filesystem::path& path) { return Utf8Of(path.filename()); }

}  // namespace text
