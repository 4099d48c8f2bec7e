// Printing on a machine where no printer is set up: the reports go to a PDF file instead of
// failing, and a batch print (报表 > 连打) of several reports asks for the file name once and puts
// every report into that one file. Refusing the name prints nothing and says nothing more.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "support/SmallDisk.h"
#include "platform/text/TextFile.h"
#include "platform/xlsx/Workbook.h"
#include "project/ProjectCommands.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

namespace {

class PrintWithoutPrinterTest : public test::ProgramGrabFixture {
 protected:
  // Answers the file dialogs with `pdf` (or refuses them when empty) and every message box with
  // its default, counting both.
  void AnswerDialogs(const std::filesystem::path& pdf) {
    answering_.setInterval(10);
    QObject::disconnect(&answering_, nullptr, nullptr, nullptr);  // the answers of an earlier round
    QObject::connect(&answering_, &QTimer::timeout, [this, pdf] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* d = qobject_cast<QFileDialog*>(w)) {
          ++fileDialogs;
          proposed = d->selectedFiles().isEmpty() ? std::string() : d->selectedFiles().front().toStdString();
          if (pdf.empty()) {
            d->reject();
          } else {
            d->selectFile(QString::fromStdString(pdf.string()));
            // A name typed over the one proposed (selectFile leaves a focused name box alone).
            if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
              edit->setText(QString::fromStdString(pdf.string()));
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
          }
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
          messages.push_back(box->text().toStdString());
          box->done(QMessageBox::Ok);
        }
      }
    });
    answering_.start();
  }

  // The sample estimate calculated and its report window shown, on a machine without a printer
  // (one that is gone stands for none set up where this machine has printers).
  hyd::frmdywj& OpenReportWindow(hyd::HydBudget& program) {
    EXPECT_TRUE(RunToMainWindow(program));
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
      host.Printer().setPrinterName(QStringLiteral("hyd-test-printer-that-is-gone"));
    hyd::frmzhuct& main = *program.frmzhuct;
    main.wjlbm(1).SetCaption((ProgramFolder().Folder() / u8"示例文件夹" / u8"示例概算.qpj").string());
    hyd::wjlbm_Click(main, 1);
    EXPECT_TRUE(program.Commands.Run("Gcxmjs"));
    hyd::frmdywj& w = program.Module<hyd::ReportWindows>().frmdywj.Get();
    w.Show();
    EXPECT_TRUE(test::PumpUntil([&] { return host.WindowOf(w) && host.WindowOf(w)->isVisible(); }));
    return w;
  }

  int fileDialogs = 0;
  std::string proposed;  // the name the last file dialog proposed
  std::vector<std::string> messages;

 private:
  QTimer answering_;
};

TEST_F(PrintWithoutPrinterTest, ABatchPrintGoesToOnePdfFileNamedOnce) {
  const std::filesystem::path pdf = std::filesystem::path(ProgramFolder().Path()) / u8"连打.pdf";
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "name refused" : "name given");
    fileDialogs = 0;
    messages.clear();
    std::filesystem::remove(pdf);
    hyd::HydBudget program(host, ProgramFolder().Path());
    hyd::frmdywj& w = OpenReportWindow(program);
    ASSERT_FALSE(HasFailure());
    // As 打印设置 left it (each report sets its own paper): in grey.
    host.Printer().setColorMode(QPrinter::GrayScale);
    hyd::frmzhuct& main = *program.frmzhuct;
    // Three reports ticked on the batch tab.
    int ticked = 0;
    for (int i = 0; i < w.List2.ListCount() && ticked < 3; ++i) {
      w.List2.SetSelected(i, true);
      ++ticked;
    }
    ASSERT_EQ(ticked, 3);
    AnswerDialogs(refused ? std::filesystem::path() : pdf);
    w.Command12_Click();
    // The job ends when control is back in the event loop.
    test::PumpUntil([&] { return std::filesystem::exists(pdf); }, refused ? 200 : 5000);
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
    if (refused) {
      EXPECT_FALSE(std::filesystem::exists(pdf));
    } else {
      ASSERT_TRUE(std::filesystem::exists(pdf));
      const int pages = test::PdfPages(pdf);
      if (pages >= 0) {
        EXPECT_GE(pages, 3);
        // Its text as search finds it: the ideographs as themselves, not as radicals.
        const std::string text = test::CommandOutput("pdftotext '" + pdf.string() + "' - 2>/dev/null");
        EXPECT_NE(text.find("示例渠道工程"), std::string::npos) << text;
        EXPECT_EQ(text.find("\xE2\xBC\xAF"), std::string::npos) << "⼯ for 工";
      }
    }
    // What was chosen stays for the next print, which asks again: the file was that run's.
    EXPECT_EQ(host.Printer().colorMode(), QPrinter::GrayScale);
    EXPECT_TRUE(host.Printer().outputFileName().isEmpty());
    const int before = fileDialogs;
    w.Command12_Click();
    test::Pump(200);
    EXPECT_EQ(fileDialogs, before + 1);
    w.Unload();
    main.Unload();
  }
}

// Printed to a PDF file on a full disk: the file that was there stays byte for byte, a new name
// leaves no file at all, and both say so, as the workbook exports do. The file is proposed under
// the report's title.
TEST_F(PrintWithoutPrinterTest, APdfOnAFullDiskKeepsTheOldFileAndSaysSo) {
  test::SmallDisk disk("256k");
  if (!disk.Mounted()) GTEST_SKIP() << "a small file system needs root";
  hyd::HydBudget program(host, ProgramFolder().Path());
  hyd::frmdywj& w = OpenReportWindow(program);
  ASSERT_FALSE(HasFailure());
  hyd::frmzhuct& main = *program.frmzhuct;

  const std::filesystem::path old = disk.Path() / u8"上次.pdf";
  const std::string before = "%PDF-1.4\n" + std::string(20000, 'o') + "\n%%EOF\n";
  text::WriteFileAtomic(old, before);
  disk.FillLeaving(8192);
  for (const bool existed : {true, false}) {
    SCOPED_TRACE(existed ? "over the old file" : "a new name");
    const std::filesystem::path pdf = existed ? old : disk.Path() / u8"新.pdf";
    messages.clear();
    AnswerDialogs(pdf);
    w.Command2.UserClick();  // 打印
    test::Pump(300);
    EXPECT_EQ(std::filesystem::path(proposed).filename().string(), xlsx::FileTitle(w.Text7.Text()) + ".pdf");
    if (existed) EXPECT_EQ(text::ReadFileBytes(old), before);
    else EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(messages.size(), 1u);
    const std::string kept = existed ? "，原有的文件没有改动" : "";
    EXPECT_EQ(messages[0], "磁盘已满，PDF文件：" + pdf.string() + "  没有保存" + kept + "。请腾出磁盘空间后再试试。");
  }
  // Nothing is left behind on the disk: the old file and the filler.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(disk.Path())) ++files;
  EXPECT_EQ(files, 2);
  w.Unload();
  main.Unload();
}

}  // namespace
