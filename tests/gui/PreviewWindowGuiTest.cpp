// The print preview on the desktop host: the preview window's print control shows the pages of the
// sheet drawn, and printing goes through the printer dialog and QPrinter to a PDF file, one file
// for all the sheets of a walk.
#include <QAbstractPrintDialog>
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

#include <filesystem>

#include "GuiTest.h"
#include "PreviewWindowFixture.h"
#include "gui/OnWindows.h"
#include "gui/PreviewWidget.h"
#include "gui/PrintPainter.h"

namespace {

using test::PreviewWindowGui;

TEST_F(PreviewWindowGui, ShowsTheSheetAsAPageAndFollowsTheSheetSteps) {
  preview->Show();
  gui::PreviewWidget* widget = Widget();
  ASSERT_NE(widget, nullptr);
  ASSERT_TRUE(test::PumpUntil([&] { return widget->isVisible(); }));
  EXPECT_EQ(widget->PageCount(), 1);
  EXPECT_EQ(widget->Mode(), gui::PreviewWidget::kWholePage);
  EXPECT_EQ(preview->vp.Zoom(), widget->Zoom());  // the model knows the zoom the mode gave
  test::Pump(50);
  test::SaveGrab(*widget->viewport(), "preview-window-sheet-1");
  host.WindowOf(*preview)->grab().toImage().save(QString::fromStdString(test::GrabPath("preview-window").string()));

  preview->cdbgbl100.UserClick();
  EXPECT_EQ(widget->Zoom(), 100);
  EXPECT_EQ(widget->Mode(), gui::PreviewWidget::kZoomNone);
  preview->Command10.UserClick();
  EXPECT_EQ(preview->Text1.Text(), "2");
  test::Pump(50);
  EXPECT_EQ(widget->PageCount(), 1);
  widget->viewport()->grab().toImage().save(QString::fromStdString(test::GrabPath("preview-window-sheet-2").string()));
}

TEST_F(PreviewWindowGui, PrintAllThroughTheDialogsPdfPrinterGivesOneFileOfEverySheet) {
  if (gui::OnWindows()) GTEST_SKIP() << kSystemPrintDialog;
  preview.Get();  // loaded, never shown, as the report window's 打印 uses it
  ChoosePdfInTheDialog();
  const auto choice = host.ChoosePrinter(false, true);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->printer, pdf.string());
  preview->Qbdy();
  host.FinishPrinting();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const int pages = test::PdfPages(pdf);
  if (pages < 0) GTEST_SKIP() << test::NoPdfTools();
  EXPECT_EQ(pages, 3);
}

TEST_F(PreviewWindowGui, OddSheetsAndDialogCopiesPrintTheirPages) {
  preview.Get();
  host.Printer().setOutputFileName(QString::fromStdString(pdf.string()));
  preview->Cdbgdyjs_Click();  // sheets 1 and 3
  host.FinishPrinting();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  if (test::PdfPages(pdf) < 0) GTEST_SKIP() << test::NoPdfTools();
  EXPECT_EQ(test::PdfPages(pdf), 2);

  // 打印设置 with two copies: the document shown, twice.
  if (gui::OnWindows()) GTEST_SKIP() << kSystemPrintDialog;
  std::filesystem::remove(pdf);
  host.Printer().setCopyCount(2);
  ChoosePdfInTheDialog();
  preview->cdbgdysz_Click();
  host.FinishPrinting();
  EXPECT_EQ(test::PdfPages(pdf), 2);
}

// A print that fails (here to a file that cannot be written, as to a printer that is not there)
// ends its job: the printer stays usable, and printing to the PDF file chosen next works. It used
// to stay "active", so that every later print failed until the program restarted.
TEST_F(PreviewWindowGui, APrintThatFailedLeavesThePrinterUsable) {
  preview.Get();
  host.Printer().setOutputFileName(QStringLiteral("/nonexistent-folder-of-the-test/out.pdf"));
  bool told = false;
  test::WhenShown("QMessageBox", [&](QWidget& box) {
    told = true;
    static_cast<QDialog&>(box).accept();
  });
  preview->Qbdy();
  host.FinishPrinting();
  EXPECT_TRUE(told);  // "在打印全部文件时出错，请您检查后再试"
  EXPECT_NE(host.Printer().printerState(), QPrinter::Active);

  if (gui::OnWindows()) {
    // The file as the dialog would choose it (kSystemPrintDialog).
    host.Printer().setOutputFileName(QString::fromStdString(pdf.string()));
  } else {
    ChoosePdfInTheDialog();
    ASSERT_TRUE(host.ChoosePrinter(false, true).has_value());
    EXPECT_EQ(host.Printer().outputFileName(), QString::fromStdString(pdf.string()));
  }
  preview->Qbdy();
  host.FinishPrinting();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  if (test::PdfPages(pdf) < 0) GTEST_SKIP() << test::NoPdfTools();
  EXPECT_EQ(test::PdfPages(pdf), 3);
}

// The set-up dialog (文件 > 打印设置, 打印设置 of the preview) offers what the print dialog
// offers, printing to a PDF file among it: on a machine without printers it is the only choice.
TEST_F(PreviewWindowGui, ThePrinterSetUpDialogOffersPrintingToAFile) {
  if (gui::OnWindows()) GTEST_SKIP() << kSystemPrintDialog;
  bool fileOffered = false;
  test::WhenShown("QPrintDialog", [&](QWidget& dialog) {
    fileOffered = static_cast<QPrintDialog&>(dialog).testOption(QAbstractPrintDialog::PrintToFile);
    static_cast<QDialog&>(dialog).reject();
  });
  host.ChoosePrinter(true, false);
  EXPECT_TRUE(fileOffered);
}

}  // namespace
