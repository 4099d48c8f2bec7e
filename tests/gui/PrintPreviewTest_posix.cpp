// A PDF written under a limit on file sizes, which only a POSIX child process can take.
#include <QString>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "PrintPreviewFixture.h"
#include "gui/PrintPainter.h"
#include "platform/text/TextFile.h"

namespace {

using test::PrintPreviewTest;

// A PDF that cannot be written whole leaves the file that was there byte for byte and no
// temporary beside it. The limit on file sizes stands for a full disk where no small file system
// can be mounted; a child process takes it, so that nothing else of the tests is limited.
TEST_F(PrintPreviewTest, APdfNotWrittenWholeKeepsTheOldFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("hyd_pdf_limit_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / u8"报表.pdf";
  const std::string before = "%PDF-1.4\n" + std::string(3000, 'o') + "\n%%EOF\n";
  text::WriteFileAtomic(path, before);
  // The fonts loaded before the fork, as the child finds them.
  ASSERT_TRUE(gui::WritePdf(doc, QString::fromStdString((folder / "warm.pdf").string())));
  std::filesystem::remove(folder / "warm.pdf");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails (EFBIG) instead of ending the process
    const rlimit limit{4096, 4096};  // the old file's size and more; the new file is larger
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(gui::WritePdf(doc, QString::fromStdString(path.string())) ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3) << "WritePdf said it wrote the file";
  EXPECT_TRUE(text::ReadFileBytes(path) == before) << "the old file was changed";
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
