// The tab 自采材料: materials quarried or processed on site, priced from a budget quota with the
// site fee, the plateau addition and the price difference; the quota tree and list that choose
// the quota; the adoption of the yard prices as ex-works prices of the build-up sheet.
#include <cmath>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/calculators/MaterialPriceRecords.h"
#include "pricing/calculators/frmcldjjs.h"
#include "quota/LineTable.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace matcalc;

namespace {

constexpr std::string_view kNamesFile = "sjwjb\\dhsjz\\debhmc.dpp";
constexpr std::string_view kDataFile = "sjwjb\\dhsjz\\desjwj.dpp";

// Labour codes whose amounts carry the site fee.
constexpr long kFirstLabourCode = 1, kLastLabourCode = 8;

// True for whole multiples of 10000 from 10000 up: 50000 is a heading, 50123 is a quota, and 0 (a
// line without a number) is neither.
bool IsHeading(double n) { return n >= 10000 && std::fmod(n, 10000) == 0; }

}  // namespace

// Builds two levels under the root from the names file. A line whose number is a heading goes
// under the root, and an unnumbered line becomes a section under the latest heading. Numbered
// quota lines get no node; TreeView1_NodeClick reads them from the same file when a section is
// clicked. If the file can't be read, the user gets a message and the tree stays as it was.
void frmcldjjs::BuildQuotaTree() {
  List1.Clear();
  auto names = program_.Data.Read(kNamesFile);
  if (!names) {
    GetHost().MsgBox("文件：" + program_.Data.PathText(kNamesFile) + "  不存在，请重新安装本软件。", ui::kOkOnly,
                     ui::kExclamation, "问题提示");
    return;
  }
  ui::TreeNodes& nodes = TreeView1.Nodes();
  nodes.Add("ysd", "预算定额", 1, 2);
  std::string heading = "ysd";
  int n = 1;
  for (const std::string& line : names->Lines()) {
    if (text::Trim(line).empty()) continue;
    const double number = LineTable::LeadingNumber(line);
    // The counter n advances only when a node is added, so the keys "1_", "2_" and so on stay
    // unique across both levels.
    const std::string key = std::to_string(n) + "_";
    if (IsHeading(number)) {
      nodes.Add(ui::NodeRef("ysd"), ui::kTvwChild, key, line, 3, 4);
      heading = key;
      ++n;
    } else if (number == 0) {
      // A section before any heading hangs under the root.
      nodes.Add(ui::NodeRef(heading), ui::kTvwChild, key, line, 5, 6);
      ++n;
    }
  }
  // Opens the tree at the first node numbered 50000. Without such a node nothing is selected.
  for (int i = 1; i <= nodes.Count(); ++i) {
    ui::Node& node = nodes(i);
    if (LineTable::LeadingNumber(node.Text()) == 50000) {
      TreeView1.SetSelectedItem(&node);
      node.SetExpanded(true);
      break;
    }
  }
}

// Fills List1 with the quotas of the clicked section. Numbered headings are ignored and leave the
// list as it is. The section is found again by its trimmed text, so of two sections with the same
// text the first in the file is the one listed.
void frmcldjjs::TreeView1_NodeClick(ui::Node& node) {
  if (LineTable::LeadingNumber(node.Text()) != 0) return;
  List1.Clear();
  try {
    auto names = program_.Data.Read(kNamesFile);
    if (!names) vb::Raise(vb::kFileNotFound);
    const std::string wanted = text::Trim(node.Text());
    bool inside = false;
    for (const std::string& line : names->Lines()) {
      if (text::Trim(line).empty()) continue;
      const double number = LineTable::LeadingNumber(line);
      // Only the next unnumbered line ends the section. This test has to come before the match
      // below, which turns inside on for the section's own unnumbered line. Heading numbers met on
      // the way are left out of the list without ending it.
      if (inside && number == 0) break;
      if (!inside && text::Trim(line) == wanted) {
        inside = true;
        continue;
      }
      if (inside && number >= 10000 && !IsHeading(number)) List1.AddItem(line);
    }
  } catch (const std::exception&) {
    Message("在打开定额名称文件时出错。", "问题提示");
  }
}

// Returns the left column of a resource's pair, consumption first and amount at c + 1, and appends
// the pair when no header matches. Both header cells get the same "code,name" text because Zczljsz
// reads the code from the left one and Bglpx from the right one. Val stops at the comma, so digits
// in the name can't disturb the code.
int frmcldjjs::PairColumn(long code) {
  grid::Grid& g = VSFlexGrid2;
  const ResourceTables& t = Tables();
  const std::string name = ResourceTables::IsCode(code) ? t.ResourceName[code] : std::string();
  const std::string header = text::Trim(vb::CStr(static_cast<double>(code)) + "," + name);
  for (int c = sp::FirstPair; c + 1 < g.Cols(); c += 2)
    if (g.TextMatrix(0, c) == header) return c;
  const int c = g.Cols();
  g.SetCols(c + 2);
  g.SetTextMatrix(0, c, header);
  g.SetTextMatrix(0, c + 1, header);
  g.SetTextMatrix(1, c, "定额");
  g.SetTextMatrix(1, c + 1, "金额");
  g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  g.SetFixedAlignment(c + 1, grid::kAlignCenterCenter);
  return c;
}

// Puts record k on grid row k + 1 and stops at the first empty record. The amounts written here
// are provisional: they use the plain budget price, and Zczljsz then replaces them, applying the
// price limit as well.
void frmcldjjs::LoadSelfProducedRecords() {
  grid::Grid& g = VSFlexGrid2;
  const ResourceTables& t = Tables();
  for (long k = 1; k <= ResourceTables::kMaxPriceRows && !t.SelfProducedRows[k].empty(); ++k) {
    const int r = static_cast<int>(k) + 1;
    if (r >= g.Rows()) g.SetRows(r + 1);
    const SelfProducedRecord rec = ReadSelfProducedEntry(t.SelfProducedRows[k]);
    for (int c = 0; c < sp::FirstPair; ++c) g.SetTextMatrix(r, c, rec.cells[c]);
    for (const SelfProducedPair& p : rec.pairs) {
      const int c = PairColumn(p.code);
      g.SetTextMatrix(r, c, p.consumption);
      const double price = ResourceTables::IsCode(p.code) ? t.ResourceBudgetPrice[p.code] : 0;
      g.SetTextMatrix(r, c + 1, vb::CStr(vb::RoundUp(vb::Val(p.consumption) * price, 2, 0.5)));
    }
    // The next record fills the row appended here. After the last record it stays blank, which the
    // loops ending at Rows() - 2 rely on.
    g.AddItem("");
  }
  for (int c = sp::FirstPair; c < g.Cols(); ++c) g.SetColAlignment(c, grid::kAlignCenterCenter);
  Zczljsz();
  // Blanks cells that read exactly "0". This must follow Zczljsz, which could write zeros again.
  for (int r = sp::FirstRow; r <= g.Rows() - 2; ++r)
    for (int c = 1; c < g.Cols(); ++c)
      if (g.TextMatrix(r, c) == "0") g.SetTextMatrix(r, c, "");
}

// Recalculates the material rows from their consumptions, the current prices and the site rate in
// Text1. The last row is taken to be the blank one and is skipped. An error ends the run silently,
// and the rows already done keep their new values.
void frmcldjjs::Zczljsz() {
  grid::Grid& g = VSFlexGrid2;
  try {
    const ResourceTables& t = Tables();
    const double siteRate = vb::Val(Text1.Text());
    for (int r = sp::FirstRow; r <= g.Rows() - 2; ++r) {
      double all = 0, labour = 0, difference = 0;
      for (int j = sp::FirstPair + 1; j < g.Cols(); j += 2) {
        const double codeValue = vb::Val(g.TextMatrix(0, j - 1));
        const long code = vb::FixTo<long>(vb::Int(codeValue));
        double price = 0, over = 0;
        if (ResourceTables::IsCode(code)) {
          // A limit price above zero caps the budget price. With a budget price of 120 and a limit
          // of 100 the amount uses 100, and any over-limit difference is summed separately.
          price = t.ResourceLimitPrice[code] > 0 && t.ResourceBudgetPrice[code] > t.ResourceLimitPrice[code]
                      ? t.ResourceLimitPrice[code]
                      : t.ResourceBudgetPrice[code];
          over = t.OverLimitDifference[code];
        }
        // A bracketed consumption is shown, never priced.
        const grid::TextRef cell = g.TextMatrix(r, j - 1);
        const double c = text::Trim(cell).starts_with("(") ? 0 : vb::Val(cell);
        const double a = c * price;
        if (over != 0) difference += c * over;
        // The totals add the unrounded amount; the rounding below affects just the displayed cell.
        all += a;
        if (code >= kFirstLabourCode && code <= kLastLabourCode) labour += a;
        const double shown = vb::RoundUp(a, 3, 0.50001);
        pricing::SetNumberOrEmpty(g, r, j, shown);
      }
      // The rate is a percentage, and the result is rounded to three decimals. With rate 5 and
      // labour 12.345 the product times 10 is 617.25, Int gives 617, and the fee is 0.617.
      const double site = vb::Int(siteRate * labour * 10 + 0.50001) / 1000;
      pricing::SetNumberOrEmpty(g, r, sp::SiteFee, site);
      g.SetTextMatrix(r, sp::Difference, ThousandthsText(difference));
      double h = all + vb::Val(g.TextMatrix(r, sp::SiteFee)) + vb::Val(g.TextMatrix(r, sp::Plateau));
      // With SelfProducedExtraDifference at 1 the difference stays out of the yard price, because
      // AdoptSelfProduced then passes it on separately. Both places must test the same value, or
      // the difference is counted twice or lost.
      if (t.SelfProducedExtraDifference != 1) h += vb::Val(g.TextMatrix(r, sp::Difference));
      // A quantity of 10 or more is replaced by 1, while 9.5 stands. An empty quantity counts as 0
      // and makes the yard price zero.
      double q = vb::Val(g.TextMatrix(r, sp::Quantity));
      if (q >= 10) {
        g.SetTextMatrix(r, sp::Quantity, "1");
        q = 1;
      }
      g.SetTextMatrix(r, sp::Yard, vb::CStr(vb::RoundUp(h * q, 3, 0.5001)));
    }
  } catch (const std::exception&) {
  }
}

// Selection sort of the column pairs by ascending code, working from the right: the greatest code
// up to p is swapped into p. Codes 3, 1, 2 become 2, 1, 3 and then 1, 2, 3. The swap starts at row
// 0 so that headers move with their values, and k moves consumption and amount together. With
// fewer than 14 columns nothing is sorted.
void frmcldjjs::Bglpx() {
  grid::Grid& g = VSFlexGrid2;
  try {
    if (g.Cols() < 14) return;
    for (int p = g.Cols() - 1; p >= sp::FirstPair + 1; p -= 2) {
      int m = -1;
      double greatest = 0;
      for (int j = sp::FirstPair + 1; j <= p; j += 2) {
        const double code = vb::Val(g.TextMatrix(0, j));
        if (code > greatest) {
          greatest = code;
          m = j;
        }
      }
      if (m < 0 || m == p) continue;
      for (int r = 0; r <= g.Rows() - 2; ++r)
        for (int k : {-1, 0}) {
          std::string a = g.TextMatrix(r, m + k);
          g.SetTextMatrix(r, m + k, g.TextMatrix(r, p + k));
          g.SetTextMatrix(r, p + k, a);
        }
    }
  } catch (const std::exception&) {
  }
}

// Writes the material into the first row without a code, or into the last row if all before it are
// taken. The new blank row is added after sorting and renumbering, so it stays last and outside
// the sorted range. An invalid code is raised inside the try and ends in the message below.
void frmcldjjs::PickSelfProducedMaterial(long code) {
  grid::Grid& g = VSFlexGrid2;
  try {
    if (g.Rows() >= 396) {
      Message("需计算的自采材料数量超过软件的设定，请删除部分后再试试。", "问题提示");
      return;
    }
    if (!ResourceTables::IsCode(code)) vb::Raise(vb::kSubscriptOutOfRange);
    int r = sp::FirstRow;
    while (r < g.Rows() - 1 && !g.TextMatrix(r, sp::Code).empty()) ++r;
    const ResourceTables& t = Tables();
    g.SetTextMatrix(r, sp::Name, t.ResourceName[code]);
    g.SetTextMatrix(r, sp::Code, vb::CStr(t.ResourceCodes[code]));
    g.SetTextMatrix(r, sp::Unit, t.ResourceUnit[code]);
    g.Sort(grid::kSortGenericAscending, sp::FirstRow, g.Rows() - 1, sp::Code, g.Cols() - 1);
    Renumber(g, sp::Code, false);
    g.AddItem("");
  } catch (const std::exception&) {
    Message("在选定材料代号、名称时出错，请再试试。", "信息提示");
  }
}

void frmcldjjs::List1_DblClick() {
  if (List1.ListIndex() < 0) return;
  ChooseQuota(List1.Text());
}

// Gives the current row a quota and its consumptions, then recalculates and sorts the pairs. The
// row must already have a material code.
void frmcldjjs::ChooseQuota(const std::string& line) {
  grid::Grid& g = VSFlexGrid2;
  std::vector<std::string> fields;
  try {
    int r = g.Row();
    if (r < sp::FirstRow) return;
    // When the current row already has a quota, the first material still without one is used, so
    // choosing several quotas in turn fills successive rows. If no such row exists, the current
    // row's quota is replaced.
    if (vb::Val(g.TextMatrix(r, sp::Quota)) > 10000) {
      for (int i = sp::FirstRow; i < g.Rows(); ++i)
        if (vb::Val(g.TextMatrix(i, sp::Quota)) == 0 && vb::Val(g.TextMatrix(i, sp::Code)) > 0) {
          r = i;
          break;
        }
    }
    if (vb::Val(g.TextMatrix(r, sp::Code)) <= 0) return;
    const double number = LineTable::LeadingNumber(line);
    g.SetTextMatrix(r, sp::Quota, vb::CStr(number));
    const std::vector<std::string> names = SplitRecord(line, Splitter::QuotaRecord);
    double q = vb::Val(FieldOf(names, 3));
    // The library's consumptions are divided by q, so a missing or zero quantity becomes 1.
    if (q == 0) q = 1;
    g.SetTextMatrix(r, sp::Quantity, "1");
    // The old quota's consumptions go whether or not the library has a line for the new one.
    for (int c = sp::FirstPair; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
    auto data = program_.Data.Read(kDataFile);
    std::optional<std::size_t> found = data ? data->FirstNumbered(number) : std::nullopt;
    if (found) {
      fields = SplitRecord((*data)[*found], Splitter::LongRecord);
      const ResourceTables& t = Tables();
      const auto& props = Pub().ProjectRecords.ProjectProperties;
      // Fields from index 2 on alternate between code and consumption. A negative code, one
      // outside the tables or one without a name ends the list.
      for (std::size_t k = 2; k <= 200; k += 2) {
        const double codeValue = vb::Val(FieldOf(fields, k));
        if (codeValue < 0) break;
        const long code = static_cast<long>(vb::CLng(codeValue));
        if (!ResourceTables::IsCode(code) || t.ResourceName[code].empty()) break;
        const int col = PairColumn(code);
        const std::string& amount = FieldOf(fields, k + 1);
        const double c = vb::Val(amount);
        std::string cell;
        if (code == 1) {
          // The labour factor is applied here, once, and stored in the cell. A consumption of 24
          // with q = 100 and factor 1.1 gives 0.264.
          cell = vb::CStr(c / q * props.BuildingLabourFactor);
        } else if (code == 3) {
          cell = vb::CStr(c / q * vb::Val(props.InstallLabourFactorText));
        } else if (text::Trim(amount).starts_with("(")) {
          const double v = vb::Val(text::Trim(amount).substr(1));
          // The brackets are put back after dividing, since Zczljsz uses them to leave the
          // consumption unpriced: "(3.5)" with q = 100 becomes "(0.03500)".
          cell = "(" + vb::Format(v / q, "##0.00000") + ")";
        } else {
          cell = vb::CStr(c / q);
        }
        g.SetTextMatrix(r, col, cell);
      }
      for (int c = sp::FirstPair; c < g.Cols(); ++c) g.SetColAlignment(c, grid::kAlignCenterCenter);
    }
    Zczljsz();
    // PairColumn appends new pairs on the right, so they are sorted in here. No second calculation
    // is needed because amounts move with their consumptions.
    Bglpx();
  } catch (const std::exception&) {
    return;
  }
  // A resource of the quota without a price: the user is sent to the price window, and this
  // window stores what it has and closes once the handler has returned.
  const ResourceTables& t = Tables();
  // If no library line was found, fields is empty and the loop doesn't run. The first resource
  // with a zero budget price ends the check, so the user gets one message, not one per resource.
  for (std::size_t k = 2; k < fields.size() + 1; k += 2) {
    const double codeValue = vb::Val(FieldOf(fields, k));
    if (codeValue <= 0 || codeValue > ResourceTables::kMaxCode) break;
    const long code = static_cast<long>(codeValue);
    if (t.ResourceBudgetPrice[code] == 0) {
      Message(std::string("需要新的人工、材料或机械单价。") + "\r\n" + "请点击预算单价中“用到项”按钮；" + "\r\n" +
                  "填入新增的单价后，再进行自采材料的计算。",
              "问题提示");
      Confirm();
      return;
    }
  }
}

// Opens the quantity and the columns from Plateau on. Values typed over calculated cells last only
// until the next Zczljsz.
void frmcldjjs::Editability2(bool afterEdit) {
  grid::Grid& g = VSFlexGrid2;
  const int c = g.Col();
  const bool open = (c == sp::Quantity || c >= sp::Plateau) && !(afterEdit && c == sp::Difference);
  g.SetEditable(open ? grid::kEditKeyboardMouse : grid::kEditNone);
}

void frmcldjjs::VSFlexGrid2_Click() {
  try {
    Editability2(false);
  } catch (const std::exception&) {
  }
}

void frmcldjjs::VSFlexGrid2_AfterRowColChange(int, int, int, int) {
  try {
    Editability2(false);
  } catch (const std::exception&) {
  }
}

void frmcldjjs::VSFlexGrid2_AfterEdit(int row, int col) {
  try {
    grid::Grid& g = VSFlexGrid2;
    Editability2(true);
    if (!TakeNumberCell(g, row, col)) return;
    // Commas must go before the recalculation, because Val stops at one and would read "1,250" as
    // 1.
    g.SetTextMatrix(row, col, StripCommasFrom(g.TextMatrix(row, col)));
    Zczljsz();
  } catch (const std::exception&) {
  }
}

// Recalculates first, so the yard prices copied are current. Rows of VSFlexGrid2 with the same
// code are added together: 30 and 12 give a price of 42. Build-up rows without a match keep their
// price.
void frmcldjjs::AdoptSelfProduced() {
  Zczljsz();
  if (!Ask("将自采材料计算结果输入到材料单价中，确定吗？")) return;
  try {
    ResourceTables& t = Tables();
    grid::Grid& b = VSFlexGrid1;
    const grid::Grid& s = VSFlexGrid2;
    for (int i = bu::FirstRow; i < b.Rows(); ++i) {
      const double code = vb::Int(vb::Val(b.TextMatrix(i, bu::Code)));
      if (code <= 0) continue;  // the blank last row
      double yard = 0, extra = 0;
      bool matched = false;
      for (int r = sp::FirstRow; r < s.Rows(); ++r) {
        if (vb::Val(s.TextMatrix(r, sp::Code)) != code) continue;
        matched = true;
        yard += vb::Val(s.TextMatrix(r, sp::Yard));
        if (t.SelfProducedExtraDifference == 1) extra += vb::Val(s.TextMatrix(r, sp::Difference));
      }
      if (!matched) continue;
      // The code is used as an array index below, so one beyond the tables is stopped here. That
      // ends the whole adoption: earlier rows keep their new prices and Bg1yd isn't run.
      if (code > ResourceTables::kMaxCode) vb::Raise(vb::kSubscriptOutOfRange);
      pricing::SetNumberOrEmpty(b, i, bu::Price, yard);
      t.ExtraPriceDifference[static_cast<long>(code)] = extra;
      Pub().ProjectState.ProjectModified = 1;
    }
    Bg1yd();
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
