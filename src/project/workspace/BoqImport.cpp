#include "project/workspace/BoqImport.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include "mainwindow/HydBudget.h"
#include "platform/grid/GridTypes.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "project/ProjectCommands.h"
#include "project/StandardRows.h"
#include "project/workspace/BoqImportFile.h"
#include "quota/QuotaNamesFile.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/InsertedFeeClass.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
using workspace::ImportField;

constexpr std::string_view kProblemTitle = "问题提示";
constexpr std::string_view kImportFailure = "在导入工程量清单时出错，请检查文件格式";

ui::Host& HostOf(frmzhuct& main) { return main.Program().GetHost(); }

std::optional<std::vector<std::string>> ChooseAndRead(frmzhuct& main) {
  ui::FileDialog dialog;
  dialog.filter = "清单文件(*.txt;*.csv)|*.txt;*.csv|所有文件(*.*)|*.*";
  const std::string chosen = HostOf(main).OpenFile(dialog);
  if (chosen.empty()) return std::nullopt;
  return workspace::ReadImportLines(chosen);
}

// A new bill of quantities, after the save question: false when the user cancelled it or the
// save did not complete, and the import then ends with the project as it was.
bool NewBill(frmzhuct& main) {
  if (!AskToSaveChanges(main)) return false;
  ProjectState& state = main.Pub().ProjectState;
  state.NewProjectType = 3;
  // Answered already: the new project does not ask again.
  state.ProjectModified = 0;
  main.Xjzjxm();
  return true;
}

bool IsBill(frmzhuct& main) {
  const ProjectState& state = main.Pub().ProjectState;
  return state.ProjectKind == 3 && state.ProjectSubKind != 88;
}

// Steps 2 and 3 of both formats: the project the rows go into. False ends the import.
bool PrepareProject(frmzhuct& main, bool format1) {
  if (!IsBill(main) && !NewBill(main)) return false;
  if (!IsBill(main) || main.VSFlexGrid1.Rows() <= 7) return true;
  ui::Host& host = HostOf(main);
  if (format1) {
    const int answer = host.MsgBox("请问在当前的工程项目中导入清单吗？", ui::kYesNoCancel, ui::kInformation, kProblemTitle);
    if (answer == ui::kAnswerCancel) return false;
    return answer == ui::kAnswerNo ? NewBill(main) : true;
  }
  if (host.MsgBox("请问现在开始导入工程量清单，确定吗？", ui::kOkCancel, ui::kInformation, kProblemTitle) != ui::kAnswerOk)
    return false;
  return NewBill(main);
}

int RoundHalfEven(double x) { return vb::FixTo<int>(std::nearbyint(x)); }

void ColourRow(grid::Grid& g, int row, int32_t colour) {
  g.SetCell(grid::CellForeColor, row, 1, row, g.Cols() - 1, colour);
}

// A row of the file without a level would be no item of the bill: its amount would reach no
// total and the tender price would leave it out. A chapter is an item of level 1, a line below a
// chapter one of level 2, a line before any chapter one of level 1; a level the file gives stays.
std::string ImportedLevel(const workspace::Format2Row& row, bool& chapterSeen) {
  if (!row.level.empty() || row.quotaValue > 0) return row.level;
  if (!row.fixed.empty()) {
    chapterSeen = true;
    return "1";
  }
  return chapterSeen ? "2" : "1";
}

}  // namespace

void menuqdgs1_Click(frmzhuct& main) {
  const std::optional<std::vector<std::string>> lines = ChooseAndRead(main);
  if (!lines) return;
  if (!PrepareProject(main, true)) return;
  grid::Grid& g = main.VSFlexGrid1;
  ModPubVar& pub = main.Pub();
  const DisplaySettings& display = pub.DisplaySettings;
  try {
    int k = 1;
    int items = 0;
    std::vector<workspace::UnreadLine> unread;
    const bool settled = workspace::QuantityFieldSettled(*lines);
    for (std::size_t i = 0; i < lines->size(); ++i) {
      if (text::Trim((*lines)[i]).empty()) continue;
      std::vector<std::string> f = workspace::SplitImportLine((*lines)[i]);
      if (workspace::IsImportHeader(f)) continue;
      if (workspace::IsFormat1Chapter(ImportField(f, 1))) {
        int found = 0;
        for (int r = 1; r < g.Rows() && found == 0; ++r)
          if (g.TextMatrix(r, col::Fixed) == ImportField(f, 1)) found = r;
        if (found > 0) {
          g.SetRow(found);
          // A chapter as the last line names no item.
          if (i + 1 >= lines->size()) break;
          f = workspace::SplitImportLine((*lines)[++i]);
          if (text::Trim((*lines)[i]).empty()) continue;
        }
      }
      // A line without a name, or one that cannot be read whole, gives no row: it is listed at the
      // end instead of leaving an empty row or an item with a quantity it may not have.
      std::string refusal = workspace::LineRefusal((*lines)[i]);
      const workspace::QuantityReading quantity = workspace::ReadQuantity(f, 4, settled);
      if (refusal.empty() && text::Trim(ImportField(f, 2)).empty()) refusal = "没有名称";
      if (refusal.empty()) refusal = workspace::NotANumberReason((*lines)[i], quantity);
      if (!refusal.empty()) {
        unread.push_back({static_cast<int>(i) + 1, (*lines)[i], std::move(refusal)});
        continue;
      }
      pub.ProjectState.CurrentRow = g.Row();
      main.Chrh();
      while (k < g.Rows() && !g.TextMatrix(k, col::Name).empty()) ++k;
      if (k >= g.Rows()) throw std::out_of_range("no empty row left");

      const std::string number = text::Trim(ImportField(f, 1));
      const int level = workspace::Format1Level(number);
      g.SetTextMatrix(k, col::Level, std::to_string(level));
      g.SetTextMatrix(k, col::ItemNumber, display.LevelNamePrefix[level] + number);
      ColourRow(g, k, display.LevelTextColor[level]);
      g.SetTextMatrix(k, col::Name, text::Trim(ImportField(f, 2)));
      if (const int kind = workspace::InsuranceKind(ImportField(f, 2)))
        g.SetTextMatrix(k, col::RowKind, " " + std::to_string(kind));
      const std::string unit = ImportField(f, 3);
      const std::string trimmedUnit = text::Trim(unit);
      g.SetTextMatrix(k, col::Unit, trimmedUnit == "," || trimmedUnit == "，" ? std::string() : unit);
      g.SetCell(grid::CellAlignment, k, col::Name, 1);
      g.SetTextMatrix(k, col::Quantity, quantity.value == 0 ? std::string() : worksheet::DecimalText(quantity.value));
      if (pub.ProjectState.CurrentRow + 1 < g.Rows()) g.SetRow(pub.ProjectState.CurrentRow + 1);
      pub.ProjectState.ProjectModified = 1;
      ++items;
    }
    HostOf(main).MsgBox(
        workspace::ImportSummary("清单导入完成，共导入清单项目 " + std::to_string(items) + " 项。", unread),
        ui::kOkOnly, ui::kInformation, kInformationTitle);
  } catch (const std::exception&) {
    HostOf(main).MsgBox(kImportFailure, ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void menuqdgs2_Click(frmzhuct& main) {
  const std::optional<std::vector<std::string>> lines = ChooseAndRead(main);
  if (!lines) return;
  workspace::Format2File file;
  std::shared_ptr<const LineTable> names, supplementaryNames;
  try {
    file = workspace::ParseFormat2(*lines);
    names = main.Program().Data.Read("sjwjb\\dhsjz\\debhmc.dpp");
    supplementaryNames = main.Program().Data.Read("sjwjb\\bchde\\bcdemc.dpp");
  } catch (const std::exception&) {
    HostOf(main).MsgBox(kImportFailure, ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  if (!PrepareProject(main, false)) return;

  // A quota number neither the budget nor the supplementary library has would come in as a row
  // priced at nothing: it is listed as not found instead.
  const auto known = [&](double number) {
    return (names && FindQuotaName(*names, number)) || (supplementaryNames && FindQuotaName(*supplementaryNames, number));
  };
  std::vector<workspace::Format2Row> rows;
  for (workspace::Format2Row& row : file.rows) {
    if (row.quotaValue > 0 && !known(row.quotaValue)) {
      file.unread.push_back({row.line, row.text, "定额库中没有定额" + row.quotaNumber + "，未导入"});
      continue;
    }
    rows.push_back(std::move(row));
  }
  std::sort(file.unread.begin(), file.unread.end(),
            [](const workspace::UnreadLine& a, const workspace::UnreadLine& b) { return a.number < b.number; });
  grid::Grid& g = main.VSFlexGrid1;
  ModPubVar& pub = main.Pub();
  const DisplaySettings& display = pub.DisplaySettings;
  try {
    g.SetRows(1);
    g.SetRows(static_cast<int>(rows.size()) + 1);
    bool chapterSeen = false;
    for (std::size_t n = 0; n < rows.size(); ++n) {
      const int i = static_cast<int>(n) + 1;
      const workspace::Format2Row& row = rows[n];
      g.SetTextMatrix(i, col::Fixed, row.fixed);
      g.SetTextMatrix(i, col::Level, ImportedLevel(row, chapterSeen));
      g.SetTextMatrix(i, col::ItemNumber, row.itemNumber);
      g.SetTextMatrix(i, col::Name, row.name);
      g.SetTextMatrix(i, col::QuotaNumber, row.quotaNumber);
      g.SetTextMatrix(i, col::Unit, row.unit);
      g.SetTextMatrix(i, col::Quantity, row.quantity);
      g.SetTextMatrix(i, col::RowKind, row.rowKind);
      g.SetTextMatrix(i, col::RowId, std::to_string(80 + i));
    }
    if (!rows.empty()) pub.ProjectState.ProjectModified = 1;
    // The bill closes with the standard rows a new bill has, its five parts and 第一至五部分清单合计
    // to 投标价, so that F5 gives the tender price and the tender tables can be built.
    const int standard = AppendBillStandardRows(ProjectDataOf(main));
    const int total = g.Rows() - 1;

    const bool outline = main.Menuxsjdxs.Checked();
    for (int j = 1; j <= total; ++j) {
      const int lv = RoundHalfEven(worksheet::CellNumber(g, j, col::Level));
      if (j >= standard) {
        // Styled as a new bill styles them.
      } else if (lv >= 1 && lv <= 49) {
        g.SetCell(grid::CellAlignment, j, col::Name, display.LevelNameAlignment[lv]);
        ColourRow(g, j, display.LevelTextColor[lv]);
      } else {
        g.SetCell(grid::CellAlignment, j, col::Name, 1);
        ColourRow(g, j, 0);
      }
      g.SetTextMatrix(j, col::Serial, std::to_string(j));
      if (j < standard) g.SetRowHeight(j, display.RowHeight);
      const double quota = worksheet::CellNumber(g, j, col::QuotaNumber);
      if (outline && quota <= 0) {
        g.SetIsSubtotal(j, true);
        g.SetRowOutlineLevel(j, lv);
      }
      if (quota >= 1 && quota < 99000 && names) {
        if (const std::optional<QuotaNameRecord> record = FindQuotaName(*names, quota)) {
          g.SetTextMatrix(j, col::Name, display.QuotaNamePrefix + text::Trim(record->name));
          g.SetTextMatrix(j, col::Unit, record->unit);
          g.SetTextMatrix(j, col::LibraryTag, "预算");
          g.SetTextMatrix(j, col::QuotaQuantity, record->quotaQuantity);
          worksheet::GiveFeeClass(g, j, pub.ProjectRecords);
          pub.ProjectState.ProjectCalculated = 0;
        }
      }
    }
    // The rows were written directly, not through the row insertion: the undo lists no longer
    // name these rows.
    main.DisableUndoAndRedo();
    int chapters = 0, quotas = 0;
    for (const workspace::Format2Row& row : rows) {
      if (!row.fixed.empty()) ++chapters;
      else if (row.quotaValue > 0) ++quotas;
    }
    const int items = static_cast<int>(rows.size()) - chapters - quotas;
    HostOf(main).MsgBox(workspace::ImportSummary("清单导入完成，共导入 " + std::to_string(rows.size()) + " 行：章 " +
                                                     std::to_string(chapters) + " 个，清单项目 " + std::to_string(items) +
                                                     " 项，定额 " + std::to_string(quotas) + " 条。",
                                                 file.unread),
                        ui::kOkOnly, ui::kInformation, kInformationTitle);
  } catch (const std::exception&) {
    HostOf(main).MsgBox(kImportFailure, ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

}  // namespace hyd
