#pragma once
// The workbooks of 到Excel read back as a spreadsheet program reads them (openpyxl, through
// tests/platform/xlsx/dump_xlsx.py) and held against small golden descriptions, golden/*.txt. A
// description line must be a line of the dump; a line starting with "!" names the start of a line
// the dump must not have. The tests skip without the reader.
#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "reports/TableFixture.h"
#include "support/WorkbookDump.h"

namespace test {

class WorkbookFixture : public TableFixture {
 protected:
  void SetUp() override {
    if (!CanReadWorkbooks()) GTEST_SKIP() << test::NoWorkbookReader();
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
  }

  // The sheet names of a dump, in the workbook's order.
  static std::vector<std::string> Sheets(const std::vector<std::string>& dump) {
    std::vector<std::string> names;
    for (const std::string& l : dump)
      if (l.rfind("sheet ", 0) == 0) names.push_back(l.substr(6));
    return names;
  }

  // Every line of golden/<name>.txt against the dump. With HYD_UPDATE_GOLDEN set, the whole dump
  // is written beside it as <name>.dump, to pick the description from by hand.
  static void ExpectDescription(const std::vector<std::string>& dump, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path() / "golden";
    if (std::getenv("HYD_UPDATE_GOLDEN")) {
      std::ofstream out(folder / (name + ".dump"));
      for (const std::string& l : dump) out << l << "\n";
    }
    std::ifstream in(folder / (name + ".txt"));
    int checked = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      ++checked;
      if (line[0] == '!') EXPECT_THAT(dump, ::testing::Not(::testing::Contains(::testing::StartsWith(line.substr(1))))) << name;
      else EXPECT_THAT(dump, ::testing::Contains(line)) << name;
    }
    EXPECT_GT(checked, 0) << "no description " << name;
  }
};

// The same on the sample estimate, opened and calculated.
class SampleWorkbookFixture : public WorkbookFixture {
 protected:
  void SetUp() override {
    WorkbookFixture::SetUp();
    if (IsSkipped()) return;
    OpenSample();
  }
};

}  // namespace test
