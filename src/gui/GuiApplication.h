#pragma once
// The programs' QApplication. A run-time error that no handler trapped reaches the event loop
// here; it is shown the way the legacy run time showed it, and the program goes on (rather than
// ending and losing the open project). So is a command that ran out of memory: a reserve of memory
// given up at the failing allocation leaves room to say so.
#include <QApplication>
#include <QRect>

namespace gui {

// What the program says when a command ran out of memory and no handler said why.
inline constexpr const char* kOutOfMemoryText = "内存不足，本项操作没有完成；已保存的文件没有改动。请关闭其他程序后再试试。";

class GuiApplication : public QApplication {
 public:
  GuiApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // The part of the screen windows may take where the platform reports no desktop panel (the
  // tests' screens); empty for the screen's own.
  const QRect& StandInFreeArea() const { return standInFreeArea_; }
  void SetStandInFreeArea(const QRect& area) { standInFreeArea_ = area; }

 private:
  QRect standInFreeArea_;
};

// Loads Qt's own Chinese translations (dialog buttons, file dialogs).
void InstallChineseTranslations(QApplication& app);

}  // namespace gui
