// The options dialog's behaviour: opening, display schemes, defaults, 确定 and the pickers.
#include "mainwindow/frmcolor.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/DisplaySchemes.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/SettingsFile.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/NumberEntry.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

constexpr std::string_view kProblemTitle = "问题提示";
constexpr std::string_view kInfoTitle = "信息提示";
constexpr std::string_view kPictureFilter = "图片(*.jpg;*.bmp)|*.jpg;*.bmp|所有文件(*.*)|*.*";

constexpr const char* kAlignmentEntries[] = {"1  左对齐", "4  居中", "7  右对齐"};
constexpr const char* kLineStyleEntries[] = {
    "固定单元格形式 无",     "固定单元格形式 平面",     "固定单元格形式 凹陷",     "固定单元格形式 凸起",
    "固定单元格形式 竖向平面", "固定单元格形式 竖向凹陷", "固定单元格形式 竖向凸起", "固定单元格形式 竖向间隔",
    "固定单元格形式 横向平面", "固定单元格形式 横向凹陷", "固定单元格形式 横向凸起", "固定单元格形式 横向间隔",
    "固定单元格形式 浏览器",   "固定单元格形式 Excel形式"};
constexpr const char* kResourceListEntries[] = {"0,全部工料机代号旧", "1,碎石配合比代号", "2,卵石配合比代号",
                                                "3,全部工料机代号新"};

// A whole number from a text, halves to the even one.
long WholeNumber(std::string_view text) { return vb::FixTo<long>(std::nearbyint(vb::Val(text))); }

// Shows the entry whose leading number is the value; the box is left empty when none is.
void ShowEntryOfNumber(ui::ComboBox& box, double value) {
  for (int i = 0; i < box.ListCount(); ++i) {
    if (vb::Val(box.List(i)) == value) {
      box.SetListIndex(i);
      return;
    }
  }
}

void FillAlignmentBox(ui::ComboBox& box) {
  box.Clear();
  for (const char* entry : kAlignmentEntries) box.AddItem(entry);
}

ui::FontSpec FontOfCell(const grid::Grid& sheet, int row, int col) {
  ui::FontSpec font;
  font.name = sheet.Cell(grid::CellFontName, row, col);
  font.size = sheet.Cell(grid::CellFontSize, row, col);
  font.bold = sheet.Cell(grid::CellFontBold, row, col);
  font.italic = sheet.Cell(grid::CellFontItalic, row, col);
  return font;
}

void SetRowsFont(grid::Grid& sheet, int row1, int row2, const ui::FontSpec& font) {
  const int lastCol = sheet.Cols() - 1;
  sheet.SetCell(grid::CellFontBold, row1, 0, row2, lastCol, font.bold);
  sheet.SetCell(grid::CellFontItalic, row1, 0, row2, lastCol, font.italic);
  sheet.SetCell(grid::CellFontName, row1, 0, row2, lastCol, font.name);
  sheet.SetCell(grid::CellFontSize, row1, 0, row2, lastCol, font.size);
}

std::string FlagText(bool on) { return on ? "True" : "False"; }

}  // namespace

void frmcolor::Form_Load() {
  const DisplaySettings& display = pub_.DisplaySettings;
  frmzhuct& main = program_.frmzhuct.Get();
  grid::Grid& sheet = main.VSFlexGrid1;

  for (int i = 0; i <= 8; ++i) Picture1(i).SetBackColor(display.LevelTextColor[i + 1]);
  Picture1(9).SetBackColor(display.LevelTextColor[kQuotaRowLevel]);
  Picture5.SetBackColor(display.GridBackColor);
  Picture6.SetBackColor(display.GridFixedColor);
  Picture7.SetBackColor(display.GridLineColor);
  Picture3.SetBackColor(display.NodeColor);

  Text3.SetText(worksheet::DecimalText(sheet.RowHeight(0)));
  Text4.SetText(worksheet::DecimalText(display.RowHeight));
  // The samples show the worksheet's own fonts, so that 确定 keeps them unless they are picked.
  if (sheet.Rows() > 0 && sheet.Cols() > 0) Text1.SetFont(FontOfCell(sheet, 0, 0));
  if (sheet.Rows() > 1 && sheet.Cols() > 3) Text2.SetFont(FontOfCell(sheet, 1, 3));

  Text5.SetText("");
  Combo1.Clear();
  ui::ComboBox* aligns[] = {&Combo2, &Combo3, &Combo4, &Combo5};
  const int levels[] = {1, 2, 3, kQuotaRowLevel};
  for (int i = 0; i < 4; ++i) {
    FillAlignmentBox(*aligns[i]);
    ShowEntryOfNumber(*aligns[i], display.LevelNameAlignment[levels[i]]);
  }

  Text6.SetText(display.GridPicturePath);
  Text7.SetText("");
  Combo6.Clear();
  Check1.SetValue(display.WrapItemNames == 1 ? ui::kChecked : ui::kUnchecked);

  try {
    const std::string settingsPath = SettingsFilePath(App().Path());
    if (!SettingsFileExists(App().Path())) {
      GetHost().MsgBox("文件：" + sys::DisplayPath(settingsPath) + "  不存在，请重新安装本软件。", ui::kOkOnly, ui::kExclamation,
                       kProblemTitle);
    } else {
      for (const std::string& name : DisplaySchemeNames(text::ReadLines(sys::NativePath(settingsPath))))
        Combo1.AddItem(name);
    }
  } catch (const std::exception&) {
  }

  if (sheet.FixedCols() != 0) Text7.SetText(std::to_string(sheet.FixedCols()));
  for (const char* entry : kLineStyleEntries) Combo6.AddItem(entry);
  if (sheet.GridLinesFixed() >= 0 && sheet.GridLinesFixed() < Combo6.ListCount())
    Combo6.SetListIndex(sheet.GridLinesFixed());

  Combo7.Clear();
  for (int i = 0; i <= 6; ++i) Combo7.AddItem(std::to_string(i) + "位");
  Combo7.SetText(std::to_string(display.UnitPriceDecimals) + "位");
  Combo8.Clear();
  for (int i = 0; i <= 4; ++i) Combo8.AddItem(std::to_string(i) + "位");
  Combo8.SetText(std::to_string(display.FeeAmountDecimals) + "位");
  Combo10.Clear();
  Combo10.AddItem("0  默认");
  const bool bill = pub_.ProjectState.ProjectKind == 3;
  const char* billEntries[] = {"1  章号", "2  节号", "3  小节号", "4  章节号", "5  定额行", "6  章节和定额"};
  const char* estimateEntries[] = {"1  项号", "2  目号", "3  节号", "4  项目节", "5  定额行", "6  项目和定额"};
  for (const char* entry : bill ? billEntries : estimateEntries) Combo10.AddItem(entry);
  ShowEntryOfNumber(Combo10, display.LockGridRows);

  Check2.SetValue(display.PriceItemsByUnitPrice == 1 ? ui::kChecked : ui::kUnchecked);
  Check4.SetValue(pub_.ProjectRecords.ProjectProperties.SuspendFormulaRefresh == 1 ? ui::kChecked : ui::kUnchecked);
  Check6.SetValue(display.HideQuotaSearch == 1 ? ui::kChecked : ui::kUnchecked);
  if (display.AutosaveMinutes != 0) {
    Check5.SetValue(ui::kChecked);
    Text9.SetText(vb::CStr(display.AutosaveMinutes));
  } else {
    Check5.SetValue(ui::kUnchecked);
    Text9.SetText("");
  }
  Combo9.Clear();
  for (const char* entry : kResourceListEntries) Combo9.AddItem(entry);
  if (display.ResourceListVariant >= 0 && display.ResourceListVariant < Combo9.ListCount())
    Combo9.SetListIndex(display.ResourceListVariant);
  Picture4.SetBackColor(display.SelectedRowColor);
  Check10.SetValue(display.SelectedRowColorOn == 1 ? ui::kChecked : ui::kUnchecked);
  Command5.SetEnabled(Check10.Value() == ui::kChecked);
  Text8.SetText(text::Trim(display.SplashPicturePath));
  SSTab1.SetTab(0);
}

void frmcolor::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    keyAscii = 0;
    Command1_Click();
  } else if (keyAscii == 27) {
    keyAscii = 0;
    Unload();
  }
}

void frmcolor::Combo1_Click() {
  try {
    const std::optional<DisplayScheme> scheme =
        ReadDisplayScheme(text::ReadLines(sys::NativePath(SettingsFilePath(App().Path()))), Combo1.Text());
    if (!scheme) return;
    ui::PictureBox* swatches[] = {&Picture1(0), &Picture1(1), &Picture1(2), &Picture1(9),
                                  &Picture5,    &Picture6,    &Picture7};
    for (int i = 0; i < 7; ++i) swatches[i]->SetBackColor(scheme->colors[i]);
    Text3.SetText(scheme->heights[0]);
    Text4.SetText(scheme->heights[1]);
    ui::TextBox* samples[] = {&Text1, &Text2};
    for (int i = 0; i < 2; ++i) {
      ui::FontSpec font = samples[i]->Font();
      font.name = scheme->fonts[i].name;
      font.size = scheme->fonts[i].size;
      font.bold = scheme->fonts[i].bold;
      font.italic = scheme->fonts[i].italic;
      samples[i]->SetFont(font);
    }
    Option1.SetValue(scheme->options[0]);
    Option2.SetValue(scheme->options[1]);
    ui::ComboBox* aligns[] = {&Combo2, &Combo3, &Combo4, &Combo5};
    for (int i = 0; i < 4; ++i) {
      const long value = scheme->alignments[i];
      if (value == 0 || value == 1) aligns[i]->SetListIndex(0);
      else if (value == 4) aligns[i]->SetListIndex(1);
      else if (value == 7) aligns[i]->SetListIndex(2);
    }
  } catch (const std::exception&) {
  }
}

std::string frmcolor::SchemeLine() {
  auto number = [](double value) { return vb::Str(value); };
  std::string line = text::Trim(Text5.Text()) + "=";
  const ui::PictureBox* swatches[] = {&Picture1(0), &Picture1(1), &Picture1(2), &Picture1(9),
                                      &Picture5,    &Picture6,    &Picture7};
  for (const ui::PictureBox* swatch : swatches) line += "," + number(swatch->BackColor());
  line += "," + Text3.Text() + "," + Text4.Text();
  for (const ui::TextBox* sample : {&Text1, &Text2}) {
    const ui::FontSpec& font = sample->Font();
    line += "," + font.name + "," + number(font.size) + "," + FlagText(font.bold) + "," + FlagText(font.italic);
  }
  line += "," + FlagText(Option1.Value()) + "," + FlagText(Option2.Value());
  for (const ui::ComboBox* align : {&Combo2, &Combo3, &Combo4, &Combo5}) line += "," + number(vb::Val(align->Text()));
  return line;
}

void frmcolor::Command13_Click() {
  if (Text5.Text().empty()) {
    GetHost().MsgBox("请在方案名称中输入必须的名称", ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  const std::string name = text::Trim(Text5.Text());
  for (int i = 0; i < Combo1.ListCount(); ++i) {
    if (Combo1.List(i) == name) {
      GetHost().MsgBox("方案名称现存的方案名相同，请修改。", ui::kOkOnly, ui::kInformation, kProblemTitle);
      return;
    }
  }
  try {
    Combo1.AddItem(Text5.Text());
    const std::filesystem::path path = sys::NativePath(SettingsFilePath(App().Path()));
    std::vector<std::string> lines = text::ReadLines(path);
    // The newest scheme comes first in its section; an empty file stays empty. The file is
    // replaced whole, so a failed write leaves the old one.
    if (!lines.empty()) {
      lines.insert(lines.begin() + 1, SchemeLine());
      text::WriteLines(path, lines);
    }
    Text5.SetText("");
  } catch (const std::exception&) {
    GetHost().MsgBox("在保存表格属性时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmcolor::Command3_Click() {
  Picture1(0).SetBackColor(0xC00000);
  Picture1(1).SetBackColor(0x8000);
  Picture1(2).SetBackColor(0x4080);
  Picture1(9).SetBackColor(0x808000);
  Picture5.SetBackColor(kSystemWindowBackground);
  Picture6.SetBackColor(0xE0E0E0);
  Picture7.SetBackColor(0xE0E0E0);
  Picture3.SetBackColor(kSystemButtonShadow);
  Text3.SetText("345");
  Text4.SetText("300");
  for (ui::TextBox* sample : {&Text1, &Text2}) {
    ui::FontSpec font = sample->Font();
    font.name = "新宋体";
    font.size = 9;
    font.bold = false;
    font.italic = false;
    sample->SetFont(font);
  }
  Option2.SetValue(true);
  for (ui::ComboBox* align : {&Combo2, &Combo3, &Combo4, &Combo5}) align->SetText("1  左对齐");
  Check10.SetValue(ui::kUnchecked);
  Picture4.SetBackColor(0xFEEFDA);
  Text6.SetText("");
  Text8.SetText("");
  Combo7.SetText("2位");
  Combo8.SetText("2位");
  Combo6.SetText("固定单元格形式 平面");
  Check1.SetValue(ui::kUnchecked);
  Text7.SetText("0");
  Check2.SetValue(ui::kUnchecked);
  if (Combo9.ListCount() > 0) Combo9.SetListIndex(0);
  Check4.SetValue(ui::kUnchecked);
  Check6.SetValue(ui::kUnchecked);
  Check5.SetValue(ui::kUnchecked);
  Text9.SetText("");
}

void frmcolor::Command1_Click() {
  // The heights and the minutes are kept as 16-bit whole numbers: a figure beyond them would be
  // stored as another one.
  for (const auto& [box, field] : {std::pair{&Text3, "表头行高"}, std::pair{&Text4, "行高"}, std::pair{&Text9, "自动保存的间隔分钟数"}}) {
    std::string problem = NumberEntryProblem(box->Text(), field, EntrySign::kNotNegative);
    if (problem.empty() && vb::Val(box->Text()) > 32767) problem = std::string(field) + "不能超过32767，请重新输入。";
    if (!problem.empty()) {
      GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, kInfoTitle);
      return;
    }
  }
  try {
    ApplyToMainWindow();
  } catch (const std::exception&) {
    GetHost().MsgBox("在设置表格的颜色、对齐方式时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
  Unload();
}

void frmcolor::ApplyToMainWindow() {
  DisplaySettings& display = pub_.DisplaySettings;
  frmzhuct& main = program_.frmzhuct.Get();
  grid::Grid& sheet = main.VSFlexGrid1;

  display.GridBackColor = Picture5.BackColor();
  display.GridFixedColor = Picture6.BackColor();
  display.GridLineColor = Picture7.BackColor();
  display.NodeColor = Picture3.BackColor();
  sheet.SetBackColor(display.GridBackColor);
  sheet.SetBackColorFixed(display.GridFixedColor);
  sheet.SetGridColor(display.GridLineColor);
  sheet.SetTreeColor(display.NodeColor);
  for (grid::Grid* side : {&main.VSFlexGrid2, &main.VSFlexGrid3, &main.VSFlexGrid5, &main.VSFlexGrid6,
                           &main.VSFlexGrid7, &main.VSFlexGrid8}) {
    side->SetBackColor(display.GridBackColor);
    side->SetBackColorFixed(display.GridFixedColor);
    side->SetGridColor(display.GridLineColor);
  }

  display.LevelNameAlignment[1] = static_cast<int16_t>(WholeNumber(Combo2.Text()));
  display.LevelNameAlignment[2] = static_cast<int16_t>(WholeNumber(Combo3.Text()));
  display.LevelNameAlignment[3] = static_cast<int16_t>(WholeNumber(Combo4.Text()));
  display.LevelNameAlignment[kQuotaRowLevel] = static_cast<int16_t>(WholeNumber(Combo5.Text()));
  for (int i = 0; i <= 8; ++i) display.LevelTextColor[i + 1] = Picture1(i).BackColor();
  display.LevelTextColor[kQuotaRowLevel] = Picture1(9).BackColor();

  const int lastCol = sheet.Cols() - 1;
  if (lastCol >= 0) SetRowsFont(sheet, 0, 0, Text1.Font());
  for (int r = 1; r < sheet.Rows(); ++r) {
    const double level = worksheet::CellNumber(sheet, r, 1);
    if (level >= 1 && level < 50) {
      const int l = static_cast<int>(level);
      sheet.SetCell(grid::CellAlignment, r, 3, r, 3, display.LevelNameAlignment[l]);
      sheet.SetCell(grid::CellForeColor, r, 1, r, lastCol, display.LevelTextColor[l]);
    } else if (worksheet::CellNumber(sheet, r, 4) >= 1) {
      sheet.SetCell(grid::CellAlignment, r, 3, r, 3, display.LevelNameAlignment[kQuotaRowLevel]);
      sheet.SetCell(grid::CellForeColor, r, 1, r, lastCol, display.LevelTextColor[kQuotaRowLevel]);
    } else {
      sheet.SetCell(grid::CellAlignment, r, 3, r, 3, 1);
    }
  }
  if (sheet.Rows() > 1 && lastCol >= 0) SetRowsFont(sheet, 1, sheet.Rows() - 1, Text2.Font());

  sheet.SetRowHeight(0, static_cast<double>(WholeNumber(Text3.Text())));
  const bool wrap = Check1.Value() == ui::kChecked;
  display.WrapItemNames = wrap ? 1 : 0;
  sheet.SetWordWrap(wrap);
  display.RowHeight = static_cast<int16_t>(WholeNumber(Text4.Text()));
  for (int r = 1; r < sheet.Rows(); ++r) {
    double height = display.RowHeight;
    if (display.RowHeight < 390 && wrap && text::Len(sheet.TextMatrix(r, 3)) > 20) height = 390;
    sheet.SetRowHeight(r, height);
  }

  display.GridPicturePath = Text6.Text();
  if (!display.GridPicturePath.empty() && !std::filesystem::exists(sys::NativePath(display.GridPicturePath)))
    vb::Raise(481, "Invalid picture");
  sheet.SetWallPaper(display.GridPicturePath);
  sheet.SetFixedCols(static_cast<int>(WholeNumber(Text7.Text())));
  for (int i = 0; i < Combo6.ListCount(); ++i) {
    if (Combo6.List(i) == Combo6.Text()) {
      sheet.SetGridLinesFixed(i);
      break;
    }
  }

  display.UnitPriceDecimals = static_cast<int16_t>(WholeNumber(Combo7.Text()));
  display.FeeAmountDecimals = static_cast<int16_t>(WholeNumber(Combo8.Text()));
  display.LockGridRows = static_cast<int16_t>(WholeNumber(Combo10.Text()));
  display.PriceItemsByUnitPrice = Check2.Value() == ui::kChecked ? 1 : 0;
  display.ResourceListVariant = static_cast<int16_t>(WholeNumber(Combo9.Text()));
  pub_.ProjectRecords.ProjectProperties.SuspendFormulaRefresh = Check4.Value() == ui::kChecked ? 1 : 0;
  display.AutosaveMinutes = vb::Val(Text9.Text());
  display.HideQuotaSearch = Check6.Value() == ui::kChecked ? 1 : 0;
  display.SelectedRowColor = Picture4.BackColor();
  display.SelectedRowColorOn = Check10.Value() == ui::kChecked ? 1 : 0;
  display.SplashPicturePath = text::Trim(Text8.Text());
  pub_.ProjectState.ProjectModified = 1;
}

void frmcolor::Command9_Click() { Unload(); }

void frmcolor::Check5_Click() { Text9.SetText(Check5.Value() == ui::kChecked ? "10" : ""); }

void frmcolor::UpDown3_DownClick() {
  if (vb::Val(Text9.Text()) != 0) {
    Check5.SetValue(ui::kChecked);
  } else {
    Check5.SetValue(ui::kUnchecked);
    Text9.SetText("");
  }
}

void frmcolor::Text7_Change() {
  const double n = vb::Val(Text7.Text());
  if (n > 3) Text7.SetText("3");
  else if (n <= 0) Text7.SetText("1");
}

void frmcolor::Check10_Click() { Command5.SetEnabled(Check10.Value() == ui::kChecked); }

void frmcolor::PickColour(ui::PictureBox& swatch) {
  try {
    const std::optional<int32_t> colour = GetHost().ChooseColor(lastColour_);
    if (!colour) return;
    lastColour_ = *colour;
    // The three grid colours are stored at once, whatever button closes the dialog.
    DisplaySettings& display = pub_.DisplaySettings;
    if (&swatch == &Picture5) display.GridBackColor = *colour;
    if (&swatch == &Picture6) display.GridFixedColor = *colour;
    if (&swatch == &Picture7) display.GridLineColor = *colour;
    swatch.SetBackColor(*colour);
  } catch (const std::exception&) {
  }
}

void frmcolor::PickFont(ui::TextBox& sample) {
  try {
    const std::optional<ui::FontSpec> font = GetHost().ChooseFont(sample.Font(), true);
    if (!font) return;
    ui::FontSpec chosen = sample.Font();
    chosen.name = font->name;
    chosen.size = font->size;
    chosen.bold = font->bold;
    chosen.italic = font->italic;
    sample.SetFont(chosen);
  } catch (const std::exception&) {
  }
}

void frmcolor::PickPicture(ui::TextBox& path, ui::PictureBox& preview) {
  try {
    ui::FileDialog dialog;
    dialog.filter = std::string(kPictureFilter);
    const std::string file = GetHost().OpenFile(dialog);
    if (file.empty()) return;
    // The grid picture is stored at once, before its preview loads.
    if (&path == &Text6) pub_.DisplaySettings.GridPicturePath = file;
    path.SetText(file);
    preview.SetPicture(file);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
