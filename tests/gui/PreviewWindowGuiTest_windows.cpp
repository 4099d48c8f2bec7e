// 打印设置 on a Windows without a printer: the system's print dialog cannot open there, so the
// person is told, and the prints go to a PDF file asked for, as 打印 does on such a machine.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "PreviewWindowFixture.h"
#include "platform/text/TextFile.h"

namespace {

using test::PreviewWindowGui;

TEST_F(PreviewWindowGui, WithoutAPrinterTheSetUpSaysSoAndPrintsToAPdfFile) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this Windows has a printer installed";
  std::vector<std::string> messages;
  int fileDialogs = 0;
  QTimer answering;
  answering.setInterval(10);
  QObject::connect(&answering, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        messages.push_back(box->text().toStdString());
        box->done(QMessageBox::Ok);
      } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
        ++fileDialogs;
        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
          edit->setText(QString::fromStdString(pdf.string()));
        d->selectFile(QString::fromStdString(pdf.string()));
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
      }
    }
  });
  answering.start();
  const std::vector<std::string> told = {"本机没有安装打印机，打印时将把报表保存为PDF文件。"};

  // 文件 > 打印设置: said, nothing asked.
  EXPECT_TRUE(host.ChoosePrinter(true, false).has_value());
  EXPECT_EQ(messages, told);
  EXPECT_EQ(fileDialogs, 0);

  // The preview's 打印设置 goes on to print the sheet shown, to the file named.
  messages.clear();
  preview.Get();
  preview->cdbgdysz_Click();
  host.FinishPrinting();
  EXPECT_EQ(messages, told);
  EXPECT_EQ(fileDialogs, 1);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(text::ReadFileBytes(pdf).substr(0, 5), "%PDF-");
  // Nothing holds the file once printed: Windows lets no one move or delete a file held open.
  std::error_code error;
  EXPECT_TRUE(std::filesystem::remove(pdf, error)) << error.message();
  // The file was that print's: the next asks again.
  EXPECT_TRUE(host.Printer().outputFileName().isEmpty());
}

}  // namespace
