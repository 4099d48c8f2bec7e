#pragma once
// The preview under test: a fake report window (its grid, options, sheet counters and item boxes)
// and a preview window built over it on the scripted host.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PreviewFakeReport.h"
#include "platform/grid/Grid.h"
#include "platform/print/Document.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormSlot.h"
#include "platform/ui/Keys.h"
#include "reports/preview/PageLayoutTable.h"
#include "reports/preview/PlainLayout.h"
#include "reports/preview/ReportPageSource.h"
#include "reports/preview/frmdyyl.h"
#include "support/ScriptedHost.h"

namespace test {

class PreviewFixture : public ::testing::Test {
 protected:
  PreviewFixture() {
    report.options.title = "测试报表";
    report.options.reportTitle = "  01表  总概（预）算表  ";
    report.options.marginTop = "600";
    report.options.marginLeft = "700";
    report.options.marginRight = "500";
    host.SetNow({2026, 5, 1, 9, 5, 7});
  }

  hyd::frmdyyl& Preview() { return preview.Get(); }
  print::Document& Doc() { return preview->vp.Doc(); }
  // The table drawn (the document's first); an error when nothing was drawn.
  const print::Table& Table() {
    for (const print::Block& block : Doc().Blocks())
      if (auto* table = std::get_if<print::Table>(&block)) return *table;
    throw std::logic_error("no table");
  }
  // The text of a cell of the table drawn ("" outside it).
  std::string Cell(int row, int col) {
    for (const print::Block& block : Doc().Blocks())
      if (auto* table = std::get_if<print::Table>(&block)) {
        if (row > table->Rows() || col > table->Cols()) return "";
        return table->At(row, col).text;
      }
    return "";
  }
  // The text lines of the document, each piece marked by its alignment: "<" left, "|" centred,
  // ">" right; tables are "[table]".
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const print::Block& block : Doc().Blocks()) {
      if (std::holds_alternative<print::Table>(block)) {
        lines.push_back("[table]");
        continue;
      }
      std::string line;
      for (const print::TextPiece& piece : std::get<print::TextLine>(block).pieces)
        line += (piece.align == print::kAlignLeft ? "<" : piece.align == print::kAlignCenter ? "|" : ">") + piece.text;
      lines.push_back(line);
    }
    return lines;
  }
  // The first body cell of each printed document.
  std::vector<std::string> PrintedFirstCells() {
    std::vector<std::string> cells;
    for (const auto& call : host.Printed()) {
      std::string first;
      for (const print::Page& page : call.pages)
        for (const print::PageCell& cell : page.cells)
          if (first.empty() && !cell.lines.empty() && cell.lines[0].find(',') != std::string::npos)
            first = cell.lines[0];
      cells.push_back(first);
    }
    return cells;
  }

  ScriptedHost host;
  ui::Application app{host, "/tmp"};
  FakeReportWindow report;
  hyd::PageLayoutTable layouts = hyd::DefaultPageLayouts();
  ui::FormSlot<hyd::frmdyyl> preview{[this] { return std::make_unique<hyd::frmdyyl>(app, report, layouts); }};
};

}  // namespace test
