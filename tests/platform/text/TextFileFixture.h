#pragma once
// A fresh folder for each test of the text files, with byte-exact helpers that use no code
// under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"

namespace fs = std::filesystem;
using namespace text;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder_ = fs::temp_directory_path() /
              ("test_text_" + std::to_string(std::random_device{}()) + "_" + std::to_string(counter++)) / u8"项目文件夹";
    fs::create_directories(folder_);
  }
  void TearDown() override {
    text::testing::StopFailingWrites();
    fs::remove_all(folder_.parent_path());
  }

  static void PutBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
  }
  static std::string GetBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Everything in the folder, to show that no temporary file was left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};
