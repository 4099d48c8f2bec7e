// The tabs 运输费用 and 原价计算: the routes and the sources of the material last clicked on the
// build-up sheet, their adoption into its row, their records per material, and the scheme files
// that keep single routes and sources for any material of any project.
#include <exception>
#include <filesystem>
#include <span>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "pricing/calculators/MaterialPriceRecords.h"
#include "pricing/calculators/frmcldjjs.h"
#include "quota/VehicleFeeStandardFile.h"
#include "shared/OutsideFiles.h"
#include "shared/Splitters.h"
#include "platform/text/PathText.h"

namespace hyd {

using namespace matcalc;

namespace {

// The cells of data rows 1 to the last, columns 1 to `cells`.
std::vector<std::vector<std::string>> DataRows(const grid::Grid& g, int cells) {
  // Column 0 holds the material's code and is left out, so cell index 0 stands for grid column 1.
  // Blank rows are included; SheetEntry and the weighting get them as they are.
  std::vector<std::vector<std::string>> rows;
  for (int r = 1; r < g.Rows(); ++r) {
    std::vector<std::string> row(cells);
    for (int c = 0; c < cells; ++c) row[c] = g.TextMatrix(r, c + 1);
    rows.push_back(std::move(row));
  }
  return rows;
}

void FillSheet(grid::Grid& g, const std::string& entry, int cells, const std::string& codeText) {
  // Cutting the grid to its caption row drops the old data, so the row added next is blank.
  g.SetRows(1);
  g.SetRows(2);
  if (entry.empty()) {
    // A material without a record still gets its code here, since editing, storing and adopting
    // all look for it in row 1.
    g.SetTextMatrix(1, 0, codeText);
    return;
  }
  const SheetRecord rec = ReadSheetEntry(entry, cells);
  // Three stored rows need four grid rows with the caption; a record without rows still leaves one
  // blank row.
  g.SetRows(std::max<int>(2, static_cast<int>(rec.rows.size()) + 1));
  g.SetTextMatrix(1, 0, vb::CStr(rec.code));
  for (std::size_t i = 0; i < rec.rows.size(); ++i)
    for (int c = 0; c < cells; ++c) g.SetTextMatrix(static_cast<int>(i) + 1, c + 1, rec.rows[i][c]);
}

// The cells of a route or a source that make its row count: a record ends at the first row with
// none of them, and a last row with any of them gets a blank row after it.
std::span<const int> KeyColumns(bool transport) {
  // These are grid columns, with the weight last. StoreSheet subtracts 1 from each to get indexes
  // into the cells of DataRows.
  static constexpr int kRoute[] = {1, 2, 3, 9}, kSource[] = {1, 2, 3};
  return transport ? std::span<const int>(kRoute) : std::span<const int>(kSource);
}

}  // namespace

// Switches both sheets to the material in the given build-up row. What they hold now is stored
// first, because FillSheet overwrites it.
void frmcldjjs::LoadMaterialSheets(int row) {
  if (vb::Val(VSFlexGrid3.TextMatrix(1, 0)) > 0) Ysubc();
  if (vb::Val(VSFlexGrid4.TextMatrix(1, 0)) > 0) Yjabc();
  const grid::TextRef codeText = VSFlexGrid1.TextMatrix(row, bu::Code);
  const double k = vb::Val(codeText);
  const ResourceTables& t = Tables();
  // A code outside the tables is never used as an index: the sheets are then shown empty, with the
  // code text as it stands in the row.
  const bool inRange = k >= 0 && k <= ResourceTables::kMaxPriceRows;
  const long code = inRange ? static_cast<long>(k) : 0;
  FillSheet(VSFlexGrid3, inRange ? t.TransportCostRows[code] : std::string(), kTransportCells, codeText);
  FillSheet(VSFlexGrid4, inRange ? t.OriginalPriceRows[code] : std::string(), kSourceCells, codeText);
}

// Writes one sheet into the project's record for the material named in row 1. It catches its own
// errors and reports them, so callers go on afterwards.
void frmcldjjs::StoreSheet(bool transport) {
  const grid::Grid& g = transport ? VSFlexGrid3 : VSFlexGrid4;
  const double k = vb::Val(g.TextMatrix(1, 0));
  if (k == 0) {
    Message("请选择材料代号后再保存。", "问题提示");
    return;
  }
  try {
    if (k < 0 || k > ResourceTables::kMaxPriceRows) vb::Raise(vb::kSubscriptOutOfRange);
    const long code = static_cast<long>(k);
    std::vector<int> keys;
    // For routes, columns 1, 2, 3 and 9 become cells 0, 1, 2 and 8.
    for (int c : KeyColumns(transport)) keys.push_back(c - 1);
    const std::string entry = SheetEntry(code, DataRows(g, transport ? kTransportCells : kSourceCells), keys);
    std::string& record = (transport ? Tables().TransportCostRows : Tables().OriginalPriceRows)[code];
    // Each click on a material stores the sheets, so without this test merely looking around would
    // mark the project as modified.
    if (record == entry) return;
    record = entry;
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    Message(transport ? "在保存运输费用文件时出错，请再试试。" : "在保存原价计算文件时出错，请再试试。", "问题提示");
  }
}

void frmcldjjs::Ysubc() { StoreSheet(true); }
void frmcldjjs::Yjabc() { StoreSheet(false); }

void frmcldjjs::SheetClick(grid::Grid& g) {
  try {
    // Until a material has been chosen there is no code to store rows under, so the sheet takes no
    // typing.
    g.SetEditable(vb::Val(g.TextMatrix(1, 0)) > 0 ? grid::kEditKeyboardMouse : grid::kEditNone);
    // Column 2 is the vehicle on the routes sheet but the price on the sources sheet, so only the
    // routes get the list.
    if (&g == &VSFlexGrid3) g.SetComboList(g.Col() == 2 ? std::string(kTransportModeList) : std::string());
  } catch (const std::exception&) {
  }
}

void frmcldjjs::SheetAfterRowColChange(grid::Grid& g, int newRow) {
  try {
    // Only the last row can call for a new blank row. One is added as soon as any key cell is
    // filled, and an empty last row adds none.
    if (newRow != g.Rows() - 1) return;
    for (int c : KeyColumns(&g == &VSFlexGrid3))
      if (!g.TextMatrix(newRow, c).empty()) {
        g.AddItem("");
        return;
      }
  } catch (const std::exception&) {
  }
}

void frmcldjjs::SheetAfterEdit(grid::Grid& g, int row, int col) {
  try {
    if (!TakeNumberCell(g, row, col)) return;
    // Typing does not change the current row, so the check for a new blank row is made here as
    // well.
    SheetAfterRowColChange(g, row);
    g.SetTextMatrix(row, col, StripCommasFrom(g.TextMatrix(row, col)));
  } catch (const std::exception&) {
  }
}

void frmcldjjs::DeleteSheetRow(grid::Grid& g, grid::Grid& other, const char* question) {
  if (!Ask(question)) return;
  try {
    if (g.Row() >= 1) g.RemoveItem(g.Row());
    // Removing the last data row would leave only captions, and row 1 is needed for the code.
    if (g.Rows() <= 1) g.SetRows(2);
    // Deleting row 1 takes the code with it. It is copied from the other sheet, which
    // LoadMaterialSheets filled for the same material.
    g.SetTextMatrix(1, 0, other.TextMatrix(1, 0));
  } catch (const std::exception&) {
  }
}

void frmcldjjs::Command3_Click() { DeleteSheetRow(VSFlexGrid3, VSFlexGrid4, "要删除本运输费用行的数据，确定吗？"); }
void frmcldjjs::Command7_Click() { DeleteSheetRow(VSFlexGrid4, VSFlexGrid3, "要删除本材料原价行的数据，确定吗？"); }

// Returns 0 both when no material is chosen and when the user declines, so callers simply stop on
// 0 without another message.
double frmcldjjs::AdoptionCode(const grid::Grid& g, const char* what) {
  const double code = vb::Val(g.TextMatrix(1, 0));
  if (code == 0) {
    Message("请在下拉列表框中选择材料后再试试。", "问题提示");
    return 0;
  }
  return Ask("要采用代号为" + vb::StrTrim(code) + what) ? code : 0;
}

void frmcldjjs::Command6_Click() {
  const double code = AdoptionCode(VSFlexGrid3, "的运输费用，确定吗？");
  if (code == 0) return;
  try {
    // Combines all routes into one set of five figures, as the build-up row has room for only one
    // route.
    const FreightResult f = WeightedFreight(DataRows(VSFlexGrid3, kTransportCells));
    const int j = BuildUpRowOf(code);
    // The material may have been deleted from the build-up sheet since its routes were loaded; its
    // figures are then not written anywhere.
    if (j >= 0) {
      VSFlexGrid1.SetTextMatrix(j, bu::Rate, AdoptedText(f.rate));
      VSFlexGrid1.SetTextMatrix(j, bu::Distance, AdoptedText(f.distance));
      VSFlexGrid1.SetTextMatrix(j, bu::Handling, AdoptedText(f.handling));
      VSFlexGrid1.SetTextMatrix(j, bu::Handlings, AdoptedText(f.handlings));
      VSFlexGrid1.SetTextMatrix(j, bu::Other, AdoptedText(f.other));
    }
    Bg1yd();
  } catch (const std::exception&) {
    Message("在将本材料的运输费用写入到材料单价表中出错，请再试试。", "问题提示");
  }
}

void frmcldjjs::Command9_Click() {
  const double code = AdoptionCode(VSFlexGrid4, "的材料原价，确定吗？");
  if (code == 0) return;
  try {
    // Reduces the sources to a single price, which replaces the price typed in the material's row.
    const double s = WeightedPrice(DataRows(VSFlexGrid4, kSourceCells));
    const int j = BuildUpRowOf(code);
    if (j >= 0) VSFlexGrid1.SetTextMatrix(j, bu::Price, AdoptedText(s));
    Bg1yd();
  } catch (const std::exception&) {
    Message("在将本材料的材料原价写入到材料单价表中出错，请再试试。", "问题提示");
  }
}

// ---- Scheme files ------------------------------------------------------------------------------

std::string frmcldjjs::SchemePath(bool transport) const {
  const std::string file = std::string(kVehicleFeeStandardFolder) + (transport ? "\\运输费用方案.txt" : "\\原价计算方案.txt");
  return text::Utf8Of(program_.Data.PathOf(file));
}

// Appends the current row to the scheme file as one line, with the material's code and name in
// front. It needs a code in row 1 and a place in column 1 of the current row.
void frmcldjjs::SaveScheme(grid::Grid& g, bool transport) {
  const int r = g.Row();
  if (vb::Val(g.TextMatrix(1, 0)) == 0 || r < 1 || text::Trim(g.TextMatrix(r, 1)).empty()) {
    Message(transport ? "没有材料代号或起讫地点，不能保存运输费用方案。" : "没有材料代号或起讫地点，不能保存原价计算方案。",
            "信息提示");
    return;
  }
  try {
    const double k = vb::Val(g.TextMatrix(1, 0));
    const long code = vb::CLng(k);
    // Checked before the name is looked up by the code.
    if (!ResourceTables::IsCode(code)) vb::Raise(vb::kSubscriptOutOfRange);
    std::vector<std::string> cells;
    // The weight, column 9 of a route and 3 of a source, is not saved, so LoadScheme does not fill
    // it.
    for (int c = 1; c <= (transport ? 8 : 2); ++c) cells.push_back(g.TextMatrix(r, c));
    const std::string line = SchemeLine(code, Tables().ResourceName[code], cells);
    // The folder is made when it is missing, and the list shows the line only once it is saved.
    const std::filesystem::path path = text::PathOf(SchemePath(transport));
    std::filesystem::create_directories(path.parent_path());
    text::AppendLines(path, {line});
    (transport ? List2 : List3).AddItem(line);
  } catch (const std::exception& e) {
    Message(FailedSaveText(e, SchemePath(transport),
                           transport ? "在查找运输费用方案时出错，请再试试。" : "在查找原价计算方案时出错，请再试试。"),
            "信息提示");
  }
}

void frmcldjjs::ListSchemes(ui::ListBox& list, bool transport) {
  try {
    // Cleared before the file is looked for, so a missing file leaves an empty list instead of old
    // lines.
    list.Clear();
    const std::filesystem::path path = text::PathOf(SchemePath(transport));
    if (!std::filesystem::is_regular_file(path)) {
      Message(transport ? "没有查找到运输费用方案，请再试试。" : "没有查找到原价计算方案，请再试试。", "信息提示");
      return;
    }
    for (const std::string& line : text::ReadLines(path)) {
      std::string trimmed = text::Trim(line);
      if (!trimmed.empty()) list.AddItem(std::move(trimmed));
    }
  } catch (const std::exception&) {
    Message(transport ? "在查找运输费用方案时出错，请再试试。" : "在查找原价计算方案时出错，请再试试。", "信息提示");
  }
}

void frmcldjjs::LoadScheme(ui::ListBox& list, grid::Grid& g, bool transport) {
  try {
    if (list.ListIndex() < 0) return;
    const std::string line = list.Text();
    // A scheme line starts with its material's code, so a line without a positive number in front
    // is ignored. The code is not compared with the sheet's: a scheme may be used for any
    // material.
    if (vb::Val(line) <= 0) return;
    int r = g.Rows() - 1;
    // The last row is filled when its place is empty; otherwise a row is added, so no entered
    // route or source is overwritten.
    if (!text::Trim(g.TextMatrix(r, 1)).empty()) {
      g.AddItem("");
      r = g.Rows() - 1;
    }
    if (transport) {
      const std::vector<std::string> f = SplitRecord(line, Splitter::Fields20);
      // Code and name come before the cells in the line, so the fields are shifted by two: column
      // 1 takes field 3 and column 8 takes field 10. The first three are text and are copied
      // unchanged.
      for (int c = 1; c <= 3; ++c) g.SetTextMatrix(r, c, FieldOf(f, c + 2));
      for (int c = 4; c <= 8; ++c) g.SetTextMatrix(r, c, SchemeNumberText(FieldOf(f, c + 2)));
    } else {
      const std::vector<std::string> f = SplitRecord(line, Splitter::ResourceRecord);
      g.SetTextMatrix(r, 1, FieldOf(f, 3));
      g.SetTextMatrix(r, 2, SchemeNumberText(FieldOf(f, 4)));
    }
  } catch (const std::exception&) {
    Message(transport ? "在选定运输费用方案时出错，请再试试。" : "在选定原价计算方案时出错，请再试试。", "信息提示");
  }
}

void frmcldjjs::Command5_Click() { ListSchemes(List2, true); }
void frmcldjjs::Command10_Click() { ListSchemes(List3, false); }
void frmcldjjs::Command8_Click() { SaveScheme(VSFlexGrid3, true); }
void frmcldjjs::Command11_Click() { SaveScheme(VSFlexGrid4, false); }
void frmcldjjs::List2_DblClick() { LoadScheme(List2, VSFlexGrid3, true); }
void frmcldjjs::List3_DblClick() { LoadScheme(List3, VSFlexGrid4, false); }

}  // namespace hyd
