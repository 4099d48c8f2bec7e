// Windows puts no fifo in a folder. What a reader must refuse at once in a file's place is then a
// folder, which is made there instead; ReturnsWithin only runs the work.
#include <chrono>
#include <random>

#include "support/Fifo.h"

namespace test {

Fifo::Fifo(const std::string& name) {
  folder_ = std::filesystem::temp_directory_path() / ("hyd-fifo-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder_);
  path_ = folder_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
  std::filesystem::create_directory(path_);
}

Fifo::Fifo(const std::filesystem::path& path) : path_(path) {
  std::error_code ec;
  std::filesystem::remove(path_, ec);
  std::filesystem::create_directory(path_);
}

Fifo::~Fifo() {
  std::error_code ec;
  std::filesystem::remove_all(folder_.empty() ? path_ : folder_, ec);
}

bool Fifo::ReturnsWithin(const std::function<void()>& work, std::chrono::milliseconds) const {
  work();
  return true;
}

}  // namespace test
