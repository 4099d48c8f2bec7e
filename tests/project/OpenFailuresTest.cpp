// Opens that cannot take a file as it is: whatever goes wrong, the project is left without the
// file's name (so 保存 asks where), the file is never copied over the recovery copy unless it was
// read whole, and a failure of the recovery copy alone does not spoil the open.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>

#include "WorkspaceFixture.h"
#include "platform/sys/Paths.h"
#include "platform/text/PathText.h"
#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFileMessages.h"
#include "project/RecentFiles.h"
#include "properties/frmszkl.h"

namespace {

namespace fs = std::filesystem;
using hyd::SaveOutcome;

class OpenFailures : public test::WorkspaceFixture {
 protected:
  std::string RecoveryCopy() { return sys::JoinPath(ProgramFolder().Path(), "temp.qpj"); }

  // A copy at `path` of the saved file with each "X" of it a byte no GB18030 sequence starts
  // with (0xFF), opened with its one message; its bytes returned.
  std::string OpenDamagedCopy(hyd::frmzhuct& main, const std::string& saved, const std::string& path) {
    std::string bytes = text::ReadFileBytes(saved);
    for (std::size_t at; (at = bytes.find(text::EncodeGb18030("X"))) != std::string::npos;) bytes[at] = '\xFF';
    text::WriteFileAtomic(path, bytes);
    host.AnswerMsgBox(hyd::ReplacedCharactersText(path), ui::kAnswerOk);
    host.AnswerOpenFile(path);
    hyd::Subdkwj(main);
    return bytes;
  }

  // A saved estimate with one named row, its path returned; the project stays open and named.
  std::string SaveProject(hyd::frmzhuct& main, std::string_view name, std::string_view rowName) {
    main.VSFlexGrid1.SetTextMatrix(3, 3, std::string(rowName));
    const std::string path = InFolder(name);
    fs::remove(text::PathOf(path));  // a save of the same name in an earlier round asks no question then
    host.AnswerSaveFile(path);
    EXPECT_EQ(main.Bcdhk(), SaveOutcome::kSaved);
    return path;
  }

  // 打开 through its dialog, or a click on the first recent-file entry.
  void Open(hyd::frmzhuct& main, const std::string& path, bool throughRecentFiles) {
    if (throughRecentFiles) {
      main.wjlbm(1).SetCaption(path);
      main.wjlbm(1).SetVisible(true);
      hyd::wjlbm_Click(main, 1);
    } else {
      host.AnswerOpenFile(path);
      hyd::Subdkwj(main);
    }
  }

  // The project is unnamed: a save asks for a file (answered Cancel) and writes nothing.
  void ExpectSaveAsksWhere(hyd::frmzhuct& main, const std::string& path, const std::string& bytes) {
    EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
    EXPECT_EQ(main.Caption(), "Quarvelvoze    [新文件]");
    host.AnswerSaveFile("");
    EXPECT_EQ(main.Bcdhk(), SaveOutcome::kCancelled);
    EXPECT_EQ(text::ReadFileBytes(path), bytes);
  }

  void ExpectOutOfMemoryLeavesNoName(bool throughRecentFiles);
};

// Each way in starts from a fresh program: the password box that memory ran out in is not
// shown again by the same program object.
void OpenFailures::ExpectOutOfMemoryLeavesNoName(bool throughRecentFiles) {
  hyd::frmzhuct& main = StartNew(1);
  Pub().ProjectRecords.ProjectProperties.ProjectPassword = "pw";
  const std::string path = SaveProject(main, "大.qpj", "大项目");
  const std::string bytes = text::ReadFileBytes(path);
  // The password box is the one moment of the read the host answers: memory runs out there.
  host.OnModal<hyd::frmsrkl>("frmsrkl", [](hyd::frmsrkl&) { throw std::bad_alloc(); });
  host.AnswerMsgBox(hyd::OutOfMemoryText(path), ui::kAnswerOk);
  Open(main, path, throughRecentFiles);
  ExpectSaveAsksWhere(main, path, bytes);
  EXPECT_EQ(main.VSFlexGrid1.Rows(), 30);  // a new empty estimate
}

TEST_F(OpenFailures, RunningOutOfMemoryWhileReadingLeavesNoNameToSaveUnder) {
  ExpectOutOfMemoryLeavesNoName(false);
}

TEST_F(OpenFailures, RunningOutOfMemoryWhileReadingARecentFileLeavesNoNameToSaveUnder) {
  ExpectOutOfMemoryLeavesNoName(true);
}

TEST_F(OpenFailures, FileLargerThanTheProgramCanHoldIsRefusedBeforeItIsRead) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string path = InFolder("巨大.qpj");
  text::WriteTextFile(path, "[1000 文件头]|\r\n");
  fs::resize_file(text::PathOf(path), (std::uintmax_t{256} << 20) + 1);  // sparse: nothing is written to the disk
  host.AnswerMsgBox(hyd::FileTooLargeText(path), ui::kAnswerOk);
  host.AnswerOpenFile(path);
  hyd::Subdkwj(main);
  EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
  EXPECT_EQ(main.VSFlexGrid1.Rows(), 30);
  EXPECT_FALSE(Exists("temp.qpj"));
}

TEST_F(OpenFailures, RecoveryCopyThatCannotBeWrittenIsSaidOnceAndTheProjectOpensNamed) {
  enum Route { kOpenCommand, kRecentFile, kCommandLine };
  for (const Route route : {kOpenCommand, kRecentFile, kCommandLine}) {
    SCOPED_TRACE(route);
    std::string path;
    {
      hyd::frmzhuct& main = StartNew(1);
      path = SaveProject(main, "好.qpj", "好项目");
      Pub().ProjectState.ProjectModified = 0;
    }
    fs::remove_all(ProgramFolder().File("temp.qpj"));
    fs::create_directory(ProgramFolder().File("temp.qpj"));  // a folder in the copy's place
    host.ClearPrompts();
    host.AnswerMsgBox(hyd::RecoveryCopyFailedText(RecoveryCopy()), ui::kAnswerOk);
    if (route == kCommandLine) {
      Build();
      Start({path});
    } else {
      Open(Main(), path, route == kRecentFile);
    }
    EXPECT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(Pub().ProjectState.ProjectPath, path);
    EXPECT_EQ(Main().Caption(), "Quarvelvoze    " + path);
    EXPECT_EQ(Main().VSFlexGrid1.TextMatrix(3, 3), "好项目");
    fs::remove_all(ProgramFolder().File("temp.qpj"));
  }
}

TEST_F(OpenFailures, FileCutShortIsReportedLeftUnnamedAndNeverCopiedOverTheRecoveryCopy) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string good = SaveProject(main, "完整.qpj", "完整项目");
  host.AnswerOpenFile(good);
  hyd::Subdkwj(main);
  const std::string goodBytes = text::ReadFileBytes(good);
  ASSERT_EQ(text::ReadFileBytes(ProgramFolder().File("temp.qpj")), goodBytes);

  // The same file cut just after its rows: everything from the properties on, and the closing
  // section, is missing.
  const std::size_t cut = goodBytes.find(text::EncodeGb18030("[3000"));
  ASSERT_NE(cut, std::string::npos);
  const std::string path = InFolder("截断.qpj");
  text::WriteFileAtomic(path, goodBytes.substr(0, cut));
  host.AnswerMsgBox(std::string(hyd::MessageFor(hyd::ProjectFileReason::kFailedPartway).text), ui::kAnswerOk);
  host.AnswerOpenFile(path);
  hyd::Subdkwj(main);
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(3, 3), "完整项目");  // what was there is shown
  EXPECT_EQ(text::ReadFileBytes(ProgramFolder().File("temp.qpj")), goodBytes);
  ExpectSaveAsksWhere(main, path, goodBytes.substr(0, cut));
}

struct UnreadableCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  std::function<std::string(const std::string& path)> message;
};

TEST_F(OpenFailures, FileThatCannotBeReadGivesANewProjectOfTheSameKindWithAMessage) {
  const UnreadableCase cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directory(text::PathOf(p)); }, hyd::UnreadableFileText},
      {"a link to nothing", [](const std::string& p) { fs::create_symlink(text::PathOf(p + ".gone"), text::PathOf(p)); }, hyd::UnreadableFileText},
      {"the header alone", [](const std::string& p) { text::WriteTextFile(p, "[1000 文件头]|\r\n"); },
       hyd::NoProjectDataText},
      {"the header and the closing section",
       [](const std::string& p) { text::WriteTextFile(p, "[1000 文件头]|\r\n[9999 文件结束]|\r\n"); },
       hyd::NoProjectDataText},
      // Files that are no project of this program at all.
      {"random bytes",
       [](const std::string& p) {
         std::string bytes;
         for (unsigned v = 7; bytes.size() < 4096; v = v * 1103515245u + 12345u) bytes += static_cast<char>(v >> 16);
         text::WriteFileAtomic(p, bytes);
       },
       hyd::NotProjectFileText},
      {"a table of figures",
       [](const std::string& p) { text::WriteTextFile(p, "项目编码,项目名称,单位,数量\r\n500101002,土方开挖,m3,2010\r\n"); },
       hyd::NotProjectFileText},
      {"nothing", [](const std::string& p) { text::WriteFileAtomic(p, ""); }, hyd::NotProjectFileText},
  };
  // A link needs a system that makes them (mingw's library makes none on Windows).
  std::error_code noLinks;
  fs::create_symlink(text::PathOf(InFolder("试.gone")), text::PathOf(InFolder("试.link")), noLinks);
  int n = 0;
  for (const bool recent : {false, true})
    for (const UnreadableCase& c : cases) {
      if (noLinks && std::string_view(c.name) == "a link to nothing") continue;
      SCOPED_TRACE(std::string(c.name) + (recent ? ", recent file" : ", 打开"));
      hyd::frmzhuct& main = StartNew(3);  // a bill of quantities: the new project is one too
      const std::string path = InFolder("坏" + std::to_string(++n) + ".qpj");
      c.make(path);
      host.AnswerMsgBox(c.message(path), ui::kAnswerOk);
      Open(main, path, recent);
      EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
      EXPECT_EQ(main.Caption(), "Quarvelvoze    [新文件]");
      EXPECT_EQ(Pub().ProjectState.ProjectKind, 3);
      ASSERT_EQ(main.VSFlexGrid1.Rows(), 15);  // the fourteen standard rows of a bill
      EXPECT_EQ(main.VSFlexGrid1.TextMatrix(1, 9), "20");
      EXPECT_FALSE(Exists("temp.qpj"));
      // Nor is the new project listed under the file's name.
      const std::string list = hyd::RecentFileListPath(ProgramFolder().Path());
      if (fs::exists(text::PathOf(list))) EXPECT_EQ(text::ReadTextFile(list).find(path), std::string::npos);
    }
  if (noLinks) GTEST_SKIP() << "every case but a link to nothing: no symbolic link can be made here (" << noLinks.message() << ")";
}

TEST_F(OpenFailures, BytesThatAreNoTextAreReportedOnceNamingTheFile) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string saved = SaveProject(main, "源.qpj", "甲X乙X");
  const std::string path = InFolder("乱码.qpj");
  OpenDamagedCopy(main, saved, path);
  EXPECT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(Pub().ProjectState.ProjectPath, path);  // the file was read whole
  EXPECT_EQ(main.VSFlexGrid1.TextMatrix(3, 3), "甲\xEF\xBF\xBD乙\xEF\xBF\xBD");

  // A file without such bytes says nothing.
  host.ClearPrompts();
  host.AnswerOpenFile(saved);
  hyd::Subdkwj(main);
  EXPECT_TRUE(host.Prompts().empty());
}

// The auto-save leaves a project whose open lost characters as the file holds them, changed or
// not, until the user saves it by hand; from then on it saves as any other.
TEST_F(OpenFailures, TheAutoSaveKeepsADamagedFileUntilASaveByHand) {
  hyd::frmzhuct& main = StartNew(1);
  const std::string path = InFolder("乱码.qpj");
  const std::string bytes = OpenDamagedCopy(main, SaveProject(main, "源.qpj", "甲X乙X"), path);
  ASSERT_EQ(Pub().ProjectState.ProjectPath, path);
  Pub().DisplaySettings.AutosaveMinutes = 1;
  for (int modified : {0, 1}) {
    Pub().ProjectState.ProjectModified = static_cast<int16_t>(modified);
    host.AdvanceTime(61 * 1000);
    EXPECT_EQ(text::ReadFileBytes(path), bytes);
  }
  ASSERT_EQ(main.Bcdhk(), hyd::SaveOutcome::kSaved);
  const std::string byHand = text::ReadFileBytes(path);
  EXPECT_NE(byHand, bytes);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "改");
  Pub().ProjectState.ProjectModified = 1;
  host.AdvanceTime(61 * 1000);
  EXPECT_NE(text::ReadFileBytes(path), byHand);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 0);
}

}  // namespace
