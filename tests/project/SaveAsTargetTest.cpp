// 另存为 onto a name that is taken, or typed without an extension.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "mainwindow/ProgramFixture.h"
#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "project/ProjectCommands.h"

namespace {

using hyd::SaveOutcome;
namespace fs = std::filesystem;

class SaveAsTarget : public test::ProgramFixture {};

// Any file of the chosen name is asked about, not only a project; a bare name is a project's.
TEST_F(SaveAsTarget, AnyFileThereIsAskedAboutAndABareNameIsAProject) {
  const struct {
    const char* name;
    const char* typed;
    const char* there;  // a file of the user's already in the folder, or none
    int answer;         // to "该文件已经存在，覆盖它？"; 0: not asked
    const char* written;  // where the project goes, or none
  } cases[] = {
      {"a report, kept", "报表.pdf", "报表.pdf", ui::kAnswerNo, nullptr},
      {"a report, replaced", "报表.pdf", "报表.pdf", ui::kAnswerYes, "报表.pdf"},
      {"notes, kept", "笔记.txt", "笔记.txt", ui::kAnswerNo, nullptr},
      {"a bare name", "新项目", nullptr, 0, "新项目.qpj"},
      {"a bare name beside a file of that very name", "新项目", "新项目", 0, "新项目.qpj"},
      {"a bare name whose project is there, kept", "旧项目", "旧项目.qpj", ui::kAnswerNo, nullptr},
      {"a hidden name is no extension", ".隐藏", nullptr, 0, ".隐藏.qpj"},
      {"a project, in capitals", "大写.QPJ", nullptr, 0, "大写.QPJ"},
  };
  hyd::frmzhuct& main = StartNew(1);
  main.VSFlexGrid1.SetTextMatrix(3, 25, "工程");
  const fs::path folder = ProgramFolder().Folder() / u8"项目文件夹";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The open project's lock stays: Windows removes no file a program holds open.
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() != ".lock") fs::remove_all(entry.path());
    if (c.there) text::WriteFileAtomic(folder / text::PathOf(c.there), "the user's own");
    Pub().ProjectState.ProjectPath.clear();
    host.ClearPrompts();
    host.AnswerSaveFile(text::Utf8Of(folder / text::PathOf(c.typed)));
    if (c.answer) host.AnswerMsgBox("该文件已经存在，覆盖它？", c.answer);
    const SaveOutcome outcome = hyd::SaveAs(main);
    EXPECT_EQ(host.Prompts().size(), c.answer ? 1u : 0u);
    if (c.there && (!c.written || folder / text::PathOf(c.written) != folder / text::PathOf(c.there)))
      EXPECT_EQ(text::ReadFileBytes(folder / text::PathOf(c.there)), "the user's own");
    if (!c.written) {
      EXPECT_EQ(outcome, SaveOutcome::kCancelled);
      EXPECT_EQ(Pub().ProjectState.ProjectPath, "");
      continue;
    }
    EXPECT_EQ(outcome, SaveOutcome::kSaved);
    EXPECT_EQ(Pub().ProjectState.ProjectPath, text::Utf8Of(folder / text::PathOf(c.written)));
    EXPECT_NE(text::ReadFileBytes(folder / text::PathOf(c.written)).find(text::EncodeGb18030("工程")), std::string::npos);
  }
}

}  // namespace
