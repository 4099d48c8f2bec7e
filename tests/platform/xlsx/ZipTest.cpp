// The zip container of workbooks, checked by two readers of its own: a two-entry archive whose
// second entry's local header straddles a write boundary (64 KiB and 256 KiB, where a writer's
// buffers meet the file) at every byte of the header, and the refusals that leave no archive
// behind as if it were whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "platform/text/OutputFile.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "ZipReaders.h"
#include "platform/xlsx/Zip.h"

namespace {

namespace fs = std::filesystem;

uint32_t Le32(const std::string& b, std::size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// Where the central directory says the second entry's local header is.
uint32_t SecondEntryOffset(const std::string& zip) {
  const std::size_t end = zip.size() - 22;  // no archive comment
  EXPECT_EQ(Le32(zip, end), 0x06054b50u);
  std::size_t at = Le32(zip, end + 16);
  const std::size_t nameLength = static_cast<unsigned char>(zip[at + 28]) | static_cast<unsigned char>(zip[at + 29]) << 8;
  at += 46 + nameLength;  // the first entry has no extra field or comment
  return Le32(zip, at + 42);
}

class ZipContainer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = test::ZipReadersMissing(); !missing.empty()) GTEST_SKIP() << missing;
    dir_ = fs::temp_directory_path() / ("hyd_zip_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Two entries: `first` bytes of noise (deflate stores them, so each byte more moves what follows
  // by one) and a short text.
  std::string Write(const fs::path& path, std::size_t first) {
    std::string noise(first, '\0');
    std::mt19937 random(7);
    for (char& c : noise) c = static_cast<char>(random());
    fs::remove(path);
    {
      text::OutputFile file(path);
      xlsx::ZipWriter zip(file);
      zip.Add("xl/worksheets/sheet1.xml", noise);
      zip.Add("xl/worksheets/sheet2.xml", std::string(1005, 'x'));
      zip.Finish();
      file.Close();
    }
    return text::ReadFileBytes(path);
  }

  fs::path dir_;
};

TEST_F(ZipContainer, ASecondHeaderAtEveryByteOfAWriteBoundaryReadsWhole) {
  for (const uint32_t boundary : {1u << 16, 1u << 18}) {
    std::set<uint32_t> covered;  // bytes of the header the boundary fell on: 0 … 30
    // Each byte of noise more moves what follows by one (stored blocks add a few bytes of their
    // own): one trial shows where to start.
    const std::size_t trial = boundary - 1000;
    const std::size_t around = trial + (boundary - 40) - SecondEntryOffset(Write(dir_ / "trial.zip", trial));
    for (std::size_t n = around; n < around + 120 && covered.size() < 31; ++n) {
      const fs::path path = dir_ / ("two-" + std::to_string(n) + ".zip");
      const std::string zip = Write(path, n);
      const uint32_t offset = SecondEntryOffset(zip);
      if (offset > boundary || boundary - offset > 30 || !covered.insert(boundary - offset).second) {
        fs::remove(path);
        continue;
      }
      EXPECT_TRUE(test::ZipReadsWhole(path)) << "header at " << offset << ", boundary " << boundary;
      fs::remove(path);
    }
    EXPECT_EQ(covered.size(), 31u) << "boundary " << boundary;
  }
}

TEST_F(ZipContainer, AFileThatCannotBeWrittenIsTheArchivesFailure) {
  const fs::path path = dir_ / "full.zip";
  text::testing::FailOutputFilesWith(ENOSPC);
  int number = 0;
  try {
    text::OutputFile file(path);
    xlsx::ZipWriter zip(file);
    zip.Add("a.xml", std::string(100000, 'a'));
    zip.Finish();
  } catch (const vb::Error& e) {
    number = e.Number();
  }
  text::testing::FailOutputFilesWith(0);
  EXPECT_EQ(number, 61);
}

}  // namespace
