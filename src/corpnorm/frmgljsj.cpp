#include "corpnorm/frmgljsj.h"

#include "corpnorm/CorpNumbers.h"
#include "corpnorm/CorpSplitters.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/ResourceStore.h"
#include "corpnorm/frmcorpnorm.h"
#include "platform/text/Str.h"
#include "platform/ui/Keys.h"
#include "shared/NumberEntry.h"

namespace corp {
namespace {

constexpr long kRunningCostCodes[] = {2, 92, 91, 500, 501, 502, 98, 300};
constexpr const char* kUnits[] = {"元", "工日", "m", "m2", "m3", "dm3", "kg", "t", "度",
                                  "个", "根", "块", "千块", "套", "盏", "株", "台班", "艘班"};
constexpr int kQuantityCol = 3;

bool IsMachine(long code) { return code >= kFirstMachineCode && code < kLastListedCode; }

}  // namespace

frmgljsj::frmgljsj(frmcorpnorm& main, ResourceStore& store)
    : Form(main.App(), "frmgljsj"), main_(main), store_(store) {
  SetCaption("工料机数据");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterScreen);
  SetKeyPreview(true);
  Move(0, 0, 5610, 6315);
  Add(Frame1);
  Frame1.SetCaption("工料机名称");
  Frame1.Move(120, 120, 5250, 2000);
  ui::Label* labels[] = {&Label1, &Label2, &Label3, &Label4};
  ui::Control* fields[] = {&Text1, &Text2, &Combo1, &Text4};
  const char* captions[] = {"工料机代号", "工料机名称", "工料机单位", "工料机限价"};
  for (int i = 0; i < 4; ++i) {
    Add(*labels[i], &Frame1);
    labels[i]->SetCaption(captions[i]);
    labels[i]->Move(200, 330 + i * 400, 1100, 300);
    Add(*fields[i], &Frame1);
    fields[i]->Move(1400, 300 + i * 400, 3600, 300);
  }
  Text1.SetLocked(true);
  Add(Frame2);
  Frame2.SetCaption("机械台班数据");
  Frame2.Move(120, 2200, 5250, 2900);
  Add(VSFlexGrid1, &Frame2);
  VSFlexGrid1.Move(120, 300, 5000, 2500);
  Add(Label5);
  Label5.SetCaption("逗号(,，)为分隔符，请不要使用。");
  Label5.Move(200, 5250, 3000, 300);
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(3200, 5150, 1000, 380);
  Add(Command2);
  Command2.SetCaption("取消");
  Command2.Move(4300, 5150, 1000, 380);

  Load.Connect([this] { FormLoad(); });
  Command1.Click.Connect([this] { Command1Click(); });
  Command2.Click.Connect([this] { Unload(); });
  KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == ui::kKeyEscape) Unload();
  });
  VSFlexGrid1.Click.Connect([this] { MachineEditRule(); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { MachineEditRule(); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int) {
    if (r < VSFlexGrid1.Rows() - 1) VSFlexGrid1.SetRow(r + 1);
  });
}

long frmgljsj::Code() const {
  const int r = main_.EditRow;
  const grid::Grid& g = main_.VSFlexGrid1;
  return r >= 1 && r < g.Rows() ? WholeOf(g.TextMatrix(r, rescol::kCode)) : 0;
}

void frmgljsj::FormLoad() {
  for (const char* unit : kUnits) Combo1.AddItem(unit);
  const grid::Grid& g = main_.VSFlexGrid1;
  const int r = main_.EditRow;
  if (r < 1 || r >= g.Rows()) return;
  SetCaption("工料机数据    " + text::Trim(g.TextMatrix(r, rescol::kCode)) + "  " + text::Trim(g.TextMatrix(r, rescol::kName)));
  Text1.SetText(ShortNumberText(ValueOf(g.TextMatrix(r, rescol::kCode))));
  Text2.SetText(text::Trim(g.TextMatrix(r, rescol::kName)));
  Combo1.SetText(text::Trim(g.TextMatrix(r, rescol::kUnit)));
  Text4.SetText(ShortNumberText(ValueOf(g.TextMatrix(r, rescol::kPrice))));
  const long code = Code();
  if (IsMachine(code)) {
    if (Combo1.Text().empty()) Combo1.SetText("台班");
    VSFlexGrid1.SetRows(10);
    VSFlexGrid1.SetCols(4);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(0);
    const char* headings[] = {"代号", "名称", "单位", "数量"};
    const double widths[] = {600, 2500, 700, 900};
    for (int c = 0; c < 4; ++c) {
      VSFlexGrid1.SetTextMatrix(0, c, headings[c]);
      VSFlexGrid1.SetColWidth(c, widths[c]);
      VSFlexGrid1.SetFixedAlignment(c, grid::kAlignCenterCenter);
      if (c != 1) VSFlexGrid1.SetColAlignment(c, grid::kAlignCenterCenter);
    }
    VSFlexGrid1.SetTextMatrix(1, 0, g.TextMatrix(r, rescol::kCode));
    VSFlexGrid1.SetTextMatrix(1, 1, "不变费用");
    VSFlexGrid1.SetTextMatrix(1, 2, "元");
    for (int i = 0; i < 8; ++i) {
      const long c = kRunningCostCodes[i];
      VSFlexGrid1.SetTextMatrix(i + 2, 0, std::to_string(c));
      VSFlexGrid1.SetTextMatrix(i + 2, 1, store_.StoreName[c]);
      VSFlexGrid1.SetTextMatrix(i + 2, 2, store_.StoreUnit[c]);
    }
    const std::string machine = text::Trim(g.TextMatrix(r, rescol::kMachine));
    if (!machine.empty()) {
      auto f = SplitComma20(machine);
      VSFlexGrid1.SetTextMatrix(1, kQuantityCol, GridNumberText(ValueOf(FieldOf(f, 1))));
      for (std::size_t k = 2; k + 1 <= f.size(); k += 2) {
        const double pairCode = ValueOf(FieldOf(f, k));
        for (int row = 2; row < VSFlexGrid1.Rows(); ++row) {
          if (ValueOf(VSFlexGrid1.TextMatrix(row, 0)) != pairCode) continue;
          VSFlexGrid1.SetTextMatrix(row, kQuantityCol, GridNumberText(ValueOf(FieldOf(f, k + 1))));
          break;
        }
      }
    }
  } else if (code >= 1 && code <= 999) {
    Frame2.SetVisible(false);
    const float bottom = Frame1.Top() + Frame1.Height();
    SetHeight(bottom + 900);
    Label5.SetTop(bottom + 200);
    Command1.SetTop(bottom + 100);
    Command2.SetTop(bottom + 100);
  }
}

void frmgljsj::MachineEditRule() {
  VSFlexGrid1.SetEditable(grid::kEditNone);
  if (VSFlexGrid1.Col() == kQuantityCol && VSFlexGrid1.Rows() > 1 && ValueOf(VSFlexGrid1.TextMatrix(1, 0)) >= 400)
    VSFlexGrid1.SetEditable(grid::kEditKeyboardMouse);
}

void frmgljsj::Command1Click() {
  const std::string name = text::Trim(Text2.Text()), unit = text::Trim(Combo1.Text());
  if (name.empty() || unit.empty()) {
    GetHost().MsgBox("请输入工料机名称、单位及基价", ui::kOkOnly, ui::kInformation, "信息提示");
    return;
  }
  // Separators in a name or unit would cut the resource record in every reader.
  for (const std::string* t : {&name, &unit}) {
    if (t->find_first_of(",\r\n") != std::string::npos || t->find("，") != std::string::npos ||
        t->find("┊") != std::string::npos || t->find('|') != std::string::npos) {
      GetHost().MsgBox("逗号(,，)为分隔符，请不要使用。", ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
  }
  // A price or a quantity that is no number would be stored as 0 without a word.
  std::string problem = hyd::NumberEntryProblem(Text4.Text(), "基价", hyd::EntrySign::kNotNegative);
  if (problem.empty()) problem = hyd::NameEntryProblem(name + unit, "名称或单位");
  for (int row = 1; problem.empty() && IsMachine(Code()) && row < VSFlexGrid1.Rows(); ++row)
    problem = hyd::NumberEntryProblem(VSFlexGrid1.TextMatrix(row, kQuantityCol), "第" + std::to_string(row) + "行的数量");
  if (!problem.empty()) {
    GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
    return;
  }
  grid::Grid& g = main_.VSFlexGrid1;
  const int r = main_.EditRow;
  if (r < 1 || r >= g.Rows()) return;
  const double price = ValueOf(Text4.Text());
  g.SetTextMatrix(r, rescol::kName, name);
  g.SetTextMatrix(r, rescol::kUnit, unit);
  g.SetTextMatrix(r, rescol::kPrice, price == 0 ? "" : GridNumberText(price));
  const long code = Code();
  std::string machine;
  if (IsMachine(code) && VSFlexGrid1.Rows() > 1) {
    machine = ShortNumberText(ValueOf(VSFlexGrid1.TextMatrix(1, kQuantityCol)));
    for (int row = 2; row < VSFlexGrid1.Rows(); ++row) {
      const double q = ValueOf(VSFlexGrid1.TextMatrix(row, kQuantityCol));
      if (q != 0) machine += "," + ShortNumberText(ValueOf(VSFlexGrid1.TextMatrix(row, 0))) + "," + ShortNumberText(q);
    }
  }
  g.SetTextMatrix(r, rescol::kMachine, machine);
  if (code >= 1 && code < kLastListedCode) {
    store_.StoreCode[code] = code;
    store_.StoreName[code] = name;
    store_.StoreUnit[code] = unit;
    store_.StorePrice[code] = price;
    store_.StoreEnterprise[code] = -1;
    if (IsMachine(code)) store_.StoreMachineData[code] = machine;
  }
  main_.MarkModified(kResourceTab);
  Unload();
}

}  // namespace corp
