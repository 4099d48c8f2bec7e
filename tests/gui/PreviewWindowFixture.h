#pragma once
// The print preview window of a three-sheet report on the desktop host, printing to a PDF file.
#include <QDialog>
#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/PreviewWidget.h"
#include "gui/QtHost.h"
#include "platform/ui/FormSlot.h"
#include "reports/PreviewFakeReport.h"
#include "reports/preview/PageLayoutTable.h"
#include "reports/preview/frmdyyl.h"

namespace test {

class PreviewWindowGui : public ::testing::Test {
 protected:
  PreviewWindowGui() {
    GuiApp();
    host.SetQuitWhenLastWindowGoes(false);
    report.report = 5;
    report.Fill(91, 6);  // 90 lines: three sheets of 30
    report.sheets = 3;
    report.options.title = "建筑工程概算表";
    report.options.headTexts = {"建设项目名称：", "某水库", "", "", "", "单位：元"};
    report.grid.SetTextMatrix(1, 1, "土方开挖");
    pdf = std::filesystem::temp_directory_path() / ("hyd_preview_window_" + std::to_string(::getpid()) + ".pdf");
    std::filesystem::remove(pdf);
  }
  ~PreviewWindowGui() override {
    if (preview.IsLoaded()) preview->Unload();
    std::filesystem::remove(pdf);
  }
  gui::PreviewWidget* Widget() {
    gui::FormWindow* window = host.WindowOf(*preview);
    return window ? qobject_cast<gui::PreviewWidget*>(window->WidgetOf(preview->vp)) : nullptr;
  }
  // Chooses printing to the PDF file in the printer dialog, as a person would accept it. Not on
  // Windows, where the dialog is the system's own window (see kSystemPrintDialog).
  void ChoosePdfInTheDialog() {
    host.Printer().setOutputFileName(QString::fromStdString(pdf.string()));
    WhenShown("QPrintDialog", [](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });
  }

  // Why the cases that answer the printer dialog do not run on Windows.
  static constexpr const char* kSystemPrintDialog =
      "Windows' print dialog is the system's own window, not a Qt widget a test can answer, and it offers "
      "the printers installed only (a PDF file through a PDF printer such as Microsoft Print to PDF, which "
      "asks for the file itself); wine here has no printer";

  gui::QtHost host;
  ui::Application app{host, "/tmp"};
  FakeReportWindow report;
  hyd::PageLayoutTable layouts = hyd::DefaultPageLayouts();
  ui::FormSlot<hyd::frmdyyl> preview{[this] { return std::make_unique<hyd::frmdyyl>(app, report, layouts); }};
  std::filesystem::path pdf;
};

}  // namespace test
