#include "properties/frmfxqf.h"

#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "properties/DialogFrame.h"
#include "properties/InstallPropertiesCommands.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

constexpr const char* kNotesEntry = "[工程类别划分]";
// Classes 30 and above are kept in the fee-rate set but never offered here.
constexpr long kListedClasses = 30;
constexpr int kWidthPixels = 183, kHeightPixels = 260;

}  // namespace

frmfxqf::frmfxqf(HydBudget& program) : Form(program.App, "frmfxqf"), program_(program) {
  properties::SetToolWindowFrame(*this, "分项取费", kWidthPixels * 15.0F, kHeightPixels * 15.0F);
  Add(List1);
  List1.Move(0, 0, 2640, 3600);
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  List1.Click.Connect([this] { List1_Click(); });
}

void frmfxqf::Form_Load() {
  try {
    // Centred on the screen, where it stays above the worksheet until closed.
    const ui::ScreenExtent screen = GetHost().ScreenSize();
    auto centred = [](double screenTwips, int pixels) {
      const int room = static_cast<int>(screenTwips / 15) - pixels;
      return room > 0 ? room / 2 : 0;
    };
    SetTopMost(centred(screen.width, kWidthPixels), centred(screen.height, kHeightPixels), kWidthPixels, kHeightPixels);
    List1.Clear();
    const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
    for (long k = 0; k < kListedClasses; ++k) {
      const std::string name = text::Trim(fees.FeeClassNames[k]);
      if (!name.empty()) List1.AddItem(name);
    }
    List1.AddItem("");
    List1.AddItem(kNotesEntry);
  } catch (const std::exception&) {
  }
}

// The choice goes to CurrentRow as it is now: the worksheet moves it on every click, so the list
// follows the row the user last clicked, not where the keyboard cursor went since.
void frmfxqf::List1_Click() {
  try {
    const std::string entry = List1.Text();
    const std::string chosen = text::Trim(entry);
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int r = program_.ModPubVar.ProjectState.CurrentRow;
    if (!chosen.empty() && chosen != kNotesEntry && worksheet::IsQuotaRow(sheet, r)) {
      const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
      sheet.SetTextMatrix(r, col::FeeClass, entry);
      const long k = vb::FixTo<long>(vb::Val(entry));
      sheet.SetTextMatrix(r, col::MeasuresRate, worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)]));
      sheet.SetTextMatrix(r, col::SiteFundsRate, worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)]));
      sheet.SetTextMatrix(r, col::IndirectRate, worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)]));
      if (k == 0)
        for (const int c : {col::FeeClass, col::MeasuresRate, col::SiteFundsRate, col::IndirectRate}) sheet.SetTextMatrix(r, c, "");
    }
    if (chosen == kNotesEntry) ShowFeeCategoryNotes(program_);
    program_.ModPubVar.ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

// Esc closes; Enter does nothing here.
void frmfxqf::Form_KeyPress(int& keyAscii) { properties::ConfirmOrClose(*this, keyAscii, {}); }

}  // namespace hyd
