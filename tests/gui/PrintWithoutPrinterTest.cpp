// Printing on a machine where no printer is set up: the reports go to a PDF file instead of
// failing, and a batch print (报表 > 连打) of several reports asks for the file name once and puts
// every report into that one file. Refusing the name prints nothing and says nothing more.
#include <gtest/gtest.h>

#include <filesystem>

#include "PrintWithoutPrinterFixture.h"
#include "platform/text/TextFile.h"

namespace {

using test::PrintWithoutPrinterTest;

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

}  // namespace
