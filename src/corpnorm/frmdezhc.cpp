#include "corpnorm/frmdezhc.h"

#include <cmath>
#include <exception>

#include "corpnorm/CorpNumbers.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/frmcorpnorm.h"
#include "platform/text/Str.h"
#include "platform/ui/Keys.h"

namespace corp {

frmdezhc::frmdezhc(frmcorpnorm& main) : Form(main.App(), "frmdezhc"), main_(main) {
  SetCaption("定额组合");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterScreen);
  SetKeyPreview(true);
  Move(0, 0, 4680, 2955);
  ui::Label* labels[] = {&Label1, &Label2, &Label3, &Label4};
  ui::ComboBox* combos[] = {&Combo1, &Combo2, &Combo3, &Combo4};
  const char* captions[] = {"主定额   ＝", "组合定额1＝", "组合定额2＝", "组合定额3＝"};
  for (int i = 0; i < 4; ++i) {
    const float top = 200 + i * 450 + (i > 0 ? 150 : 0);
    Add(*labels[i]);
    labels[i]->SetCaption(captions[i]);
    labels[i]->Move(200, top + 60, 1100, 300);
    Add(*combos[i]);
    combos[i]->Move(1300, top, 3100, 300);
  }
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(1000, 2100, 1100, 380);
  Add(Command2);
  Command2.SetCaption("取消");
  Command2.Move(2600, 2100, 1100, 380);
  // Both name their failure; a load shows the dialog as far as it was filled, a failed OK keeps
  // the cells it wrote and leaves the dialog open.
  Load.Connect([this] {
    try {
      FormLoad();
    } catch (const std::exception&) {
      GetHost().MsgBox("在启动定额组合窗体时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
    }
  });
  Command1.Click.Connect([this] {
    try {
      Command1Click();
    } catch (const std::exception&) {
      GetHost().MsgBox("在将数据写入到表格时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
    }
  });
  Command2.Click.Connect([this] { Unload(); });
  KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == ui::kKeyEscape) Unload();
  });
}

void frmdezhc::FormLoad() {
  const grid::Grid& quotas = main_.VSFlexGrid2;
  const grid::Grid& row = main_.VSFlexGrid3;
  ui::ComboBox* combos[] = {&Combo1, &Combo2, &Combo3, &Combo4};
  for (ui::ComboBox* c : combos) c->Clear();
  for (int r = 1; r < quotas.Rows(); ++r) {
    if (std::trunc(ValueOf(quotas.TextMatrix(r, quotacol::kCode)) / 10000) == 0) continue;
    const std::string entry = quotas.TextMatrix(r, quotacol::kCode) + "," + text::Trim(quotas.TextMatrix(r, quotacol::kName)) +
                              "," + text::Trim(quotas.TextMatrix(r, quotacol::kQuantity)) + "," +
                              text::Trim(quotas.TextMatrix(r, quotacol::kUnit));
    for (ui::ComboBox* c : combos) c->AddItem(entry);
  }
  const int r = main_.EditRow;
  if (r < 1 || r >= row.Rows()) return;
  const int cols[] = {combcol::kCode, combcol::kFirst, combcol::kSecond, combcol::kThird};
  for (int i = 0; i < 4; ++i)
    if (ValueOf(row.TextMatrix(r, cols[i])) >= 10000) combos[i]->SetText(row.TextMatrix(r, cols[i]));
}

void frmdezhc::Command1Click() {
  grid::Grid& g = main_.VSFlexGrid3;
  const grid::Grid& quotas = main_.VSFlexGrid2;
  const int r = main_.EditRow;
  if (r < 1 || r >= g.Rows()) {
    Unload();
    return;
  }
  const double mainQuota = ValueOf(Combo1.Text());
  if (mainQuota > 10000) {
    g.SetTextMatrix(r, combcol::kCode, GridNumberText(mainQuota));
    for (int q = 1; q < quotas.Rows(); ++q) {
      if (ValueOf(quotas.TextMatrix(q, quotacol::kCode)) != mainQuota) continue;
      g.SetTextMatrix(r, combcol::kName, text::Trim(quotas.TextMatrix(q, quotacol::kName)) + "," +
                                             text::Trim(quotas.TextMatrix(q, quotacol::kQuantity)) + "," +
                                             text::Trim(quotas.TextMatrix(q, quotacol::kUnit)));
      break;
    }
  } else {
    g.SetTextMatrix(r, combcol::kCode, "");
    g.SetTextMatrix(r, combcol::kName, "");
  }
  // The combined quotas close up: a combination is saved only when its first slot is set.
  std::vector<double> combined;
  for (ui::ComboBox* c : {&Combo2, &Combo3, &Combo4})
    if (ValueOf(c->Text()) > 10000) combined.push_back(ValueOf(c->Text()));
  for (int k = 0; k < 3; ++k)
    g.SetTextMatrix(r, combcol::kFirst + k, k < static_cast<int>(combined.size()) ? GridNumberText(combined[k]) : "");
  main_.MarkModified(kCombinationTab);
  Unload();
}

}  // namespace corp
