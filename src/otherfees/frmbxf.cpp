/*
 * Edits insurance and contingency settings that are stored in the worksheet rows themselves, not
 * in a record of their own. Loading scans the main grid for row kinds 8001 and 8002 and for RowId
 * 15 and fills the boxes; confirming or clearing scans the same rows and writes them.
 * InsuranceSettingsSet ties the two together: it decides whether the next load reads the rows or
 * shows the defaults.
 */
#include "otherfees/frmbxf.h"

#include <exception>
#include <string>
#include <utility>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "properties/DialogFrame.h"
#include "shared/NumberEntry.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
using worksheet::CellNumber;

// Keeps only the leading number of a text: "12元" becomes "12", and an empty text becomes "0".
std::string Number(std::string_view s) { return text::Trim(vb::Str(vb::Val(s))); }

}  // namespace

frmbxf::frmbxf(HydBudget& program) : Form(program.App, "frmbxf"), program_(program) {
  properties::SetFixedDialogFrame(*this, "保险费设置", 4590, 4500);
  auto put = [this](ui::Control& c, ui::Control* container, float left, float top, float width, float height) {
    Add(c, container);
    c.Move(left, top, width, height);
  };
  put(Frame1, nullptr, 120, 60, 4215, 855);
  Frame1.SetCaption("工程一切险");
  put(Label1, &Frame1, 240, 360, 1500, 255);
  Label1.SetCaption("保险费率（‰）");
  put(Text1, &Frame1, 1860, 300, 1800, 300);
  put(Frame2, nullptr, 120, 1000, 4215, 1215);
  Frame2.SetCaption("第三者责任险");
  put(Label2, &Frame2, 240, 360, 1500, 255);
  Label2.SetCaption("投保金额（元）");
  put(Text2, &Frame2, 1860, 300, 1800, 300);
  put(Label3, &Frame2, 240, 760, 1500, 255);
  Label3.SetCaption("保险费率（‰）");
  put(Text3, &Frame2, 1860, 700, 1800, 300);
  put(Frame3, nullptr, 120, 2300, 4215, 1095);
  Frame3.SetCaption("不可预见费");
  put(Option1, &Frame3, 240, 300, 2200, 255);
  Option1.SetCaption("不可预见费总额（元）");
  put(Text4, &Frame3, 2500, 260, 1500, 300);
  put(Option2, &Frame3, 240, 680, 2200, 255);
  Option2.SetCaption("（10） × 费率（％）");
  put(Text5, &Frame3, 2500, 640, 1500, 300);
  for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5}) box->SetAlignment(2);
  // Set before the Click handlers are connected below, so no handler of this form runs for it;
  // Text5, which belongs to the other option, is therefore hidden by hand.
  Option1.SetValue(true);
  Text5.SetVisible(false);
  put(Command1, nullptr, 1800, 3500, 1095, 375);
  Command1.SetCaption("确定");
  put(Command2, nullptr, 3000, 3500, 1095, 375);
  Command2.SetCaption("清除");
  Command2.SetToolTipText("清除费用设置");

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Option1.Click.Connect([this] { Option1_Click(); });
  Option2.Click.Connect([this] { Option2_Click(); });
}

void frmbxf::Form_Load() {
  try {
    // With nothing stored yet, the defaults are shown and the rows are not read. The contingency
    // starts empty and its option is left as it is.
    if (program_.ModPubVar.ProjectRecords.ProjectProperties.InsuranceSettingsSet == 0) {
      Text1.SetText("3");
      Text2.SetText("1000000");
      Text3.SetText("5");
      Text4.SetText("");
      return;
    }
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    for (int r = 1; r < sheet.Rows(); ++r) {
      const double kind = CellNumber(sheet, r, col::RowKind);
      if (kind == 8001) {
        Text1.SetText(text::Trim(sheet.TextMatrix(r, col::Quantity)));
      } else if (kind == 8002) {
        const grid::TextRef cell = sheet.TextMatrix(r, col::Quantity);
        // For "1000000×5" the sign is at position 8, so the amount is the first 7 characters and
        // the rate starts at position 9. A cell without the sign leaves both boxes as they are.
        const long times = text::InStr(cell, "×");
        if (!cell.empty() && times > 0) {
          Text2.SetText(text::Trim(text::Left(cell, times - 1)));
          Text3.SetText(text::Trim(text::Mid(cell, times + 1)));
        }
      }
      // This row keeps the contingency in its RowKind cell as "option,figure": "1,5000" is a total
      // of 5000 and "2,3" is a rate of 3 %.
      if (CellNumber(sheet, r, col::RowId) == 15) {
        const grid::TextRef setting = sheet.TextMatrix(r, col::RowKind);
        std::string field1 = setting, field2;
        // The ASCII comma is tried first, and the full-width one only when there is none. Without
        // either, the whole text is the option and the figure stays empty.
        for (const char* comma : {",", "，"}) {
          if (const long at = text::InStr(setting, comma); at > 0) {
            field1 = text::Left(setting, at - 1);
            field2 = text::Mid(setting, at + text::Len(comma));
            break;
          }
        }
        // Anything after a second comma is dropped: "2,5,1" gives option 2 and figure 5.
        if (const long at = text::InStr(field2, ","); at > 0) field2 = text::Left(field2, at - 1);
        if (const long at = text::InStr(field2, "，"); at > 0) field2 = text::Left(field2, at - 1);
        // The boxes are switched here as well, so that the right one shows whether or not setting
        // the option raises its Click. An option other than 1 or 2 changes nothing.
        if (vb::Val(field1) == 1) {
          Option1.SetValue(true);
          Text4.SetVisible(true);
          Text5.SetVisible(false);
          Text4.SetText(Number(field2));
        } else if (vb::Val(field1) == 2) {
          Option2.SetValue(true);
          Text5.SetVisible(true);
          Text4.SetVisible(false);
          Text5.SetText(Number(field2));
        }
      }
    }
  } catch (const std::exception&) {
  }
}

void frmbxf::Command1_Click() {
  // Every figure is looked at before any row is written: a refused one leaves the rows as they were.
  const std::string contingency = WithoutGroupingCommas(Option1.Value() ? Text4.Text() : Text5.Text());
  // Each figure is paired with the name its message uses. Only the contingency box of the chosen
  // option is checked; what the hidden one holds does not matter.
  const std::pair<std::string, const char*> entries[] = {
      {Text1.Text(), "工程一切险的保险费率"},
      {Text2.Text(), "第三者责任险的投保金额"},
      {Text3.Text(), "第三者责任险的保险费率"},
      {contingency, Option1.Value() ? "不可预见费总额" : "不可预见费的费率"},
  };
  for (const auto& [typed, field] : entries) {
    if (const std::string problem = NumberEntryProblem(typed, field, EntrySign::kNotNegative); !problem.empty()) {
      GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
  }
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    for (int r = 1; r < sheet.Rows(); ++r) {
      const double kind = CellNumber(sheet, r, col::RowKind);
      if (kind == 8001) {
        sheet.SetTextMatrix(r, col::Quantity, Text1.Text());
      } else if (kind == 8002) {
        sheet.SetTextMatrix(r, col::Quantity, Text2.Text() + "×" + Text3.Text());
        // The rate is per mille: 1000000 at 5 ‰ costs 1000000 × 5 / 1000 = 5000. The 8001 row
        // above gets only its rate, no cost.
        sheet.SetTextMatrix(r, col::BuildInstallCost,
                            text::Trim(vb::Str(vb::Val(Text2.Text()) * vb::Val(Text3.Text()) / 1000)));
      }
      if (CellNumber(sheet, r, col::RowId) == 15) {
        // The setting is two fields: a grouping comma typed into the figure would make a third,
        // so the contingency is stored as its number.
        sheet.SetTextMatrix(r, col::RowKind, (Option1.Value() ? "1," : "2,") + contingency);
        sheet.SetTextMatrix(r, col::AdjustmentNote, "已设置");
      }
    }
    // Set after the rows are written, so that the next load reads them back. If a write throws,
    // the flag is not set here and the window stays open.
    program_.ModPubVar.ProjectRecords.ProjectProperties.InsuranceSettingsSet = 1;
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
  }
}

// Empties the same cells that confirming fills, without looking at the boxes.
void frmbxf::Command2_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    for (int r = 1; r < sheet.Rows(); ++r) {
      const double kind = CellNumber(sheet, r, col::RowKind);
      if (kind == 8001) {
        sheet.SetTextMatrix(r, col::Quantity, "");
      } else if (kind == 8002) {
        sheet.SetTextMatrix(r, col::Quantity, "");
        sheet.SetTextMatrix(r, col::BuildInstallCost, "");
      }
      if (CellNumber(sheet, r, col::RowId) == 15) {
        sheet.SetTextMatrix(r, col::RowKind, "");
        sheet.SetTextMatrix(r, col::AdjustmentNote, "");
      }
    }
    // Back to 0, so the next load offers the defaults instead of reading the emptied cells.
    program_.ModPubVar.ProjectRecords.ProjectProperties.InsuranceSettingsSet = 0;
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
  }
}

// Confirming by key runs the same handler as the button, so its checks apply there too.
void frmbxf::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
}

void frmbxf::Option1_Click() {
  Text4.SetVisible(true);
  Text5.SetVisible(false);
  // Focus moves only while the form is on screen, and after the box has been made visible, because
  // a hidden control cannot take it.
  if (Visible()) Text4.SetFocus();
}

void frmbxf::Option2_Click() {
  Text5.SetVisible(true);
  Text4.SetVisible(false);
  if (Visible()) Text5.SetFocus();
}

}  // namespace hyd
