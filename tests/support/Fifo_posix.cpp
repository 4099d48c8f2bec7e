#include "support/Fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace test {

Fifo::Fifo(const std::string& name) {
  static std::atomic<int> counter{0};
  folder_ = std::filesystem::temp_directory_path() /
            ("test_fifo_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(folder_);
  path_ = folder_ / name;
  if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + path_.string());
}

Fifo::Fifo(const std::filesystem::path& path) : path_(path) {
  std::error_code ec;
  std::filesystem::remove(path_, ec);
  if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + path_.string());
}

Fifo::~Fifo() {
  std::error_code ec;
  if (folder_.empty()) std::filesystem::remove(path_, ec);
  else std::filesystem::remove_all(folder_, ec);
}

bool Fifo::ReturnsWithin(const std::function<void()>& work, std::chrono::milliseconds limit) const {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  std::thread runner(std::move(task));
  const bool inTime = done.wait_for(limit) == std::future_status::ready;
  // A reader still waiting on the fifo takes the end of a writer that comes and goes.
  while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
  }
  runner.join();
  done.get();  // what the work threw, the test sees
  return inTime;
}

}  // namespace test
