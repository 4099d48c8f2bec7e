#include "mainwindow/HydBudget.h"

#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/ProgramTexts.h"
#include "platform/sys/FileTypeRegistration.h"
#include "calc/InstallCalcCommands.h"
#include "adjustment/InstallAdjustmentCommands.h"
#include "insertion/InstallInsertionCommands.h"
#include "otherfees/InstallOtherFeeCommands.h"
#include "priceadjust/InstallPriceAdjustCommands.h"
#include "pricing/InstallPricingCommands.h"
#include "pricing/calculators/InstallMaterialCalculator.h"
#include "project/ProjectCommands.h"
#include "project/workspace/InstallWorkspaceCommands.h"
#include "properties/InstallPropertiesCommands.h"
#include "quotapanels/InstallQuotaPanelCommands.h"
#include "reports/InstallReportCommands.h"
#include "worksheet/InstallWorksheetCommands.h"
#include "worksheet/dialogs/InstallWorksheetDialogs.h"

#ifndef HYD_VERSION_MAJOR
#define HYD_VERSION_MAJOR 0
#define HYD_VERSION_MINOR 0
#define HYD_VERSION_PATCH 0
#endif

namespace hyd {

ProgramVersion BuiltVersion() { return {HYD_VERSION_MAJOR, HYD_VERSION_MINOR, HYD_VERSION_PATCH}; }

std::string VersionText(const ui::Application& app) {
  return "版本：V" + std::to_string(app.Major()) + "." + std::to_string(app.Minor()) + "." +
         std::to_string(app.Revision());
}

HydBudget::HydBudget(ui::Host& host, std::string programFolder)
    : host_(host), App(host, std::move(programFolder)), Data(App.Path(), LibraryCache) {
  const ProgramVersion version = BuiltVersion();
  App.SetVersion(version.Major, version.Minor, version.Revision);
  App.SetTitle("hydbudget");
  // The splitters' failure messages: information icon, OK.
  ModPubVar.TextRecordBuffer.SetMessageSink([&host](std::string_view prompt, std::string_view title) {
    host.MsgBox(prompt, ui::kOkOnly, ui::kInformation, title);
  });
  // A damaged library is named once, at its first use; what it could not price is listed by the
  // calculation that uses it.
  Data.OnDamagedFile = [&host](const std::string& message) {
    host.MsgBox(message, ui::kOkOnly, ui::kInformation, "问题提示");
  };
  Services.Qdsbgsz = [](hyd::frmzhuct& window) { window.SetUpWorksheet(); };
  // The main window's own commands that other parts run by name, and the options dialog.
  InstallMainWindowCommands(*this);
  // New, open and save of project files.
  InstallProjectCommands(*this);
  // The other parts of the program put their commands into Commands.
  InstallWorkspaceCommands(*this);
  InstallQuotaPanelCommands(*this);
  InstallCalcCommands(*this);
  InstallPricingCommands(*this);
  InstallMaterialCalculatorCommands(*this);
  InstallReportCommands(*this);
  InstallWorksheetCommands(*this);
  InstallWorksheetDialogs(*this);
  InstallInsertionCommands(*this);
  InstallPropertiesCommands(*this);
  InstallAdjustmentCommands(*this);
  InstallOtherFeeCommands(*this);
  InstallPriceAdjustCommands(*this);
  Services.RegisterFileType = [](std::string_view folder) {
    const sys::FileTypeDescription type = sys::ProjectFileType(folder);
    if (sys::RegisterFileType(type).Changed) sys::RefreshFileTypeCaches(sys::UserDataFolder());
  };
}

HydBudget::~HydBudget() = default;

void HydBudget::Run(const std::vector<std::string>& arguments) {
  // The first argument is the project file, taken whole: the desktop entry's open command passes
  // the path as one argument, blanks and all.
  App.SetCommand(arguments.empty() ? std::string() : arguments.front());
  frmqdct->Show();
}

}  // namespace hyd
