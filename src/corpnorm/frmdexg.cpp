#include "corpnorm/frmdexg.h"

#include <cmath>
#include <exception>

#include "corpnorm/CorpNumbers.h"
#include "corpnorm/CorpSplitters.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/ResourceStore.h"
#include "corpnorm/frmcorpnorm.h"
#include "platform/text/Str.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "shared/NumberEntry.h"

namespace corp {
namespace {

constexpr int kCode = 0, kName = 1, kUnit = 2, kBefore = 3, kAfter = 4;
constexpr int32_t kBlankShade = 0xC0FFC0;

struct Pair {
  double code, consumption;
};

// The pairs of a composition text up to the first code -1, at most 100.
std::vector<Pair> PairsOf(const std::string& composition) {
  std::vector<Pair> pairs;
  auto f = SplitComma199(composition);
  for (std::size_t k = 1; k <= 199 && pairs.size() < 100; k += 2) {
    const double code = ValueOf(FieldOf(f, k));
    if (code == -1) break;
    pairs.push_back({code, ValueOf(FieldOf(f, k + 1))});
  }
  return pairs;
}

}  // namespace

frmdexg::frmdexg(frmcorpnorm& main, const ResourceStore& store)
    : Form(main.App(), "frmdexg"), main_(main), store_(store) {
  BuildControls();
}

void frmdexg::BuildControls() {
  SetCaption("定额数据");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterScreen);
  SetKeyPreview(true);
  Move(0, 0, 6060, 5730);
  Add(SSTab1);
  SSTab1.SetTabs(2);
  SSTab1.SetTabCaption(0, "工、料、机数量");
  SSTab1.SetTabCaption(1, "其他项");
  SSTab1.Move(0, 0, 6045, 5175 - 700);
  Add(VSFlexGrid1, &SSTab1);
  SSTab1.Place(VSFlexGrid1, 0);
  VSFlexGrid1.Move(100, 400, 5800, 3000);
  // One row under the grid, each control beside the last, within the grid's width: four picture
  // buttons (named by their tool tips), the resource list and 查.
  struct Button {
    ui::CommandButton* button;
    const char* caption;
    const char* picture;
    const char* toolTip;
    float left, width;
  };
  for (const Button& b : {Button{&Command6, "", "list-add", "增加行", 100, 330},
                          {&Command5, "", "list-remove", "删除行", 460, 330},
                          {&Command14, "查", "", "", 4725, 400},
                          {&Command13, "", "go-down", "下移行", 5165, 330},
                          {&Command12, "", "go-up", "上移行", 5535, 330}}) {
    Add(*b.button, &SSTab1);
    SSTab1.Place(*b.button, 0);
    b.button->SetCaption(b.caption);
    b.button->SetPicture(b.picture);
    b.button->SetToolTipText(b.toolTip);
    b.button->Move(b.left, 3900, b.width, 330);
  }
  Add(Combo3, &SSTab1);
  SSTab1.Place(Combo3, 0);
  Combo3.Move(830, 3900, 3855, 300);
  Combo3.SetVisible(false);
  Command14.SetEnabled(false);
  Add(Label3, &SSTab1);
  SSTab1.Place(Label3, 0);
  Label3.SetCaption("定额调整");
  Label3.Move(100, 3550, 1000, 250);
  ui::Label* labels[] = {&Label5, &Label6, &Label7, &Label8};
  ui::TextBox* boxes[] = {&Text2, &Text3, &Text4, &Text5};
  const char* captions[] = {"代号", "定额名称", "定额数量", "定额单位"};
  for (int i = 0; i < 4; ++i) {
    Add(*labels[i], &SSTab1);
    SSTab1.Place(*labels[i], 1);
    labels[i]->SetCaption(captions[i]);
    labels[i]->Move(300, 560 + i * 420, 900, 300);
    Add(*boxes[i], &SSTab1);
    SSTab1.Place(*boxes[i], 1);
    boxes[i]->Move(1300, 500 + i * 420, 4300, 300);
  }
  Add(Text1, &SSTab1);
  SSTab1.Place(Text1, 1);
  Text1.Move(300, 2300, 5300, 1900);
  Add(Label4);
  Label4.Move(100, 4650, 2500, 300);
  struct Bottom {
    ui::CommandButton* button;
    const char* caption;
    float left;
  };
  for (const Bottom& b : {Bottom{&Command7, "恢复", 2700}, {&Command1, "确定", 3800}, {&Command2, "取消", 4900}}) {
    Add(*b.button);
    b.button->SetCaption(b.caption);
    b.button->Move(b.left, 4600, 1000, 380);
  }

  Load.Connect([this] { Silently([this] { FormLoad(); }); });
  KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == ui::kKeyEscape) Unload();
  });
  // The priming, 确定, 取消 and the grid click end silently on a failure; the other handlers name
  // what failed, and keep what they changed before it.
  VSFlexGrid1.Click.Connect([this] { Silently([this] { GridClick(); }); });
  VSFlexGrid1.StartEdit.Connect([this](int r, int c, bool&) { textBeforeEdit_ = VSFlexGrid1.TextMatrix(r, c); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) {
    Trapped("在编辑表格时出错，请再试试。", "问题提示", [&] { ResourceCellEdited(r, c); });
  });
  Command6.Click.Connect([this] { Trapped("在新增一项工料机时出错，请再试试。", "问题提示", [this] { AddRow(); }); });
  Command5.Click.Connect([this] { Trapped("在删除工料机时出错，请再试试。", "问题提示", [this] { DeleteRow(); }); });
  Command12.Click.Connect([this] { Trapped("在上移一行时出错，请再试试。", "信息提示", [this] { MoveRow(-1); }); });
  Command13.Click.Connect([this] { Trapped("在下移一行时出错，请再试试。", "信息提示", [this] { MoveRow(1); }); });
  Command14.Click.Connect([this] { Trapped("在查找工料机时出错，请再试试。", "信息提示", [this] { FindResources(); }); });
  Combo3.Click.Connect([this] { Trapped("在新增工料机时出错，请再试试。", "问题提示", [this] { ChooseResource(); }); });
  Command1.Click.Connect([this] { Silently([this] { Confirm(); }); });
  Command7.Click.Connect([this] { Trapped("在恢复定额数量时出错，请再试试。", "问题提示", [this] { Restore(); }); });
  Command2.Click.Connect([this] { Unload(); });
}

void frmdexg::Trapped(std::string_view failure, std::string_view title, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception&) {
    GetHost().MsgBox(failure, ui::kOkOnly, ui::kInformation, title);
  }
}

void frmdexg::Silently(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception&) {
  }
}

void frmdexg::Problem(const std::string& text) { GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, "问题提示"); }

bool frmdexg::IsBlank(int r) const { return ValueOf(VSFlexGrid1.TextMatrix(r, kCode)) == 0; }

void frmdexg::ShadeBlankRows() {
  for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
    if (IsBlank(r)) VSFlexGrid1.SetCell(grid::CellBackColor, r, kCode, r, kAfter, kBlankShade);
}

void frmdexg::FormLoad() {
  const grid::Grid& q = main_.VSFlexGrid2;
  const int row = main_.EditRow;
  VSFlexGrid1.SetCols(5);
  VSFlexGrid1.SetRows(2);
  VSFlexGrid1.SetFixedRows(1);
  VSFlexGrid1.SetFixedCols(0);
  VSFlexGrid1.SetRowHeightMin(250);
  VSFlexGrid1.SetEditable(grid::kEditKeyboard);
  const char* captions[] = {"代号", "工料机名称", "单位", "调整前数量", "调整后数量"};
  const double widths[] = {500, 2000, 750, 950, 950};
  for (int c = 0; c < 5; ++c) {
    VSFlexGrid1.SetTextMatrix(0, c, captions[c]);
    VSFlexGrid1.SetColWidth(c, widths[c]);
    VSFlexGrid1.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
  VSFlexGrid1.SetColAlignment(kCode, grid::kAlignCenterCenter);
  VSFlexGrid1.SetColAlignment(kUnit, grid::kAlignCenterCenter);
  if (row < 1 || row >= q.Rows()) return;
  SetCaption("定额数据    " + q.TextMatrix(row, quotacol::kCode) + "  " + q.TextMatrix(row, quotacol::kName));
  const std::string edited = text::Trim(q.TextMatrix(row, quotacol::kEdited));
  const std::string stored = text::Trim(q.TextMatrix(row, quotacol::kData));
  const std::string source = edited.empty() ? stored : edited;
  if (!source.empty() && ValueOf(source) > 0) {
    auto pairs = PairsOf(source);
    VSFlexGrid1.SetRows(static_cast<int>(pairs.size()) + 1);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const int r = static_cast<int>(i) + 1;
      const long code = vb::FixTo<long>(std::nearbyint(pairs[i].code));
      VSFlexGrid1.SetTextMatrix(r, kCode, GridNumberText(pairs[i].code));
      if (code >= 0 && code <= kLastResourceCode) {
        VSFlexGrid1.SetTextMatrix(r, kName, store_.StoreName[code]);
        VSFlexGrid1.SetTextMatrix(r, kUnit, store_.StoreUnit[code]);
      }
      VSFlexGrid1.SetTextMatrix(r, kBefore, GridNumberText(pairs[i].consumption));
      VSFlexGrid1.SetTextMatrix(r, kAfter, GridNumberText(pairs[i].consumption));
    }
  }
  if (!edited.empty()) {
    for (int r = 1; r < VSFlexGrid1.Rows(); ++r) VSFlexGrid1.SetTextMatrix(r, kBefore, "");
    if (ValueOf(stored) > 0)
      for (const Pair& p : PairsOf(stored))
        for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
          if (ValueOf(VSFlexGrid1.TextMatrix(r, kCode)) == p.code) VSFlexGrid1.SetTextMatrix(r, kBefore, GridNumberText(p.consumption));
  }
  // A quota opened again has every row filled; a blank row lets the next code be typed at once,
  // as it can be after any accepted edit.
  EnsureBlankRow();
  Text1.SetText(text::Trim(q.TextMatrix(row, quotacol::kNote)));
  const double number = ValueOf(q.TextMatrix(row, quotacol::kCode));
  Text2.SetText(number == 0 ? "" : ShortNumberText(number));
  Text3.SetText(text::Trim(q.TextMatrix(row, quotacol::kName)));
  const double quantity = ValueOf(q.TextMatrix(row, quotacol::kQuantity));
  Text4.SetText(quantity == 0 ? "" : ShortNumberText(quantity));
  Text5.SetText(text::Trim(q.TextMatrix(row, quotacol::kUnit)));
  Label4.SetCaption("定额单位：" + q.TextMatrix(row, quotacol::kQuantity) + q.TextMatrix(row, quotacol::kUnit));
}

void frmdexg::GridClick() {
  VSFlexGrid1.SetEditable(grid::kEditNone);
  const int r = VSFlexGrid1.Row(), c = VSFlexGrid1.Col();
  if (r < 1 || r >= VSFlexGrid1.Rows()) return;
  if (c == kAfter || (c == kCode && ValueOf(VSFlexGrid1.TextMatrix(r, kBefore)) == 0))
    VSFlexGrid1.SetEditable(grid::kEditKeyboard);
}

void frmdexg::ResourceCellEdited(int r, int c) {
  grid::Grid& g = VSFlexGrid1;
  if (r < 1 || r >= g.Rows()) return;
  if (c == kAfter) {
    std::string cell = text::Trim(g.TextMatrix(r, kAfter));
    if (!cell.empty() && (cell.rfind("=", 0) == 0 || cell.rfind("＝", 0) == 0)) {
      const std::string expression = cell.substr(cell[0] == '=' ? 1 : std::string("＝").size());
      if (!evaluator_)
        evaluator_ = std::make_unique<hyd::Evaluator>(resultText_, [this] { return GetHost().Now(); }, random_);
      double v = 0;
      bool ok = true;
      try {
        v = evaluator_->Evaluate(expression, false);
      } catch (const vb::Error&) {
        ok = false;
      }
      if (ok && evaluator_->Error() == 0)
        g.SetTextMatrix(r, kAfter, v != 0 ? GridNumberText(std::floor(v * 10000 + 0.5) / 10000) : "0");
    }
    cell = text::Trim(g.TextMatrix(r, kAfter));
    // A consumption that is no number, or negative, would be stored as another figure.
    if (const std::string problem =
            hyd::NumberEntryProblem(cell, "第" + std::to_string(r) + "行的消耗量", hyd::EntrySign::kNotNegative);
        !problem.empty()) {
      Problem(problem);
      g.SetTextMatrix(r, kAfter, textBeforeEdit_);
      return;
    }
    if (!cell.empty()) {
      const double v = ValueOf(cell);
      g.SetTextMatrix(r, kAfter, v > 0 && v < 1 ? "0" + ShortNumberText(v) : GridNumberText(v));
    }
    if (IsBlank(r))
      for (int k = kName; k <= kAfter; ++k) g.SetTextMatrix(r, k, "");
  }
  const double kv = std::nearbyint(ValueOf(g.TextMatrix(r, kCode)));
  if (kv < 0 || kv > kLastResourceCode) {
    Problem("在编辑表格时出错，请再试试。");
    return;
  }
  const long k = static_cast<long>(kv);
  auto clearRow = [&] {
    for (int col = kCode; col <= kAfter; ++col) g.SetTextMatrix(r, col, "");
  };
  if (c == kCode && store_.StoreCode[k] == 0) {
    Problem("没有该工料机代号，请检查！");
    clearRow();
    return;
  }
  for (int other = 1; other < g.Rows(); ++other) {
    if (other != r && std::nearbyint(ValueOf(g.TextMatrix(other, kCode))) == kv) {
      Problem("该工料机代号已经存在，请重新输入！");
      clearRow();
      return;
    }
  }
  if (c == kCode) {
    g.SetTextMatrix(r, kName, store_.StoreName[k]);
    g.SetTextMatrix(r, kUnit, store_.StoreUnit[k]);
    g.SetTextMatrix(r, kAfter, "");
  }
  EnsureBlankRow();
}

void frmdexg::EnsureBlankRow() {
  bool anyBlank = false;
  for (int row = 1; row < VSFlexGrid1.Rows(); ++row) anyBlank = anyBlank || IsBlank(row);
  if (!anyBlank) VSFlexGrid1.SetRows(VSFlexGrid1.Rows() + 1);
  ShadeBlankRows();
}

std::string frmdexg::EntryOf(long code) const {
  return text::Trim(std::to_string(code)) + ",  " + text::Trim(store_.StoreName[code]) + ",  " + text::Trim(store_.StoreUnit[code]);
}

void frmdexg::FillResourceList(const std::string& search) {
  Combo3.Clear();
  for (long code = 1; code <= kLastListedCode; ++code) {
    if (store_.StoreCode[code] == 0) continue;
    const std::string entry = EntryOf(code);
    if (search.empty() || entry.find(search) != std::string::npos) Combo3.AddItem(entry);
  }
}

void frmdexg::AddRow() {
  const int at = VSFlexGrid1.Row() >= 1 ? VSFlexGrid1.Row() + 1 : VSFlexGrid1.Rows();
  VSFlexGrid1.AddItem("  ", at);
  ShadeBlankRows();
  if (!Combo3.Visible()) {
    Combo3.SetVisible(true);
    FillResourceList({});
    Command14.SetEnabled(true);
  }
}

void frmdexg::DeleteRow() {
  const int r = VSFlexGrid1.Row();
  if (r < 1 || r >= VSFlexGrid1.Rows()) return;
  if (!IsBlank(r) && ValueOf(VSFlexGrid1.TextMatrix(r, kBefore)) != 0) {
    VSFlexGrid1.SetTextMatrix(r, kAfter, "");
  } else if (VSFlexGrid1.Rows() > 2) {
    VSFlexGrid1.RemoveItem(r);
  } else {
    for (int c = kCode; c <= kAfter; ++c) VSFlexGrid1.SetTextMatrix(r, c, "");
  }
}

void frmdexg::MoveRow(int by) {
  const int r = VSFlexGrid1.Row(), other = r + by;
  if (r < 1 || other < 1 || other >= VSFlexGrid1.Rows()) return;
  for (int c = kCode; c <= kAfter; ++c) {
    const std::string t = VSFlexGrid1.TextMatrix(r, c);
    VSFlexGrid1.SetTextMatrix(r, c, VSFlexGrid1.TextMatrix(other, c));
    VSFlexGrid1.SetTextMatrix(other, c, t);
  }
}

void frmdexg::FindResources() {
  const std::string search = text::Trim(Combo3.Text());
  if (!search.empty()) FillResourceList(search);
}

void frmdexg::ChooseResource() {
  const double code = ValueOf(Combo3.Text());
  const long k = vb::FixTo<long>(std::nearbyint(code));
  if (k < 0 || k > kLastResourceCode) return;
  for (int r = 1; r < VSFlexGrid1.Rows(); ++r) {
    if (!IsBlank(r) || !text::Trim(VSFlexGrid1.TextMatrix(r, kName)).empty()) continue;
    VSFlexGrid1.SetTextMatrix(r, kCode, GridNumberText(code));
    VSFlexGrid1.SetTextMatrix(r, kName, store_.StoreName[k]);
    VSFlexGrid1.SetTextMatrix(r, kUnit, store_.StoreUnit[k]);
    return;
  }
}

void frmdexg::Confirm() {
  grid::Grid& q = main_.VSFlexGrid2;
  const int row = main_.EditRow;
  const double number = ValueOf(Text2.Text()), quantity = ValueOf(Text4.Text());
  const std::string name = text::Trim(Text3.Text()), unit = text::Trim(Text5.Text());
  // Quota numbers are five digits: every reader of the data file takes them so.
  if (number <= 10000 || number > 99999 || name.empty() || quantity == 0 || unit.empty()) {
    GetHost().MsgBox("请在其他页输入定额代号、名称、数量及单位等", ui::kOkOnly, ui::kInformation, "信息提示");
    return;
  }
  for (const std::string* t : {&name, &unit}) {
    if (t->find_first_of(",\r\n|") != std::string::npos || t->find("，") != std::string::npos ||
        t->find("┊") != std::string::npos) {
      GetHost().MsgBox("逗号(,，)为分隔符，请不要使用。", ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
  }
  if (row < 1 || row >= q.Rows()) {
    Unload();
    return;
  }
  std::string composition;
  bool changed = false;
  for (int r = 1; r < VSFlexGrid1.Rows(); ++r) {
    const double after = ValueOf(VSFlexGrid1.TextMatrix(r, kAfter));
    if (after == 0) continue;
    composition += VSFlexGrid1.TextMatrix(r, kCode) + "," + text::Trim(VSFlexGrid1.TextMatrix(r, kAfter)) + ",";
    if (after != ValueOf(VSFlexGrid1.TextMatrix(r, kBefore))) changed = true;
  }
  composition = text::Trim(composition + "-1");
  if (composition != text::Trim(q.TextMatrix(row, quotacol::kData))) changed = true;
  q.SetTextMatrix(row, quotacol::kEdited, changed && ValueOf(composition) > 0 ? composition : "");
  q.SetTextMatrix(row, quotacol::kCode, GridNumberText(number));
  q.SetTextMatrix(row, quotacol::kName, name);
  q.SetTextMatrix(row, quotacol::kQuantity, GridNumberText(quantity));
  q.SetTextMatrix(row, quotacol::kUnit, unit);
  if (!text::Trim(Text1.Text()).empty()) q.SetTextMatrix(row, quotacol::kNote, text::Trim(Text1.Text()));
  main_.MarkModified(kQuotaTab);
  Unload();
}

void frmdexg::Restore() {
  grid::Grid& q = main_.VSFlexGrid2;
  const int row = main_.EditRow;
  if (row >= 1 && row < q.Rows()) q.SetTextMatrix(row, quotacol::kEdited, "");
  main_.MarkModified(kQuotaTab);
  Unload();
}

}  // namespace corp
