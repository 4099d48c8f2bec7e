/*
 * Turns a drawn print document into lines of text and checks them against a stored golden file.
 * DescribePage takes the table from FirstTable, formats its measures with Number and its cell
 * texts with Visible, and returns one string per fact. ExpectPageGolden then compares such a list
 * line by line, or rewrites the file. The two share no state, so a test passes the list from one
 * to the other.
 */
#pragma once
// The page model of one drawn sheet as a few lines of text, for comparison with a small golden
// description in tests/reports/golden/layout-*.txt: orientation, column widths, row heights, the
// header cells with their spans, the first and the last filled body rows with their alignment,
// and the text lines under the table (the page foot).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/print/Document.h"

namespace test {

// The golden file is read line by line, so a CR LF inside a cell must not survive: "单位运费\r\n(元)"
// becomes "单位运费/(元)".
inline std::string Visible(std::string s) {
  for (std::size_t at; (at = s.find("\r\n")) != std::string::npos;) s.replace(at, 2, "/");
  return s;
}

// %g keeps six significant digits, so 370.0 gives "370" and 1700 * 1.4142 gives "2404.14"; smaller
// differences don't show.
inline std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Null when no block is a table; DescribePage then returns the single line "no table".
inline const print::Table* FirstTable(const print::Document& doc) {
  for (const print::Block& block : doc.Blocks())
    if (auto* t = std::get_if<print::Table>(&block)) return t;
  return nullptr;
}

// Row headerRows + 1 is read unconditionally, so the table needs at least one row below its
// header.
inline std::vector<std::string> DescribePage(const print::Document& doc, int headerRows) {
  std::vector<std::string> out;
  const print::Table* t = FirstTable(doc);
  if (!t) return {"no table"};
  out.push_back(std::string("orientation ") + (doc.Orientation() == print::kLandscape ? "landscape" : "portrait"));
  out.push_back("table " + std::to_string(t->Rows()) + " x " + std::to_string(t->Cols()));
  std::string widths = "widths";
  for (int c = 1; c <= t->Cols(); ++c) widths += " " + (t->ColWidth(c) ? Number(*t->ColWidth(c)) : std::string("-"));
  out.push_back(widths);
  std::string heights = "heights";
  for (int r = 1; r <= t->Rows(); ++r) {
    const std::string h = t->RowHeight(r) ? Number(*t->RowHeight(r)) : std::string("-");
    // Only a row whose height differs from the row above is written: 370, 370, 390 gives "1:370
    // 3:390".
    if (r == 1 || h != (t->RowHeight(r - 1) ? Number(*t->RowHeight(r - 1)) : std::string("-")))
      heights += " " + std::to_string(r) + ":" + h;
  }
  out.push_back(heights);
  const auto cover = t->Covered();
  for (int r = 1; r <= headerRows; ++r)
    for (int c = 1; c <= t->Cols(); ++c) {
      if (cover(r, c)) continue;
      const print::Cell& cell = t->At(r, c);
      out.push_back("head " + std::to_string(r) + "," + std::to_string(c) + " span " + std::to_string(cell.rowSpan) +
                    "x" + std::to_string(cell.colSpan) + " size " + Number(cell.font.size) + " |" + Visible(cell.text));
    }
  // An empty body leaves this at the first body row, which is then described once.
  int lastFilled = headerRows + 1;
  for (int r = headerRows + 1; r <= t->Rows(); ++r)
    for (int c = 1; c <= t->Cols(); ++c)
      if (!t->At(r, c).text.empty()) lastFilled = r;
  for (int r : {headerRows + 1, lastFilled}) {
    std::string row = "body " + std::to_string(r);
    for (int c = 1; c <= t->Cols(); ++c) {
      const print::Cell& cell = t->At(r, c);
      const char a = cell.align == print::kAlignLeft ? 'L' : cell.align == print::kAlignCenter ? 'C' : 'R';
      row += std::string(" |") + a + ":" + Visible(cell.text);
    }
    out.push_back(row);
    if (lastFilled == headerRows + 1) break;
  }
  bool after = false;
  for (const print::Block& block : doc.Blocks()) {
    if (std::holds_alternative<print::Table>(block)) {
      after = true;
      continue;
    }
    // Text before the first table is skipped; lines between two tables count as foot too.
    if (!after) continue;
    std::string line = "foot";
    for (const print::TextPiece& piece : std::get<print::TextLine>(block).pieces)
      line += (piece.align == print::kAlignLeft ? " <" : piece.align == print::kAlignCenter ? " |" : " >") + piece.text;
    out.push_back(line);
  }
  return out;
}

// Compares with golden/layout-<name>.txt (lines starting with "#" are notes); with
// HYD_UPDATE_GOLDEN set, writes the file instead, to be checked by hand.
inline void ExpectPageGolden(const std::vector<std::string>& actual, const std::string& name) {
  const std::filesystem::path file =
      std::filesystem::path(__FILE__).parent_path() / "golden" / ("layout-" + name + ".txt");
  std::vector<std::string> notes, expected;
  {
    // The block closes the input stream before the same file is opened for writing below.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) (line.rfind("#", 0) == 0 ? notes : expected).push_back(line);
  }
  if (std::getenv("HYD_UPDATE_GOLDEN")) {
    std::ofstream out(file);
    for (const std::string& n : notes) out << n << "\n";
    for (const std::string& l : actual) out << l << "\n";
    return;
  }
  // A missing file and one holding only notes both fail here.
  ASSERT_FALSE(expected.empty()) << "no golden file " << file;
  EXPECT_EQ(actual.size(), expected.size()) << name << ": line count";
  // Stops at the shorter list, since a differing line count doesn't end the test.
  for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << name << " line " << i;
}

}  // namespace test
