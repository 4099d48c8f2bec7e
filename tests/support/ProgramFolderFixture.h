#pragma once
// A temporary program folder for one test: a fresh folder holding a copy of the built data
// folders (sjwjb, 示例文件夹 and 项目文件夹 from the build's bin folder, those that exist), removed
// with everything in it when the test ends.
//
//   class FrmzhuctTest : public test::ProgramFolderFixture {};
//   TEST_F(FrmzhuctTest, …) { ui::Application app(host, ProgramFolder().Path()); … }
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/text/PathText.h"

namespace test {

class TempProgramFolder {
 public:
  // copyData: copy the built data folders into it (false: an empty folder).
  explicit TempProgramFolder(bool copyData = true);
  ~TempProgramFolder();
  TempProgramFolder(const TempProgramFolder&) = delete;
  TempProgramFolder& operator=(const TempProgramFolder&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }
  // The folder as App.Path gives it.
  std::string Path() const { return text::Utf8Of(folder_); }
  // A file below it, named as the program names it ("sjwjb\dhsjz\wjlb.dtp").
  std::filesystem::path File(std::string_view relative) const;

 private:
  std::filesystem::path folder_;
};

class ProgramFolderFixture : public ::testing::Test {
 protected:
  TempProgramFolder& ProgramFolder() { return folder_; }

 private:
  TempProgramFolder folder_;
};

}  // namespace test
