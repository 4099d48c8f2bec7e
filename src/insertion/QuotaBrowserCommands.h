#pragma once
// The quota library browser frmgcxm and the quota-number picker frmdehm as the rest of the
// program reaches them: by the commands "frmgcxm" and "frmdehm", and the browser itself for its
// keyword splitter Fjwjkg.
namespace hyd {

class HydBudget;
class frmgcxm;

// The browser, loaded on first use and kept loaded (hidden) between openings.
frmgcxm& QuotaBrowser(HydBudget& program);
// Opens the browser modally over the main window in the mode and with the caption the main
// window's worksheet state holds.
void OpenQuotaBrowser(HydBudget& program);
// Opens a fresh picker modally over the main window.
void OpenQuotaPicker(HydBudget& program);

void InstallQuotaBrowserCommands(HydBudget& program);

}  // namespace hyd
