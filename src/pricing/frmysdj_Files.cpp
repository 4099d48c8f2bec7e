// The price files: 保存单价 writes a unit-price file, 打开 previews the prices of a unit-price
// file, another project or an information-price list, 采用 takes the previewed prices.
#include <algorithm>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/sys/Paths.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "shared/SaveTarget.h"
#include "pricing/UnitPriceFiles.h"
#include "pricing/frmysdj.h"
#include "shared/NumberEntry.h"
#include "shared/OutsideFiles.h"

namespace hyd {

using namespace pricing;

// Moves prices between the window and files in three button handlers. Saving checks grid 1 and
// writes it out. Opening reads and parses the chosen file completely, shows its prices in
// VSFlexGrid3 and applies its other rows to the shared tables. Taking the prices is a separate,
// confirmed step that copies the preview into the tables and grid 1, so it depends on what was
// opened before. A cancelled dialog arrives as an exception and ends the handler silently.
void frmysdj::Command13_Click() {
  std::string path;
  try {
    ui::FileDialog dialog;
    dialog.cancelError = true;
    dialog.filter = "Quarvel单价文件(*.gdj)|*.gdj";
    dialog.initDir = sys::JoinPath(program_.App.Path(), "项目文件夹");
    const std::string name = text::Trim(Pub().ProjectRecords.ProjectProperties.ProjectName);
    // A project named X suggests X单价.gdj; without a name it is 新文件单价.gdj.
    dialog.fileName = (name.empty() ? std::string("新文件单价") : name + "单价") + ".gdj";
    path = GetHost().SaveFile(dialog);
  } catch (const std::exception&) {
    return;  // cancelled
  }
  try {
    if (!ConfirmSaveTarget(GetHost(), path, ".gdj")) return;
    // A price its own 打开 would refuse (pasted, or brought by a calculator) is named, and nothing
    // is written.
    const grid::Grid& g = VSFlexGrid1;
    // Starts below the caption row and stops at the first bad entry. The return comes before
    // WriteLines, so a file already at that path keeps its contents.
    for (int r = 1; r < g.Rows(); ++r) {
      for (int c : {g1::Limit, g1::Budget, g1::Extra}) {
        // Builds the field's name from the row and the column caption, for example 水泥（12）的预算价, so
        // the user can find the cell.
        const std::string field = text::Trim(g.TextMatrix(r, g1::Name)) + "（" + text::Trim(g.TextMatrix(r, g1::Code)) +
                                  "）的" + text::Trim(g.TextMatrix(0, c));
        if (const std::string problem = NumberEntryProblem(g.TextMatrix(r, c), field); !problem.empty()) {
          GetHost().MsgBox(problem + "单价文件没有保存。", ui::kOkOnly, ui::kInformation, "问题提示");
          return;
        }
      }
    }
    text::WriteLines(sys::NativePath(path), UnitPriceFileLines(VSFlexGrid1, Tables()));
  } catch (const vb::Error& e) {
    const std::string why = FileWriteFailureText(sys::DisplayPath(path), e.Number());
    // The error number picks a specific reason; an empty text means there is none for that number,
    // and the general message is shown instead.
    if (!why.empty()) GetHost().MsgBox(why, ui::kOkOnly, ui::kInformation, "问题提示");
    else Fail("在保存为单价文件时出错，请再试试。", "问题提示");
  } catch (const std::exception&) {
    Fail("在保存为单价文件时出错，请再试试。", "问题提示");
  }
}

void frmysdj::Command7_Click() {
  std::string path;
  try {
    ui::FileDialog dialog;
    dialog.cancelError = true;
    const std::string& project = Pub().ProjectState.ProjectPath;
    const long slash = std::max(text::InStrRev(project, "\\"), text::InStrRev(project, "/"));
    dialog.initDir = project.empty() || slash == 0 ? sys::JoinPath(program_.App.Path(), "项目文件夹")
                                                  : text::Left(project, slash);
    dialog.filter =
        "单价文件(*.gdj;*.qpj;*.txt)|*.gdj;*.qpj;*.txt|Quarvel单价文件(*.gdj)|*.gdj|Quarvelvoze(*.qpj)|*.qpj|"
        "信息价文件(*.txt)|*.txt|all files(*.*)|*.*";
    path = GetHost().OpenFile(dialog);
  } catch (const std::exception&) {
    return;  // cancelled
  }
  if (path.empty()) return;
  auto refuse = [&](const std::string& message) {
    GetHost().MsgBox(message, ui::kOkOnly, ui::kInformation, "问题提示");
  };
  try {
    // The boxes are read once, at opening; ticking them afterwards does not alter a file already
    // read.
    const PriceFileOptions options{Check1.Value() == ui::kChecked, Check2.Value() == ui::kChecked};
    // The read is limited to kLargestReadFile, and the GB18030 bytes are decoded before any
    // parsing.
    const std::string text = text::DecodeGb18030(text::ReadFileBytes(sys::NativePath(path), kLargestReadFile));
    const PriceFileContent content = ReadPriceFile(PriceFileKindOf(path), text, Tables(), options);
    // Read whole: only now do the preview and the tables change.
    ResourceTables& t = Tables();
    grid::Grid& g = VSFlexGrid3;
    // Cutting to 11 rows drops the tail of a longer earlier preview; the loop then blanks the ten
    // rows left, while the captions in row 0 stay.
    g.SetRows(11);
    for (int r = 1; r <= 10; ++r)
      for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
    int row = 1;
    for (const PreviewPrice& p : content.prices) {
      if (g.Rows() < row + 2) g.SetRows(row + 2);
      g.SetTextMatrix(row, g3::Serial, p.serial);
      // The file's own name and unit win; where it gives none, the tables supply them. The limit
      // price is always the tables' own.
      g.SetTextMatrix(row, g3::Name, p.name ? *p.name : t.ResourceName[p.code]);
      g.SetTextMatrix(row, g3::Code, std::to_string(p.code));
      g.SetTextMatrix(row, g3::Unit, p.unit ? *p.unit : t.ResourceUnit[p.code]);
      SetNumberOrEmpty(g, row, g3::Limit, t.ResourceLimitPrice[p.code]);
      g.SetTextMatrix(row, g3::Budget, vb::CStr(p.price));
      ++row;
    }
    // Leaves exactly one blank row at the end, which Command8_Click counts on. Three prices end
    // with row = 4 and 5 rows; no prices leave the captions and a blank row.
    g.SetRows(row + 1);
    ApplyPriceFileRows(content, t);
    // Prices alone are merely previewed and do not mark the project as modified; any of these
    // other contents does.
    if (!content.buildUps.empty() || content.siteFeeRate || !content.selfProduced.empty() ||
        !content.transport.empty() || !content.original.empty())
      Pub().ProjectState.ProjectModified = 1;
  } catch (const DamagedFileError& e) {
    refuse("在打开单价文件时出错：" + DamageText(e) + "，未采用其中任何数据。");
  } catch (const vb::Error& e) {
    // Running out of memory is reported as a file too large to read, not as a damaged one.
    if (e.Number() == vb::kOutOfMemory) refuse(FileTooLargeToReadText(sys::DisplayPath(path)));
    else refuse("在打开单价文件时出错，文件已损坏或不是单价文件，未采用其中任何数据。");
  } catch (const std::exception&) {
    refuse("在打开单价文件时出错，文件已损坏或不是单价文件，未采用其中任何数据。");
  }
}

void frmysdj::Command8_Click() {
  if (GetHost().MsgBox("如果采用本材料单价后，将是不可恢复的。\r\n您确认吗？", ui::kYesNo, ui::kExclamation,
                       "问题提示") != ui::kAnswerYes)
    return;
  try {
    ResourceTables& t = Tables();
    const grid::Grid& preview = VSFlexGrid3;
    // Rows() - 2 is the last filled row, because the preview ends in one blank row: 5 rows give
    // rows 1 to 3.
    for (int r = 1; r <= preview.Rows() - 2; ++r)
      t.ResourceBudgetPrice[CheckedCode(CodeAt(preview, r, g3::Code))] = Num(preview, r, g3::Budget);
    grid::Grid& g = VSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r) {
      const long code = CheckedCode(CodeAt(g, r, g1::Code));
      // Rows whose price already agrees are skipped; for the others the colour is set again with
      // the text, since it depends on price against limit.
      if (Num(g, r, g1::Budget) == t.ResourceBudgetPrice[code]) continue;
      g.SetTextMatrix(r, g1::Budget, vb::CStr(t.ResourceBudgetPrice[code]));
      g.SetCell(grid::CellForeColor, r, g1::Budget, PriceColor(t.ResourceLimitPrice[code], t.ResourceBudgetPrice[code]));
    }
    Pub().ProjectState.ProjectModified = 1;
    // Called last, when the tables already hold the new prices.
    Bg2js();
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
