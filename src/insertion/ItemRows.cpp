/*
 * Writes picked items into the worksheet by two routes. InsertPickedRows lets the main window's
 * Chrh open each row, then fills and styles it and mirrors it in the outline tree. On the direct
 * route the caller opens a row with InsertDirectRow, fills its cells and closes with
 * FinishDirectRow. The first route starts from the grid's current row, the second from
 * ProjectState.CurrentRow; both leave the new row current and set ProjectModified. The remaining
 * functions inspect rows for numbering and for places where insertion is refused.
 */
#include "insertion/ItemRows.h"

#include <algorithm>
#include <exception>

#include "insertion/ItemCatalogue.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/RowStyle.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::insertion {

namespace col = worksheet_columns;

InsertOutcome InsertPickedRows(HydBudget& program, const std::vector<PickedItemRow>& rows, bool spareInFreeTable) {
  frmzhuct& main = program.frmzhuct.Get();
  grid::Grid& sheet = main.VSFlexGrid1;
  ModPubVar& pub = program.ModPubVar;
  ProjectState& project = pub.ProjectState;
  ProjectProperties& properties = pub.ProjectRecords.ProjectProperties;
  const worksheet::RowInsertionRules rules{project.ProjectKind, project.ProjectSubKind,
                                           static_cast<double>(pub.DisplaySettings.RowHeight)};
  const bool tree = main.TreeView4.Visible();
  const int start = sheet.Row();
  // Just the start row is tested in advance, and row 0 or less is no place to insert. An empty
  // list skips the test and ends as kDone.
  if (!rows.empty() && (start < 1 || !worksheet::MayInsertBelow(sheet, start, rules))) {
    main.GetHost().MsgBox("不能在本行下面添加项目，请选定其他行后再添加。", ui::kOkOnly, ui::kInformation, "问题提示");
    return InsertOutcome::kRefused;
  }
  // Covers the whole loop, and is put back to 0 on the failure path as well as the normal one.
  if (tree) properties.AllowInsertInTreeView = 1;
  try {
    for (const PickedItemRow& item : rows) {
      const int r = sheet.Row();
      // On a free table's last row an extra row is opened first, to remain as the empty one. With
      // 10 rows and r = 9, the second Chrh then puts the item at row 10 and the spare moves to 11.
      if (spareInFreeTable && rules.FreeTable() && r >= sheet.Rows() - 1 && !main.Chrh()) vb::Raise(5);
      // The target is reckoned from r, so the current row is set to r again in case the extra
      // insertion moved it.
      sheet.SetRow(r);
      if (!main.Chrh()) vb::Raise(5);
      const int target = r + 1;
      // Set before the cells are written, so that a failure further on still leaves the project
      // marked as modified.
      project.ProjectModified = 1;
      if (!item.level.empty()) sheet.SetTextMatrix(target, col::Level, item.level);
      std::string itemNumber = item.itemNumber, treeText = item.treeText;
      if (item.numberAmongSiblings) {
        // Worked out when the row is already in place, so rows written earlier in this same loop
        // count as siblings.
        const std::string number =
            NumberAmongSiblings(program, target, static_cast<int>(vb::Val(item.level)), item.prefix, item.number);
        itemNumber = item.prefix + number;
        // Relies on the tree text beginning with the original number, whose length in bytes is cut
        // off and replaced.
        if (number != item.number) treeText = number + treeText.substr(item.number.size());
      }
      sheet.SetTextMatrix(target, col::ItemNumber, itemNumber);
      sheet.SetTextMatrix(target, col::Name, item.name);
      sheet.SetTextMatrix(target, col::Unit, item.unit);
      if (!item.rowKind.empty()) sheet.SetTextMatrix(target, col::RowKind, item.rowKind);
      // Styling follows the level, so it has to come after the level cell is written.
      worksheet::StyleRowByLevel(sheet, target, pub.DisplaySettings, worksheet::QuotaTest::kAfterLevel, col::Fixed);
      if (main.Menuxsjdxs.Checked()) worksheet::MakeOutlineNode(sheet, target);
      if (tree && main.TreeView4.SelectedItem()) {
        ui::Node* selected = main.TreeView4.SelectedItem();
        // The node goes in right after the selected one, keyed by the new row's RowId and "_".
        // Selecting it afterwards makes the next item's node follow it, in the order of the rows.
        ui::Node& node = main.TreeView4.Nodes().Add(
            *selected, ui::kTvwNext, worksheet::DecimalText(worksheet::CellNumber(sheet, target, col::RowId)) + "_",
            treeText, item.image, item.selectedImage);
        main.TreeView4.SetSelectedItem(&node);
      }
      // The next item is inserted below this row, which keeps the picked order.
      sheet.SetRow(target);
    }
  } catch (const std::exception&) {
    if (tree) properties.AllowInsertInTreeView = 0;
    return InsertOutcome::kFailed;
  }
  if (tree) properties.AllowInsertInTreeView = 0;
  project.ProjectModified = 1;
  return InsertOutcome::kDone;
}

int InsertDirectRow(HydBudget& program) {
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  const ModPubVar& pub = program.ModPubVar;
  // Counts from the stored CurrentRow, not the grid's own row, so the caller must have that up to
  // date.
  const int r = pub.ProjectState.CurrentRow + 1;
  sheet.AddItem("", r);
  sheet.SetRowHeight(r, pub.DisplaySettings.RowHeight);
  sheet.SetTextMatrix(r, col::RowId, worksheet::DecimalText(worksheet::NextRowId(sheet)));
  return r;
}

void FinishDirectRow(HydBudget& program, int row, bool spareInFreeTable) {
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  ModPubVar& pub = program.ModPubVar;
  sheet.SetRow(row);
  const bool freeTable = pub.ProjectState.ProjectKind == 3 && pub.ProjectState.ProjectSubKind == 88;
  // A spare is added just when the new row is the last one. Its RowId is the new row's plus one,
  // so 120 is followed by 121.
  if (spareInFreeTable && freeTable && row == sheet.Rows() - 1) {
    sheet.AddItem("");
    sheet.SetRowHeight(row + 1, pub.DisplaySettings.RowHeight);
    sheet.SetTextMatrix(row + 1, col::RowId,
                        worksheet::DecimalText(worksheet::CellNumber(sheet, row, col::RowId) + 1));
  }
  pub.ProjectState.ProjectModified = 1;
}

namespace {

// A row no item's siblings reach past: a standard row of an estimate (RowId below 100) or of a
// bill (below 80); a free table has none.
bool StandardRow(const ProjectState& project, double id) {
  // An estimate's ids 1 to 99 end a sibling search, and 100 is the first that does not.
  if (project.ProjectKind == 1) return id < 100;
  if (project.ProjectKind == 3 && project.ProjectSubKind != 88) return id < 80;
  return false;
}

// The value of a sibling's number: the numeral's at level 1, the whole number's below.
int NumberValue(const std::string& number, int level) {
  if (level == 1) return ItemNumeralValue(number);
  const double v = vb::Val(number);
  // The range is tested before the cast, which keeps the conversion within int. "12" gives 12,
  // while "2.5" and text without a number give 0 and do not raise the highest number.
  return v >= 1 && v < 100000 && v == static_cast<int>(v) ? static_cast<int>(v) : 0;
}

}  // namespace

std::string NumberAmongSiblings(HydBudget& program, int row, int level, std::string_view prefix,
                                const std::string& number) {
  const grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  const ProjectState& project = program.ModPubVar.ProjectState;
  // Without a number or a level there is nothing to compare, and the number goes back unchanged.
  if (number.empty() || level < 1) return number;
  const auto bare = [&](int r) {
    std::string n = text::Trim(sheet.TextMatrix(r, col::ItemNumber));
    // Strips the prefix, so that siblings stored with and without it compare alike.
    if (!prefix.empty() && n.starts_with(prefix)) n = text::Trim(n.substr(prefix.size()));
    return n;
  };
  bool taken = false;
  int highest = 0;
  // Upwards to the parent, then downwards to the next row of a lower level.
  for (int step : {-1, 1}) {
    // The scan starts beside the row, so the row's own cell is not counted, and it leaves out row
    // 0.
    for (int r = row + step; r >= 1 && r < sheet.Rows(); r += step) {
      if (StandardRow(project, worksheet::CellNumber(sheet, r, col::RowId))) break;
      const double lv = worksheet::CellNumber(sheet, r, col::Level);
      // A row of a higher rank ends the scan in this direction. Rows without a level and deeper
      // rows are passed over by the next test.
      if (lv >= 1 && lv < level) break;
      if (lv != level) continue;
      const std::string n = bare(r);
      if (n == number) taken = true;
      highest = std::max(highest, NumberValue(n, level));
    }
  }
  if (!taken) return number;
  // With siblings 1, 2 and 5, a new "2" becomes "6", while a new "3" is free and stays "3". At
  // level 1, 一 beside 一 and 三 becomes 四; past 十五 the numeral is empty.
  return level == 1 ? ItemNumeral(highest + 1) : std::to_string(highest + 1);
}

double RowIdOf(HydBudget& program, int row) {
  const grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  return row >= 1 && row < sheet.Rows() ? worksheet::CellNumber(sheet, row, col::RowId) : 0;
}

bool KeptBelow(HydBudget& program, InsertionPath path, int row) {
  const ProjectState& project = program.ModPubVar.ProjectState;
  const double id = RowIdOf(program, row);
  if (project.ProjectKind == 1) {
    // In an estimate, id 1 is refused for quotas alone and id 40 for item tables alone, while ids
    // 2 to 32 are refused on every path.
    const double from = path == InsertionPath::kQuota ? 1 : 2;
    const double to = path == InsertionPath::kCatalogue ? 50 : 32;
    return id >= from && id <= to;
  }
  if (project.ProjectKind == 3) {
    if (path == InsertionPath::kModule && project.ProjectSubKind == 88) return false;
    return id >= 8 && id <= 16;
  }
  return false;
}

}  // namespace hyd::insertion
