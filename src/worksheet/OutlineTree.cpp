#include "worksheet/OutlineTree.h"

#include <array>
#include <optional>

#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

double Level(const grid::Grid& sheet, int row) { return CellNumber(sheet, row, col::Level); }
bool HasQuotaNumber(const grid::Grid& sheet, int row) { return !CellBlank(sheet, row, col::QuotaNumber); }

// The key the parent pass writes for a candidate row; the node pass refuses a RowId that is no
// number when it adds that row's own node.
std::string KeyOf(const grid::Grid& sheet, int row) { return vb::StrTrim(CellNumber(sheet, row, col::RowId)) + "_"; }

std::string NumberedName(const grid::Grid& sheet, int row) {
  return CellTrimmed(sheet, row, col::ItemNumber) + " " + CellTrimmed(sheet, row, col::Name);
}

struct NodeLook {
  std::string text;
  int image = 0;
};

// A row without a quota number, by its level: levels between the whole ones go with the one below.
NodeLook LookByLevel(const grid::Grid& sheet, int row, const OutlineProject& project) {
  const double level = Level(sheet, row);
  if (level < 1) return {CellTrimmed(sheet, row, col::Name), 3};
  int image = 23;
  if (level < 2) image = 5;
  else if (level < 3) image = project.Bill() ? 9 : 7;
  else if (level < 4) image = project.Bill() ? 11 : 9;
  return {NumberedName(sheet, row), image};
}

constexpr int kQuotaImage = 13;

NodeLook SwitchLook(const grid::Grid& sheet, int row, const OutlineProject& project) {
  if (HasQuotaNumber(sheet, row))
    return {CellTrimmed(sheet, row, col::QuotaNumber) + " " + CellTrimmed(sheet, row, col::Name), kQuotaImage};
  return LookByLevel(sheet, row, project);
}

std::string QuantityNote(const grid::Grid& sheet, int row) {
  return " [数量:" + vb::StrTrim(CellNumber(sheet, row, col::Quantity)) + sheet.TextMatrix(row, col::Unit) + "]";
}

NodeLook DataLook(const grid::Grid& sheet, int row, const OutlineProject& project, bool full) {
  if (IsQuotaRow(sheet, row)) {
    NodeLook look{vb::StrTrim(CellNumber(sheet, row, col::QuotaNumber)) + " " + CellTrimmed(sheet, row, col::Name),
                  kQuotaImage};
    if (full) {
      look.text += QuantityNote(sheet, row) + " [费率:" + sheet.TextMatrix(row, col::FeeClass) + "]" + " [定额调整:" +
                   sheet.TextMatrix(row, col::AdjustmentNote) + "]";
    }
    return look;
  }
  NodeLook look = LookByLevel(sheet, row, project);
  if (full) look.text += QuantityNote(sheet, row);
  return look;
}

}  // namespace

std::string OutlineNodeKey(const grid::Grid& sheet, int row) {
  const grid::TextRef id = sheet.TextMatrix(row, col::RowId);
  if (!vb::IsNumericText(id)) vb::Raise(vb::kTypeMismatch, "Type mismatch");
  return KeyOf(sheet, row);
}

long OutlineKeyRowId(std::string_view key) { return vb::CLng(vb::Val(key)); }

std::string OutlineNodeText(const grid::Grid& sheet, int row) { return SwitchLook(sheet, row, {}).text; }

int OutlineParentColumn(const grid::Grid& sheet) {
  if (sheet.Cols() < 1 || sheet.Rows() < 1) return -1;
  const int last = sheet.Cols() - 1;
  return text::Trim(text::Left(sheet.TextMatrix(0, last), 3)) == kParentColumnCaption ? last : -1;
}

int EnsureOutlineParentColumn(grid::Grid& sheet) {
  if (OutlineParentColumn(sheet) < 0) sheet.SetCols(sheet.Cols() + 1);
  const int last = sheet.Cols() - 1;
  sheet.SetColWidth(last, 0);
  sheet.SetTextMatrix(0, last, kParentColumnCaption);
  return last;
}

void WriteOutlineParents(grid::Grid& sheet, int parentColumn, const OutlineProject& project,
                         const std::function<void(int)>& progress) {
  const std::string root(kOutlineRootKey);
  // The key of the last row placed under the root: a level-1 item of an estimate hangs there.
  std::string head;
  auto blank = [&](int row) {
    return CellBlank(sheet, row, col::Fixed) && CellBlank(sheet, row, col::Level) &&
           CellBlank(sheet, row, col::ItemNumber) && !HasQuotaNumber(sheet, row);
  };
  for (int i = 1; i < sheet.Rows(); ++i) {
    if (progress) progress(i);
    std::optional<std::string> parent;
    if (project.FreeTable()) {
      // A free table may start without standard rows: its first rows then hang under the root.
      const bool firstFixedEmpty = CellBlank(sheet, 1, col::Fixed);
      const bool firstLevelEmpty = firstFixedEmpty && CellBlank(sheet, 1, col::Level);
      if ((firstFixedEmpty && !CellBlank(sheet, i, col::Level)) ||
          (firstLevelEmpty && !CellBlank(sheet, i, col::ItemNumber)) ||
          (firstLevelEmpty && CellBlank(sheet, 1, col::ItemNumber) && HasQuotaNumber(sheet, i)))
        parent = root;
    }
    const double li = Level(sheet, i);
    const bool quota = HasQuotaNumber(sheet, i);
    for (int n = i; n >= 1; --n) {
      const double ln = Level(sheet, n);
      const bool headRow = ln == 0 && !HasQuotaNumber(sheet, n);
      if (li == 0 && !quota) {
        parent = root;
        head = KeyOf(sheet, i);
        break;
      }
      if (li == 1) {
        parent = project.Bill() ? root : head;
        break;
      }
      if (li == 2 && (headRow || ln == 1)) {
        parent = KeyOf(sheet, n);
        break;
      }
      if (li >= 3 && (headRow || (ln > 0 && ln < li))) {
        parent = KeyOf(sheet, n);
        break;
      }
      if (quota) {
        if (i >= 2 && HasQuotaNumber(sheet, i - 1)) {
          parent = sheet.TextMatrix(i - 1, parentColumn);
          break;
        }
        // A quota row that carries a level of its own would otherwise be its own parent: it hangs
        // under the row above it that qualifies.
        if (n < i && (blank(n) || ln > 0)) {
          parent = KeyOf(sheet, n);
          break;
        }
      }
    }
    if (parent) sheet.SetTextMatrix(i, parentColumn, *parent);
  }
}

void AddOutlineNodes(ui::TreeView& tree, const grid::Grid& sheet, int parentColumn, const OutlineProject& project,
                     OutlineTexts texts) {
  ui::TreeNodes& nodes = tree.Nodes();
  nodes.Clear();
  nodes.Add(std::string(kOutlineRootKey), std::string(kOutlineRootText), 1, 2);
  for (int row = 1; row < sheet.Rows(); ++row) {
    const NodeLook look = texts == OutlineTexts::kSwitch ? SwitchLook(sheet, row, project)
                                                          : DataLook(sheet, row, project, texts == OutlineTexts::kDataFull);
    std::string parent = parentColumn >= 0 ? sheet.TextMatrix(row, parentColumn) : std::string();
    // A row the parent pass left without a parent (inserted since, or a level-1 item of an
    // estimate above every standard row) hangs under the root.
    if (parent.empty()) parent = kOutlineRootKey;
    nodes.Add(parent, ui::kTvwChild, OutlineNodeKey(sheet, row), look.text, look.image, look.image + 1);
  }
}

int FindOutlineNodeRow(const grid::Grid& sheet, const ui::Node& node) {
  const long id = OutlineKeyRowId(node.Key());
  if (id == 0) return -1;
  for (int row = 1; row < sheet.Rows(); ++row) {
    if (CellNumber(sheet, row, col::RowId) != id) continue;
    // The texts the node may show for this row: as the switch wrote them, as 显示全部数据 did
    // (a longer text begins with them), or as the row-data panel rewrote them.
    const std::string& shown = node.Text();
    const std::array<std::string, 3> texts{SwitchLook(sheet, row, {}).text, DataLook(sheet, row, {}, false).text,
                                           text::Trim(NumberedName(sheet, row))};
    for (const std::string& t : texts)
      if (shown.starts_with(t)) return row;
    return -1;
  }
  return -1;
}

}  // namespace hyd::worksheet
