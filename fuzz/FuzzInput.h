#pragma once
// What every reader of an outside file starts from: the file's bytes decoded as GB18030 and cut
// into lines, as text::ReadLines gives them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <random>

#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace fuzz {

// Runs one call of a reader, taking the error it raises for input it cannot read (a number beyond
// double is error 6 wherever text is read as a number): the windows report it, and the target goes
// on with its other calls.
template <typename F>
void Reporting(F&& f) {
  try {
    f();
  } catch (const vb::Error&) {
  }
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline std::vector<std::string> Lines(const uint8_t* data, size_t size) {
  return text::SplitLines(text::DecodeGb18030(Bytes(data, size)));
}

// A few numbers taken from the input itself, so that lookups hit lines the input holds as well
// as ones it lacks.
inline std::vector<double> ProbeNumbers(const std::vector<std::string>& lines, double (*leading)(std::string_view)) {
  std::vector<double> numbers{0, 1, 10001, 20000, -1};
  for (std::size_t i = 0; i < lines.size() && numbers.size() < 12; i += 1 + lines.size() / 8)
    numbers.push_back(leading(lines[i]));
  return numbers;
}

}  // namespace fuzz

namespace fuzz {

// A folder of this process's own for targets that read through the file system; removed at exit.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name);
  ~ScratchFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline ScratchFolder::ScratchFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(std::random_device{}()))) {
  std::filesystem::create_directories(path_);
}

inline ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace fuzz
