#pragma once
// A fifo in a fresh temporary folder, for tests that a reader refuses it at once instead of
// waiting for a writer. ReturnsWithin runs the reading on a thread of its own; when it has not
// returned in time the fifo is opened for writing and closed again, which lets a reader blocked
// on it go on, so a regression fails the test instead of hanging the suite.
//
//   test::Fifo fifo("价格.gdj");
//   EXPECT_TRUE(fifo.ReturnsWithin([&] { w.Command7.UserClick(); }));
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace test {

class Fifo {
 public:
  explicit Fifo(const std::string& name);
  explicit Fifo(const char* name) : Fifo(std::string(name)) {}
  // One put at `path` (in a folder that exists), e.g. in place of a data file; removed at the end.
  explicit Fifo(const std::filesystem::path& path);
  ~Fifo();
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  bool ReturnsWithin(const std::function<void()>& work,
                     std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const;

 private:
  std::filesystem::path folder_, path_;
};

}  // namespace test
