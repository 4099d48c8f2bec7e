// Where "\\" is an ordinary character of a name the user chose, as it is outside Windows.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/sys/Paths.h"
#include "platform/text/TextFile.h"
#include "support/ProgramFolderFixture.h"

namespace {

class BackslashesInNames : public test::ProgramFolderFixture {};

struct NativeCase {
  const char* path;    // below the program folder, as the program or the user wrote it
  const char* native;  // what it names on this system
};

// A "\" the program joined is a separator; one in a name the user chose is a character of it.
TEST_F(BackslashesInNames, NativePathReadsTheProgramsSeparatorsAndKeepsTheUsers) {
  namespace fs = std::filesystem;
  const fs::path root = ProgramFolder().Folder();
  fs::create_directories(root / u8"项目文件夹" / "a\\b");  // a folder with "\" in its name
  text::WriteTextFile(root / u8"项目文件夹" / "x\\y.qpj", "");
  const NativeCase cases[] = {
      {"\\sjwjb\\dhsjz\\wjlb.dtp", "/sjwjb/dhsjz/wjlb.dtp"},            // the program's, existing
      {"\\sjwjb\\dhsjz\\新.dtp", "/sjwjb/dhsjz/新.dtp"},                // the program's, to be made
      {"\\sjwjb\\没有\\新.dtp", "/sjwjb/没有/新.dtp"},                  // in a folder that is not there
      {"/项目文件夹/x\\y.qpj", "/项目文件夹/x\\y.qpj"},                      // the user's, existing
      {"/项目文件夹/p\\q.qpj", "/项目文件夹/p\\q.qpj"},                      // the user's, to be made
      {"/项目文件夹/a\\b/c.qpj", "/项目文件夹/a\\b/c.qpj"},                  // in the user's folder
      {"/项目文件夹/a\\b\\c.qpj", "/项目文件夹/a\\b/c.qpj"},               // the program's join into it
      {"\\项目文件夹\\x\\y.qpj", "/项目文件夹/x\\y.qpj"},                // a listed name joined
  };
  for (const NativeCase& c : cases)
    EXPECT_EQ(sys::NativePath(root.string() + c.path), fs::path(root.string() + c.native)) << c.path;
}

}  // namespace
