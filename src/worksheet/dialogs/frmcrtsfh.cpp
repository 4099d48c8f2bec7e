#include "worksheet/dialogs/frmcrtsfh.h"

#include <algorithm>
#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/ui/Keys.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

// Three rows of twelve; 25 and 32 are both the full-width minus.
constexpr const char* kSymbols[36] = {
    "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", "Ⅺ", "Ⅻ",
    "%", "‰", "φ", "Φ", "π", "α", "β", "γ", "δ", "θ", "Δ", "Σ",
    "＋", "－", "×", "÷", "㎡", "○", "●", "～", "－", "@", "cm", "℃",
};

// A quota number from this on marks a quota row for the name's indent.
constexpr double kQuotaNameFrom = 1000;

}  // namespace

frmcrtsfh::frmcrtsfh(HydBudget& program) : Form(program.App, "frmcrtsfh"), program_(program) {
  SetCaption("特殊符号");
  SetBorderStyle(ui::kBorderFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetKeyPreview(true);
  Move(0, 0, 4455, 1965);
  Add(Command2);
  for (int i = 0; i < 36; ++i) {
    ui::CommandButton& button = Command2.Load(i);
    button.SetCaption(kSymbols[i]);
    button.Move(60 + (i % 12) * 360, 120 + (i / 12) * 480, 375, 375);
  }
  Add(Command1);
  Command1.SetCaption("Esc");
  Command1.Move(3540, 1500, 855, 375);
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  UnloadEvent.Connect([this](int& cancel) { Form_Unload(cancel); });
  Command2.Connect(&ui::CommandButton::Click, [this](int index) { Command2_Click(index); });
  Command1.Click.Connect([this] { Command1_Click(); });
}

void frmcrtsfh::Form_Load() {
  try {
    // Over the worksheet it types into, at the top of the main window's middle (pixels), not at
    // the screen's corner far from it.
    const frmzhuct& main = program_.frmzhuct.Get();
    const int x = static_cast<int>((main.Left() + main.Width() / 2) / 15) - 150;
    const int y = static_cast<int>((main.Top() + main.VSFlexGrid1.Top()) / 15) + 40;
    SetTopMost(std::max(0, x), std::max(0, y), 300, 155);
  } catch (const std::exception&) {
  }
}

void frmcrtsfh::Command2_Click(int index) {
  try {
    frmzhuct& main = program_.frmzhuct.Get();
    grid::Grid& sheet = main.VSFlexGrid1;
    const int r = sheet.Row();
    const int c = sheet.Col();
    if (c == col::QuotaNumber || r < 0 || c < 0) return;
    sheet.SetTextMatrix(r, c, text::Trim(sheet.TextMatrix(r, c)) + text::Trim(Command2(index).Caption()));
    // Only the name of a quota row carries the indent; other cells of the row are left without it.
    if (c == col::Name && worksheet::CellNumber(sheet, r, col::QuotaNumber) >= kQuotaNameFrom)
      sheet.SetTextMatrix(r, c, program_.ModPubVar.DisplaySettings.QuotaNamePrefix + text::Trim(sheet.TextMatrix(r, c)));
    // The worksheet takes the focus back; no keystroke is sent to it.
    main.SetFocus();
    sheet.SetFocus();
    program_.ModPubVar.ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

void frmcrtsfh::Command1_Click() {
  try {
    Unload();
  } catch (const std::exception&) {
  }
}

void frmcrtsfh::Form_KeyPress(int& keyAscii) {
  if (keyAscii == ui::kKeyReturn || keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    Command1_Click();
  }
}

void frmcrtsfh::Form_Unload(int& /*cancel*/) {
  try {
    if (program_.frmzhuct.IsLoaded()) program_.frmzhuct->cdcrtsfh.SetChecked(false);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
