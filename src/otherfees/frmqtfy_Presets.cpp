// 按编制细则 of the other-fee window: the fees an estimate's compilation rules price, each filling
// the window's controls with its rule, ready to be confirmed or adjusted. Nothing is stored here.
#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "otherfees/frmqtfy.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

// The position is the menu number minus one, so the order must follow the case numbers in
// menugzfy_Click: number 4 is the fourth caption and runs case 4.
constexpr const char* kPresetCaptions[] = {"科学研究试验费", "工程质量监督费", "工程定额测定费", "工程保险费",
                                           "安全施工费",     "基本预备费",     "价差预备费"};
constexpr const char* kFirstFigureTip = "不修改数据,将按第一个数据计算费用";

}  // namespace

void frmqtfy::BuildPresetMenu() {
  AddMenu(menubzbf);
  menubzbf.SetVisible(false);
  for (int i = 1; i <= 7; ++i) {
    ui::MenuItem& item = menugzfy.Load(i);
    item.SetCaption(kPresetCaptions[i - 1]);
    menubzbf.Add(item);
    // The number is captured by value because the handler runs long after the loop variable has
    // gone.
    item.Click.Connect([this, i] { menugzfy_Click(i); });
  }
  Command6.Click.Connect([this] { Command6_Click(); });
}

void frmqtfy::Command6_Click() {
  try {
    PopupMenu(menubzbf);
  } catch (const std::exception&) {
    GetHost().MsgBox("在显示编制办法菜单时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmqtfy::menugzfy_Click(int index) {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    // The window's own row, found by its RowId; the worksheet's current row may have moved since.
    const int found = OpenedRow();
    // OpenedRow gives 0 once the row is gone. The current row then stands in, and the range check
    // below leaves the name empty if that row is outside the sheet too.
    const int row = found != 0 ? found : project.CurrentRow;
    const std::string name = row >= 1 && row < sheet.Rows() ? sheet.TextMatrix(row, col::Name) : std::string();
    const std::string rateLine = name + "＝" + "[工程建筑安装费总额]" + "×" + "[费率]";

    // Presets 6 and 7 show extra controls, so each choice first hides what the other may have
    // left: only 6 keeps Combo1, only 7 keeps the years box and its own rate caption.
    if (index != 6) Combo1.SetVisible(false);
    if (index <= 6) {
      Label3.SetVisible(false);
      Text3.SetVisible(false);
      Label2.SetCaption("其中：费率(%)＝");
    }
    Text1.SetToolTipText("");
    // The rate is set last, so it stands whatever Option1_Click does to the controls.
    auto byRate = [this](const char* rate) {
      SSTab1.SetTab(0);
      Option1.SetValue(true);
      Option1_Click();
      Text1.SetText(rate);
    };
    switch (index) {
      case 1:
      case 5:
        byRate(index == 1 ? "0.2～0.5" : "0.3～0.7");
        Text1.SetToolTipText(kFirstFigureTip);
        Label1.SetCaption(rateLine);
        break;
      case 2:
      case 3:
        byRate(index == 2 ? "0.20" : "0.03");
        Label1.SetCaption(rateLine);
        break;
      case 4:
        SSTab1.SetTab(2);
        Text4.SetText("([13]+[14]+[15]+[16])*0.0045");
        break;
      case 6: {
        byRate("");
        // This writes the shared project state, not a local copy. If the row is out of range, the
        // identifier already held there picks the label. An id other than 9 or 20 leaves the label
        // as byRate left it.
        if (row >= 1 && row < sheet.Rows()) project.CurrentRowIdentifier = worksheet::CellNumber(sheet, row, col::RowId);
        const double id = project.CurrentRowIdentifier;
        if (id == 9) Label1.SetCaption(name + "＝" + "[工程第一至五部分费用合计]" + "×" + "[费率]");
        else if (id == 20) Label1.SetCaption(name + "＝" + "[淹没第一至三部分费用合计]" + "×" + "[费率]");
        Combo1.SetVisible(true);
        Combo1.SetText("");
        break;
      }
      case 7:
        byRate("5.00");
        // By the formula shown, P = 5 and n = 2 give F×(1.05^2-1) = 0.1025F.
        Label1.SetCaption(name + "＝" + "{F×[(1+P)^n-1]}  以静态投资为计算基数");
        Label2.SetCaption("年物价指数P(%)");
        Label3.SetVisible(true);
        Text3.SetVisible(true);
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
    // A preset that fails half way keeps what it had set.
  }
}

}  // namespace hyd
