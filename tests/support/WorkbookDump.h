#pragma once
// A saved workbook as a spreadsheet program reads it: tests/platform/xlsx/dump_xlsx.py run with
// openpyxl, one fact a line ("cell A1 str 标题", "merge A1:F1", "width A 12 False" …).
#include <filesystem>
#include <string>
#include <vector>

namespace test {

// python3-openpyxl is there (scripts/setup installs it); the tests that read workbooks skip
// without it.
bool CanReadWorkbooks();
// Why not, for a skip's message; empty when it can.
std::string NoWorkbookReader();

// The dump's lines; a failure of the reader is a test failure (and no lines).
std::vector<std::string> DumpWorkbook(const std::filesystem::path& file);

}  // namespace test
