#pragma once
// The report window of the sample estimate on a machine without a printer, with the file
// dialogs and message boxes answered.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramGrabFixture.h"
#include "platform/text/TextFile.h"
#include "platform/xlsx/Workbook.h"
#include "project/ProjectCommands.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"
#include "platform/text/PathText.h"

namespace test {

class PrintWithoutPrinterTest : public ProgramGrabFixture {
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
    main.wjlbm(1).SetCaption(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例概算.qpj"));
    hyd::wjlbm_Click(main, 1);
    EXPECT_TRUE(program.Commands.Run("Gcxmjs"));
    hyd::frmdywj& w = program.Module<hyd::ReportWindows>().frmdywj.Get();
    w.Show();
    EXPECT_TRUE(PumpUntil([&] { return host.WindowOf(w) && host.WindowOf(w)->isVisible(); }));
    return w;
  }

  int fileDialogs = 0;
  std::string proposed;  // the name the last file dialog proposed
  std::vector<std::string> messages;

 private:
  QTimer answering_;
};

}  // namespace test
