// Paths as the program writes them, and the file calls on them.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "support/ProgramFolderFixture.h"

namespace {

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

struct JoinCase {
  const char* folder;
  const char* name;
  const char* joined;
};

TEST(JoinPath, PutsABackslashOnlyWhereNoneIs) {
  const JoinCase cases[] = {
      {"/opt/hyd", "sjwjb\\dhsjz\\wjlb.dtp", "/opt/hyd\\sjwjb\\dhsjz\\wjlb.dtp"},
      {"C:\\", "hydbudget.ini", "C:\\hydbudget.ini"},
      {"C:\\hyd", "hydbudget.ini", "C:\\hyd\\hydbudget.ini"},
      {"/", "hydbudget.ini", "/hydbudget.ini"},
      {"/opt/hyd/", "a.txt", "/opt/hyd/a.txt"},
      {"/opt/hyd", "\\sjwjb\\x.dpp", "/opt/hyd\\sjwjb\\x.dpp"},  // a text that starts with "\" is appended
      {"", "a.txt", "a.txt"},
  };
  for (const JoinCase& c : cases) EXPECT_EQ(sys::JoinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(JoinPath, NativePathAndProgramFolderForm) {
  EXPECT_EQ(sys::NativePath("/opt/hyd/a.txt"), std::filesystem::path("/opt/hyd/a.txt"));
  EXPECT_EQ(sys::WithoutTrailingSeparator("/opt/hyd/"), "/opt/hyd");
  EXPECT_EQ(sys::WithoutTrailingSeparator("/"), "/");
  const std::string exe = sys::ExecutableFolder();
  EXPECT_TRUE(std::filesystem::is_directory(exe)) << exe;
  EXPECT_NE(exe.back(), '/');
}

class Files : public test::ProgramFolderFixture {};

TEST_F(Files, ExistsCreateAndCopy) {
  const std::string root = ProgramFolder().Path();
  const std::string folder = sys::JoinPath(root, "sjwjb\\测试模块");
  std::filesystem::create_directories(ProgramFolder().File("sjwjb"));
  EXPECT_FALSE(sys::FolderExists(folder));
  sys::CreateFolder(folder);
  EXPECT_TRUE(sys::FolderExists(folder));
  EXPECT_EQ(ErrorOf([&] { sys::CreateFolder(folder); }), vb::kPathFileAccess);
  EXPECT_EQ(ErrorOf([&] { sys::CreateFolder(sys::JoinPath(root, "no\\such")); }), vb::kPathNotFound);

  const std::string source = sys::JoinPath(folder, "a.txt");
  text::WriteLines(sys::NativePath(source), {"第一行", "2"});
  EXPECT_TRUE(sys::FileExists(source));
  EXPECT_FALSE(sys::FileExists(folder));  // a folder is not a file
  const std::string target = sys::JoinPath(root, "temp.qpj");
  sys::CopyFile(source, target);
  sys::CopyFile(source, target);  // over an existing copy
  EXPECT_EQ(text::ReadLines(sys::NativePath(target)), (std::vector<std::string>{"第一行", "2"}));
  // A file of several blocks, every byte value in it, and one that is empty.
  std::string large;
  for (int i = 0; i < 200000; ++i) large += static_cast<char>(i * 7 % 256);
  text::WriteFileAtomic(sys::NativePath(source), large);
  sys::CopyFile(source, target);
  EXPECT_EQ(text::ReadFileBytes(sys::NativePath(target)), large);
  text::WriteFileAtomic(sys::NativePath(source), "");
  sys::CopyFile(source, target);
  EXPECT_EQ(text::ReadFileBytes(sys::NativePath(target)), "");
  EXPECT_EQ(ErrorOf([&] { sys::CopyFile(sys::JoinPath(root, "none.qpj"), target); }), vb::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { sys::CopyFile(source, sys::JoinPath(root, "no\\such\\x.qpj")); }), vb::kPathNotFound);
}

TEST_F(Files, PatternsMatchCharactersIgnoringCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  const Case cases[] = {
      {"项目.QPJ", "*.qpj", true}, {"a.qpj", "*.qpj", true},     {"a.qpjx", "*.qpj", false},
      {"a.qpj", "?.qpj", true},    {"工程.qpj", "??.qpj", true}, {"工程.qpj", "?.qpj", false},
      {"noext", "*.*", true},      {"a.b.c", "*.c", true},       {"abc", "a*c*", true},
  };
  for (const Case& c : cases) EXPECT_EQ(sys::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;

  const std::string folder = ProgramFolder().Path();
  for (const char* name : {"x.TXT", "y.csv", "z.dpp"}) std::ofstream(ProgramFolder().Folder() / name) << "";
  EXPECT_EQ(sys::ListFolder(folder, "*.txt;*.csv"), (std::vector<std::string>{"x.TXT", "y.csv"}));
  EXPECT_EQ(ErrorOf([&] { sys::ListFolder(folder + "\\nosuch", "*.*"); }), vb::kPathNotFound);
}

TEST_F(Files, FixtureHoldsACopyOfTheBuiltDataFolder) {
  const std::filesystem::path built = std::filesystem::path(HYD_BIN_DIR) / "sjwjb";
  if (!std::filesystem::is_directory(built)) GTEST_SKIP() << "the data folder has not been built";
  EXPECT_TRUE(std::filesystem::is_directory(ProgramFolder().File("sjwjb")));
  EXPECT_NE(ProgramFolder().Folder(), std::filesystem::path(HYD_BIN_DIR));
}

}  // namespace
