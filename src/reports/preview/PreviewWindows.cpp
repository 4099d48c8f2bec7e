/*
 * Holds the preview window's slot and runs the preview and print commands on it. The slot's
 * factory asks for the report source when it builds a window, so a source must be set by then.
 * Both print commands unload the window on success and on failure.
 */
#include "reports/preview/PreviewWindows.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/vb/Error.h"

namespace hyd {

PreviewWindows::PreviewWindows(HydBudget& program)
    : frmdyyl([this]() -> std::unique_ptr<hyd::frmdyyl> {
        ReportPageSource* source = Source();
        if (!source) throw vb::Error(91);  // no report window to preview
        return std::make_unique<hyd::frmdyyl>(program_.App, *source, Layouts);
      }),
      program_(program) {}

ReportPageSource* PreviewWindows::Source() {
  return source_ ? source_() : nullptr;
}

void PreviewWindows::ShowPreview() {
  ReportPageSource* source = Source();
  if (!source) throw vb::Error(91);
  frmdyyl->Show(true, source->OwnerForm());
}

// Failures are swallowed here so that a print error being rethrown by the caller is not replaced
// by one from unloading.
void PreviewWindows::UnloadPreview() {
  try {
    if (frmdyyl.IsLoaded()) frmdyyl->Unload();
  } catch (const std::exception&) {
  }
}

void PreviewWindows::PrintAll() {
  try {
    frmdyyl->Qbdy();
  } catch (...) {
    UnloadPreview();
    throw;
  }
  UnloadPreview();
}

void PreviewWindows::PrintSheet() {
  try {
    hyd::frmdyyl& preview = *frmdyyl;
    // Only the first page is printed, so the page count is set to 1 before drawing.
    if (hyd::frmdyyl::IsMultiPage(preview.Source().CurrentReportNo())) preview.StartPages(1);
    if (preview.Source().CurrentReportNo() == 21) preview.DrawSheetAs("2   变体工程量清单");
    else preview.DrawSheet();
    preview.PrintDocument();
  } catch (...) {
    UnloadPreview();
    throw;
  }
  UnloadPreview();
}

}  // namespace hyd
