#include "gui/DesktopProgram.h"

#include <QDir>

#include "gui/Fonts.h"
#include "gui/GuiApplication.h"
#include "gui/OnWindows.h"
#include "gui/QtHost.h"

namespace gui {

int RunDesktopProgram(int argc, char** argv, const char* name, const ProgramStarter& start) {
  GuiApplication app(argc, argv);
  app.setApplicationName(QString::fromUtf8(name));
  StartInfo info;
  info.programFolder = ToStd(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
  if (OnWindows()) {
    // argv holds the ANSI code page's bytes there, which lose Chinese file names; Qt reads the
    // command line as Windows wrote it.
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) info.arguments.push_back(ToStd(arguments[i]));
  } else {
    for (int i = 1; i < argc; ++i) info.arguments.emplace_back(argv[i]);
  }
  QtHost host;
  host.KeepSizesIn(sys::SettingsStore::ForUser(), name);
  std::shared_ptr<void> program = start(host, info);
  const int code = host.Exec();
  program.reset();  // the windows go before the host
  return code;
}

EmptyProgram::EmptyProgram(ui::Host& host, std::string programFolder, std::string title)
    : app_(host, std::move(programFolder)) {
  app_.SetTitle(title);
  main_ = std::make_unique<ui::Form>(app_, "frmMain");
  main_->SetCaption(std::move(title));
  main_->SetStartUpPosition(ui::kStartCenterScreen);
  main_->Move(0, 0, 9600, 7200);
}

void EmptyProgram::Run() { main_->Show(); }

}  // namespace gui
