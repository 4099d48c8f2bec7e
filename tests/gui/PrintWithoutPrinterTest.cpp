// Printing on a machine where no printer is set up: the reports go to a PDF file instead of
// failing, and a batch print (报表 > 连打) of several reports asks for the file name once and puts
// every report into that one file. Refusing the name prints nothing and says nothing more.
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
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
          if (pdf.empty()) {
            d->reject();
          } else {
            d->selectFile(QString::fromStdString(pdf.string()));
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

  int fileDialogs = 0;
  std::vector<std::string> messages;

 private:
  QTimer answering_;
};

TEST_F(PrintWithoutPrinterTest, ABatchPrintGoesToOnePdfFileNamedOnce) {
  const std::filesystem::path pdf = std::filesystem::path(ProgramFolder().Path()) / "连打.pdf";
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "name refused" : "name given");
    fileDialogs = 0;
    messages.clear();
    std::filesystem::remove(pdf);
    hyd::HydBudget program(host, ProgramFolder().Path());
    ASSERT_TRUE(RunToMainWindow(program));
    // This machine may have printers: one that is gone stands for none set up.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
      host.Printer().setPrinterName(QStringLiteral("hyd-test-printer-that-is-gone"));
    // As 打印设置 left it (each report sets its own paper): in grey.
    host.Printer().setColorMode(QPrinter::GrayScale);
    hyd::frmzhuct& main = *program.frmzhuct;
    main.wjlbm(1).SetCaption((ProgramFolder().Folder() / "示例文件夹" / "示例概算.qpj").string());
    hyd::wjlbm_Click(main, 1);
    ASSERT_TRUE(program.Commands.Run("Gcxmjs"));
    hyd::frmdywj& w = program.Module<hyd::ReportWindows>().frmdywj.Get();
    w.Show();
    ASSERT_TRUE(test::PumpUntil([&] { return host.WindowOf(w) && host.WindowOf(w)->isVisible(); }));
    // Three reports ticked on the batch tab.
    int ticked = 0;
    for (int i = 0; i < w.List2.ListCount() && ticked < 3; ++i) {
      w.List2.SetSelected(i, true);
      ++ticked;
    }
    ASSERT_EQ(ticked, 3);
    AnswerDialogs(refused ? std::filesystem::path() : pdf);
    w.Command12_Click();
    test::Pump(200);  // the job ends when control is back in the event loop
    EXPECT_EQ(fileDialogs, 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
    if (refused) {
      EXPECT_FALSE(std::filesystem::exists(pdf));
    } else {
      ASSERT_TRUE(std::filesystem::exists(pdf));
      const int pages = test::PdfPages(pdf);
      if (pages >= 0) {
        EXPECT_GE(pages, 3);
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

}  // namespace
