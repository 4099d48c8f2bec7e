#pragma once
// The document the print tests of the desktop host print: two pages, a title and a 60-row table.
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "platform/print/Document.h"
#include "support/ScriptedHost.h"

namespace test {

// Two pages: a title and a 60-row table with a shaded header (on the scripted host's metrics a
// 10 pt row is 300 twips, 46 to an A4 page).
class PrintPreviewTest : public ::testing::Test {
 protected:
  PrintPreviewTest() : doc(host) {
    GuiApp();
    doc.font.size = 10;
    doc.StartDoc();
    doc.textAlign = print::kAlignCenter;
    doc.Paragraph("预览");
    doc.StartTable();
    doc.SetTableCell(print::TableSetting::kCols, 3.0);
    doc.SetTableCell(print::TableSetting::kRows, 60.0);
    doc.SetTableCell(print::TableSetting::kColWidth, 3000.0);
    doc.SetTableCell(print::TableSetting::kBackColor, std::string("255"), {1, 0});  // red
    for (int r = 1; r <= 60; ++r) doc.SetTableCell(print::TableSetting::kText, "第" + std::to_string(r) + "行", {r, 1});
    doc.EndTable();
    doc.EndDoc();
  }

  ScriptedHost host;
  print::Document doc;
};

}  // namespace test
