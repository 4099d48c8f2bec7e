// The name a price file is saved under: the extension added when the user left it off, and a
// file that is there already replaced only on the user's yes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ui/Host.h"
#include "shared/SaveTarget.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"

namespace {

TEST(SaveTarget, ExtensionAddedAndAnExistingFileReplacedOnlyOnYes) {
  const test::TempProgramFolder folder(false);
  std::ofstream(folder.Folder() / "有.gdj") << "x";
  const std::string base = folder.Path() + "/";
  const struct {
    std::string chosen;
    int answer;  // to the question whether to replace, 0 where none may be asked
    bool saves;
    std::string path;
  } cases[] = {
      {"", 0, false, ""},                              // the dialog gave no name
      {base + "新", 0, true, base + "新.gdj"},         // the extension added
      {base + "新.GDJ", 0, true, base + "新.GDJ"},     // in any case it is the extension
      {base + "新.gdj.txt", 0, true, base + "新.gdj.txt.gdj"},
      {base + "有", ui::kAnswerNo, false, base + "有.gdj"},
      {base + "有.gdj", ui::kAnswerYes, true, base + "有.gdj"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    test::ScriptedHost host;
    if (c.answer != 0) host.AnswerMsgBox("该文件已经存在，覆盖它？", c.answer);
    std::string path = c.chosen;
    EXPECT_EQ(hyd::ConfirmSaveTarget(host, path, ".gdj"), c.saves);
    EXPECT_EQ(path, c.path);
    EXPECT_EQ(host.Prompts().size(), c.answer != 0 ? 1u : 0u);
  }
}

}  // namespace
