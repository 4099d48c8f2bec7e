// 附01, the bill of quantities: every item row of the bill with its quantity, unit price and
// amount, the all-risks insurance worked out from the priced items, a subtotal on every chapter
// row, and two hidden columns: the sheet of each row ("页号", 1000 × the sheet on a chapter row)
// and the row flag ("判断": "2" priced item, "8001,rate" and "8002" the insurance rows), which the
// page layouts, the workbook export and the recalculation after a price edit read.
// The recalculation lives here too: it repeats the builder's arithmetic on the grid as edited.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/BillFigures.h"
#include "reports/tables/BillTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 9> kColumns{{
    {"项目号", 900, kCentre},
    {"项 目 名 称", 3200, kCentre},
    {"单位", 700, kCentre},
    {"数量", 1200, kCentre},
    {"单价", 800, kCentre},
    {"合价", 1300, kCentre},
    {"备注", 800, kCentre},
    {"页号", 0, kCentre},
    {"判断", 0, kCentre},
}};

constexpr int kQuantity = 3, kPrice = 4, kAmount = 5, kPage = 7, kFlag = 8;
constexpr int32_t kChapterGreen = 192 | 255 << 8 | 192 << 16;  // RGB(192, 255, 192)
constexpr int kRowsBesideChapter = 32;

double Val(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }
bool IsQuotaRow(const grid::Grid& ws, int r) { return r < ws.Rows() && Val(ws, r, col::QuotaNumber) >= 10000; }
bool IsChapter(const grid::Grid& g, int r) { return Val(g, r, kPage) >= 1000; }


// The per-mille rate of an 8001 flag ("8001,3").
double InsuranceRate(const std::string& flag) { return vb::Val(FieldOf(SplitRecord(flag, Splitter::ResourceRecord), 2)); }

// 8001 rows at rate × the priced items of the bill (as edited); the first 8002 row at the
// liability premium the worksheet's 8002 row holds. `liabilityCents`: the premium to cents whatever the option says.
void PriceInsurance(grid::Grid& g, const grid::Grid& ws, const UnitPriceEdits& edits, bool cents, bool liabilityCents) {
  const double base = PricedItemsBase(ws, edits);
  for (int r = 1; r < g.Rows(); ++r) {
    if (Val(g, r, kFlag) != 8001) continue;
    g.SetTextMatrix(r, kQuantity, "");
    g.SetTextMatrix(r, kPrice, "");
    g.SetTextMatrix(r, kAmount, Plain(InsuranceAmount(base, InsuranceRate(g.TextMatrix(r, kFlag)), cents)));
  }
  for (int r = 1; r < g.Rows(); ++r) {
    if (Val(g, r, kFlag) != 8002) continue;
    for (int i = 1; i < ws.Rows(); ++i) {
      if (Val(ws, i, col::RowKind) != 8002) continue;
      g.SetTextMatrix(r, kQuantity, "");
      g.SetTextMatrix(r, kPrice, "");
      g.SetTextMatrix(r, kAmount, Plain(TenderAmount(Val(ws, i, col::BuildInstallCost), cents || liabilityCents)));
      break;
    }
    break;
  }
}

// The priced items and insurance rows from below chapter row c to the next chapter row.
// `chapter(j)`: whether row j is a chapter row (IsChapter).
template <class Chapter>
double ChapterSum(const grid::Grid& g, int c, Chapter chapter) {
  double s = 0;
  for (int j = c + 1; j < g.Rows(); ++j) {
    const bool head = chapter(j);
    const double flag = Val(g, j, kFlag);
    if ((flag == 2 && !head) || flag == 8001 || flag == 8002) s += Val(g, j, kAmount);
    if (head || j == g.Rows() - 1) break;
  }
  return s;
}
double ChapterSum(const grid::Grid& g, int c) {
  return ChapterSum(g, c, [&g](int j) { return IsChapter(g, j); });
}

constexpr double kDayWorkLine = kDayWorkLineFlag, kContingencyLine = kContingencyLineFlag;
// The first tender line (the grid's row count when there is none): the bill's rows end above it.
int BillEnd(const grid::Grid& g) {
  int end = g.Rows();
  while (end > 1 && IsTenderLine(g, end - 1)) --end;
  return end;
}

// The tender price the bill prints under 投标价 and 工程总造价: its chapter total with the day work
// and the contingency, as 附02 works them out from a list total; the window keeps it as text
// (empty for an empty bill, as its total is) and as the figure the cover prints.
BillClosing TenderOf(frmdywj& w, double grand, bool cents) {
  const bool freeTable = Pub(w).ProjectState.ProjectSubKind == 88;
  const BillClosing closing = BillClosingOf(Worksheet(w), freeTable, grand, cents);
  w.BillTenderText = closing.tender != 0 ? Plain(closing.tender) : std::string();
  w.BillTenderPrice = closing.tender;
  return closing;
}

// The day work and the contingency amounts of the tender lines, as the closing figures now are.
void PriceTenderLines(grid::Grid& g, const BillClosing& c) {
  for (int r = BillEnd(g); r < g.Rows(); ++r)
    g.SetTextMatrix(r, kAmount, Plain(Val(g, r, kFlag) == kDayWorkLine ? c.dayWork : c.contingency));
}

bool OnePerRowWindow(const std::string& variant) {
  const std::string v = text::Trim(variant);
  return v == "2   变体工程量清单" || v == "5   变体工程量清单(一页)" || v == "6   变体工程量清单(1页)";
}

}  // namespace

void BuildBillTable21(frmdywj& w) {
  RunTrapped(w, "工程量清单有问题，请您检查后再试", "出错提示", [&] {
    const ModPubVar& pub = Pub(w);
    const grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    const bool cents = w.Check12.Value() == ui::kChecked;
    const bool freeTable = pub.ProjectState.ProjectSubKind == 88;
    w.Combo6.SetText("9");
    SetTitle(w, "工  程  量  清  单");
    LayOut(g, std::max(ws.Rows(), 2), kColumns, 1);
    g.SetRowHeight(0, 400);

    // The nine closing rows of a bill (RowId 8 to 16) are its summary, not its items.
    const int R = ws.Rows();
    int last = R - 2;
    if (!freeTable && R >= 2 && Val(ws, R - 1, col::RowId) == 16) last = R - 10;
    // The chapter total on the 数据 tab is named as the bill names its list total (the 2007
    // bill's parts: "第一至五部分清单合计"), not after the chapters 100 to 700 of older lists.
    std::string listTotal = "第一至五部分清单合计";
    for (int i = last + 1; i < R && !freeTable; ++i)
      if (Val(ws, i, col::RowId) == 8 && !text::Trim(ws.TextMatrix(i, col::Name)).empty())
        listTotal = text::Trim(ws.TextMatrix(i, col::Name));
    w.Frame3.SetCaption(freeTable ? std::string("合计") : listTotal);

    int r = 1;
    int chapters = 0;
    w.BillGridRows.assign(1, 0);
    // Each row's figures are worked out first and the row written once, composed of views of the
    // worksheet's texts and texts of its own: a bill of thousands of items is read back from its
    // own cells no more, nor written a cell at a time.
    ComposedLine<kColumns.size()> line;
    // By grid row, a chapter row (页号 1000 × its number): known as the row is composed, so that the
    // walks below need not read it back (IsChapter) until they write 页号 themselves.
    std::vector<char> chapterRows(1, 0);
    const auto isChapter = [&chapterRows](int j) { return chapterRows[static_cast<std::size_t>(j)] != 0; };
    bool quotaRow = IsQuotaRow(ws, 1);
    for (int i = 1; i <= last; ++i) {
      const bool quotasBelow = IsQuotaRow(ws, i + 1);
      if (std::exchange(quotaRow, quotasBelow)) continue;
      w.BillGridRows.push_back(i);
      line.Clear();
      const bool chapter = Val(ws, i, col::Level) == 1;
      if (chapter) line.Own(kPage) = std::to_string(1000 * ++chapters);
      chapterRows.push_back(chapter ? 1 : 0);
      line.Put(0, calc::TrimmedView(ws.TextMatrix(i, col::ItemNumber)));
      line.Put(1, ws.TextMatrix(i, col::Name));
      line.Put(2, ws.TextMatrix(i, col::Unit));
      line.Put(6, ws.TextMatrix(i, col::Remark));
      // A quantity or price that reads 0 is left blank (and then reads 0 still).
      std::string& quantity = line.Own(kQuantity);
      std::string& price = line.Own(kPrice);
      quantity = Plain(Val(ws, i, col::Quantity));
      price = UnitPriceText(ws, i, w.EditedUnitPrices);
      const double q = vb::Val(quantity), p = vb::Val(price);
      if (q == 0) quantity.clear();
      if (p == 0) price.clear();
      const double kind = Val(ws, i, col::RowKind);
      const bool insurance = kind == 8001 || kind == 8002;
      if (insurance) {
        quantity.clear();
        price.clear();
      }
      if (q != 0 && p != 0) AssignPlain(line.Own(kAmount), BillItemAmount(q, p, cents));
      else if (q != 0 || p != 0 || quotasBelow) {
        if (cents) line.Put(kAmount, ws.TextMatrix(i, col::BuildInstallCost));
        else AssignPlain(line.Own(kAmount), TenderAmount(Val(ws, i, col::BuildInstallCost), false));
      }

      std::string& flag = line.Own(kFlag);
      if (kind == 8001) flag = "8001," + Short(Val(ws, i, col::Quantity));
      if (kind == 8002) flag = "8002";
      const bool numbered = !ws.TextMatrix(i, 0).empty() || !ws.TextMatrix(i, 1).empty() || !ws.TextMatrix(i, 2).empty();
      if (quotasBelow && numbered) flag = "2";
      if (calc::TrimmedView(ws.TextMatrix(i, col::RowKind)) == "DJ") flag = "2";
      line.WriteTo(g, r);
      ++r;
    }
    g.SetRows(r);

    PriceInsurance(g, ws, w.EditedUnitPrices, cents, false);

    double grand = 0;
    for (int c = 1; c < g.Rows(); ++c) {
      if (!isChapter(c)) continue;
      if (c < g.Rows() - 1) g.SetTextMatrix(c, kAmount, Plain(ChapterSum(g, c, isChapter)));
      grand += Val(g, c, kAmount);
    }
    const BillClosing closing = TenderOf(w, grand, cents);
    w.BillGridWindowed = OnePerRowWindow(w.Combo1.Text());
    // The windowed layouts print the tender price (工程总造价, or the closing row) below the
    // chapters: what it adds to them, the day work and the contingency, gets lines of its own
    // after them, so that the column adds up to it.
    if (w.BillGridWindowed && closing.standardRows) {
      for (const auto& [flag, row, amount] : {std::tuple{kDayWorkLine, closing.dayWorkRow, closing.dayWork},
                                              std::tuple{kContingencyLine, closing.contingencyRow, closing.contingency}}) {
        if (amount == 0) continue;
        const int line = g.Rows();
        g.SetRows(line + 1);
        g.SetTextMatrix(line, 1, text::Trim(ws.TextMatrix(row, col::Name)));
        g.SetTextMatrix(line, kFlag, Plain(flag));
        w.BillGridRows.push_back(row);
        chapterRows.push_back(0);
      }
      PriceTenderLines(g, closing);
    }

    // Sheets: a chapter opens one; a sheet holds the chapter row and at most 32 rows besides.
    // Rows ahead of the first chapter row start on sheet 1, not on a sheet 0 that is never
    // printed.
    const bool leadingRows = g.Rows() > 1 && !isChapter(1);
    int sheet = leadingRows || (freeTable && R > 1 && ws.TextMatrix(1, 0).empty()) ? 1 : 0;
    int lines = 1;
    for (int i = 1; i < g.Rows(); ++i) {
      if (isChapter(i)) {
        g.SetCell(grid::CellBackColor, i, 1, i, kFlag, kChapterGreen);
        ++sheet;
        g.SetTextMatrix(i, kPage, std::to_string(1000 * sheet));
        lines = 1;
      } else {
        g.SetTextMatrix(i, kPage, std::to_string(sheet));
        if (++lines > kRowsBesideChapter && i != g.Rows() - 1) {
          if (!isChapter(i + 1)) ++sheet;
          lines = 1;
        }
      }
    }
    int sheets = std::max(sheet, 1);

    // Written at every build: a bill without chapter amounts must not show an old total.
    w.Label16.SetCaption(grand != 0 ? Plain(Cents(grand)) : std::string());
    for (int i = 1; i < g.Rows(); ++i)
      for (int c : {kQuantity, kPrice, kAmount}) FinishNumber(g, i, c);
    if (OnePerRowWindow(w.Combo1.Text())) {
      if (g.Rows() == 1) g.SetRows(2);
      sheets = (g.Rows() - 2) / 31 + 1;
    }
    w.SetSheetLabels(1, sheets);
  });
}

void RecalculateBill(frmdywj& w) {
  int row = 0;
  try {
    grid::Grid& g = w.VSFlexGrid1;
    const int16_t report = w.Report().CurrentReportNo;
    if (report == 22 && w.Combo1.Text() == "3   变体工程项目总价表") {
      const int L = g.Rows() - 1;
      if (L < 6) return;
      double parts = 0;
      for (row = 1; row <= L - 6; ++row) parts += Val(g, row, 2);
      row = L - 5;
      g.SetTextMatrix(L - 5, 2, Plain(parts));
      g.SetTextMatrix(L - 3, 2, Plain(parts - Val(g, L - 4, 2)));
      if (Pub(w).ProjectState.ProjectSubKind == 88 || Val(g, L - 1, 2) == 0) g.SetTextMatrix(L - 1, 2, "");
      g.SetTextMatrix(L, 2, Plain(parts + Val(g, L - 1, 2) + Val(g, L - 2, 2)));
      // The cover prints the tender price as the table now shows it.
      w.BillTenderPrice = Val(g, L, 2);
      return;
    }
    if (report != 21) return;
    const bool cents = w.Check12.Value() == ui::kChecked;
    const grid::Grid& ws = Worksheet(w);
    const int end = BillEnd(g);
    for (row = 1; row < end; ++row) {
      const double q = Val(g, row, kQuantity), p = Val(g, row, kPrice);
      if (q != 0 && p != 0) g.SetTextMatrix(row, kAmount, Plain(BillItemAmount(q, p, cents)));
      if (IsChapter(g, row) && row + 1 < end && !IsChapter(g, row + 1)) g.SetTextMatrix(row, kAmount, "");
      if (Val(g, row, kFlag) == 2) {
        // The price as edited, for the other tender tables built while the window is open.
        const int source = row < static_cast<int>(w.BillGridRows.size()) ? w.BillGridRows[row] : 0;
        if (source > 0 && source < ws.Rows()) {
          if (p != Val(ws, source, col::UnitPrice)) w.EditedUnitPrices[source] = p;
          else w.EditedUnitPrices.erase(source);
        }
      }
    }
    // The liability premium keeps its cents here, whatever the option: the builder's own rule
    // differs, and a recalculation has always shown it so.
    PriceInsurance(g, ws, w.EditedUnitPrices, cents, true);
    double grand = 0;
    for (row = 1; row < end; ++row) {
      if (IsChapter(g, row) && row < end - 1) g.SetTextMatrix(row, kAmount, Plain(ChapterSum(g, row)));
      for (int c : {kQuantity, kPrice, kAmount})
        if (!g.TextMatrix(row, c).empty() && Val(g, row, c) == 0) g.SetTextMatrix(row, c, "");
      if (IsChapter(g, row)) grand += Val(g, row, kAmount);
    }
    w.Label16.SetCaption(Short(Cents(grand)));
    PriceTenderLines(g, TenderOf(w, grand, cents));
  } catch (const std::exception&) {
    w.GetHost().MsgBox("在变更单价时，计算出错。" + vb::Str(static_cast<double>(row)), ui::kOkOnly, ui::kInformation,
                       "问题提示");
  }
}

}  // namespace hyd::tables
