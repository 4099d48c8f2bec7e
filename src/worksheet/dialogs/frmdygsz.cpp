/*
 * Reads the format of the worksheet's current cell into option buttons, check boxes and two colour
 * swatches, and writes it back in one go on 确定. Until then the controls alone hold the pending
 * choice: the colour buttons and 默认 change the dialog and leave the sheet as it is. The swatches'
 * back colours are the store for fill and text colour, not just a preview. The handlers ask the
 * sheet for its current row and column when they run, so the write goes to the cell that is
 * current at that moment.
 */
#include "worksheet/dialogs/frmdygsz.h"

#include <cmath>
#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "properties/DialogFrame.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

// The grid's alignment codes of the four options.
constexpr int kAlignments[4] = {1, 4, 7, 9};

}  // namespace

frmdygsz::frmdygsz(HydBudget& program) : Form(program.App, "frmdygsz"), program_(program) {
  properties::SetFixedDialogFrame(*this, "单元格设置", 5400, 3300);
  Add(Frame1);
  Frame1.SetCaption("对齐方式");
  Frame1.Move(120, 100, 1900, 2100);
  // The order must match kAlignments, because Form_Load and Command1_Click pair option i with code
  // i: Option3 at index 2 stands for code 7.
  const std::pair<ui::OptionButton*, const char*> options[] = {
      {&Option1, "左对齐"}, {&Option2, "居中"}, {&Option3, "右对齐"}, {&Option4, "正常"}};
  for (int i = 0; i < 4; ++i) {
    Add(*options[i].first, &Frame1);
    options[i].first->SetCaption(options[i].second);
    options[i].first->Move(240, 330 + i * 420, 1400, 300);
  }
  Add(Frame2);
  Frame2.SetCaption("格式设置");
  Frame2.Move(2140, 100, 1400, 2100);
  const std::pair<ui::CheckBox*, const char*> checks[] = {{&Check1, "加粗(B)"}, {&Check2, "倾斜(I)"}, {&Check3, "下划线(U)"}};
  for (int i = 0; i < 3; ++i) {
    Add(*checks[i].first, &Frame2);
    checks[i].first->SetCaption(checks[i].second);
    checks[i].first->Move(200, 380 + i * 520, 1100, 300);
  }
  Add(Frame3);
  Frame3.SetCaption("颜色设置");
  Frame3.Move(3660, 100, 1600, 2100);
  Add(Command2, &Frame3);
  Command2.SetCaption("填充");
  Command2.Move(150, 380, 700, 360);
  Add(Picture1, &Frame3);
  Picture1.Move(950, 400, 480, 320);
  Add(Command3, &Frame3);
  Command3.SetCaption("文字");
  Command3.Move(150, 1100, 700, 360);
  Add(Picture2, &Frame3);
  Picture2.Move(950, 1120, 480, 320);
  Add(Command4);
  Command4.SetCaption("默认");
  Command4.Move(2700, 2380, 1150, 400);
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(4000, 2380, 1150, 400);
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
}

void frmdygsz::Form_Load() {
  try {
    // Each check box shows its caption in its own style.
    ui::FontSpec font = Check1.Font();
    font.bold = true;
    Check1.SetFont(font);
    font = Check2.Font();
    font.italic = true;
    Check2.SetFont(font);
    font = Check3.Font();
    font.underline = true;
    Check3.SetFont(font);

    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int r = sheet.Row();
    const int c = sheet.Col();
    // Without a valid current cell the dialog keeps its plain title and the initial values of its
    // controls.
    if (r < 0 || r >= sheet.Rows() || c < 0 || c >= sheet.Cols()) return;
    SetCaption("单元格设置  " + sheet.TextMatrix(r, c) + "  [第" + std::to_string(r) + "行  第" + std::to_string(c) +
               "列]");
    ui::OptionButton* options[4] = {&Option1, &Option2, &Option3, &Option4};
    const int alignment = sheet.Cell(grid::CellAlignment, r, c);
    // A cell whose code is not in the table selects no option here, and 确定 then leaves its
    // alignment alone unless the user picks one.
    for (int i = 0; i < 4; ++i)
      if (alignment == kAlignments[i]) options[i]->SetValue(true);
    Check1.SetValue(sheet.Cell(grid::CellFontBold, r, c) ? ui::kChecked : ui::kUnchecked);
    Check2.SetValue(sheet.Cell(grid::CellFontItalic, r, c) ? ui::kChecked : ui::kUnchecked);
    Check3.SetValue(sheet.Cell(grid::CellFontUnderline, r, c) ? ui::kChecked : ui::kUnchecked);
    // The swatches take the cell's colour values unconverted, so confirming without a new choice
    // hands the same values back to the sheet.
    Picture1.SetBackColor(sheet.Cell(grid::CellBackColor, r, c));
    Picture2.SetBackColor(sheet.Cell(grid::CellForeColor, r, c));
  } catch (const std::exception&) {
  }
}

void frmdygsz::Form_KeyPress(int& keyAscii) { properties::ConfirmOrClose(*this, keyAscii, nullptr); }

// When the chooser returns no colour, both the swatch and lastChosen_ stay as they were.
// lastChosen_ is shared by fill and text, so after a fill colour is picked the text chooser starts
// from that colour.
void frmdygsz::ChooseColour(ui::PictureBox& swatch) {
  if (const std::optional<int32_t> chosen = GetHost().ChooseColor(lastChosen_)) {
    lastChosen_ = *chosen;
    swatch.SetBackColor(*chosen);
  }
}

void frmdygsz::Command2_Click() {
  try {
    // The notice only informs: the chooser opens afterwards in column 0 as well.
    if (program_.frmzhuct->VSFlexGrid1.Col() == 0)
      GetHost().MsgBox("对第一列的单元格颜色进行填充，是无效的。", ui::kOkOnly, ui::kInformation, "信息提示");
    ChooseColour(Picture1);
  } catch (const std::exception&) {
  }
}

void frmdygsz::Command3_Click() {
  try {
    ChooseColour(Picture2);
  } catch (const std::exception&) {
  }
}

// Puts the default format into the controls: left alignment in the name column and 正常 elsewhere,
// no font style, fill 0, and a text colour that depends on the row. The cell changes only when 确定
// follows.
void frmdygsz::Command4_Click() {
  try {
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int r = sheet.Row();
    if (sheet.Col() == col::Name) Option1.SetValue(true);
    else Option4.SetValue(true);
    for (ui::CheckBox* box : {&Check1, &Check2, &Check3}) box->SetValue(ui::kUnchecked);
    Picture1.SetBackColor(0);
    const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    const double level = worksheet::CellNumber(sheet, r, col::Level);
    int32_t colour = 0;
    // The level test comes first and wins over the quota test. A level above 0 and below 50 picks
    // its own entry, so level 3 takes LevelTextColor[3]; a quota row outside that range takes the
    // kQuotaRowLevel entry, and other rows keep 0.
    if (level > 0 && level < 50) colour = display.LevelTextColor[static_cast<long>(std::nearbyint(level))];
    else if (worksheet::IsQuotaRow(sheet, r)) colour = display.LevelTextColor[kQuotaRowLevel];
    Picture2.SetBackColor(colour);
  } catch (const std::exception&) {
  }
}

// Font styles and colours are written whether or not they were changed; alignment only if an
// option is set. An exception skips both the modified flag and Unload, so the dialog then stays
// open.
void frmdygsz::Command1_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int r = sheet.Row();
    const int c = sheet.Col();
    const ui::OptionButton* options[4] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < 4; ++i)
      if (options[i]->Value()) sheet.SetCell(grid::CellAlignment, r, c, kAlignments[i]);
    sheet.SetCell(grid::CellFontBold, r, c, Check1.Value() == ui::kChecked);
    sheet.SetCell(grid::CellFontItalic, r, c, Check2.Value() == ui::kChecked);
    sheet.SetCell(grid::CellFontUnderline, r, c, Check3.Value() == ui::kChecked);
    sheet.SetCell(grid::CellBackColor, r, c, Picture1.BackColor());
    sheet.SetCell(grid::CellForeColor, r, c, Picture2.BackColor());
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
