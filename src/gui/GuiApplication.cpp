#include "gui/GuiApplication.h"

#include <new>

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "gui/Fonts.h"
#include "platform/sys/MemoryReserve.h"
#include "platform/vb/Error.h"

namespace gui {

GuiApplication::GuiApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setFont(ToQFont(ui::FontSpec{}));
  InstallChineseTranslations(*this);
  sys::InstallMemoryReserve();
}

bool GuiApplication::notify(QObject* receiver, QEvent* event) {
  sys::ArmMemoryReserve();
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    // A command that ran out of memory and did not say so itself: nothing it did was saved.
    QMessageBox::warning(nullptr, applicationName(), QString::fromUtf8(kOutOfMemoryText));
  } catch (const vb::Error& e) {
    QMessageBox::critical(nullptr, applicationName(),
                          QStringLiteral("运行时错误 '%1':\n\n%2").arg(e.Number()).arg(ToQString(e.Description())));
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, applicationName(), QStringLiteral("运行时错误:\n\n%1").arg(ToQString(e.what())));
  }
  return false;
}

void InstallChineseTranslations(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(translator);
  else
    delete translator;
}

}  // namespace gui
