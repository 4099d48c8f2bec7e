#pragma once
// The message box, input box and common dialogs of the desktop host, with the button texts of the
// Chinese desktop the programs were written for.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "platform/ui/Host.h"

class QWidget;

class QPrinter;

namespace gui {

inline const QString kTextOk = QStringLiteral("确定");
inline const QString kTextCancel = QStringLiteral("取消");
inline const QString kTextYes = QStringLiteral("是(&Y)");
inline const QString kTextNo = QStringLiteral("否(&N)");

// The answer (ui::MsgBoxAnswer); the close box or Esc answers Cancel, or OK when OK is alone,
// or No for Yes/No.
int RunMessageBox(QWidget* parent, std::string_view text, int buttons, int icon, std::string_view title,
                  int defaultButton);
// "" on Cancel.
std::string RunInputBox(QWidget* parent, std::string_view prompt, std::string_view title,
                        std::string_view defaultText);

// The legacy filter "desc|*.a;*.b|desc2|*.*" as a Qt name filter list.
QStringList ToNameFilters(std::string_view filter);
std::optional<std::string> RunFileDialog(QWidget* parent, ui::FileDialog& dialog, bool save);
std::optional<std::string> RunFolderDialog(QWidget* parent, std::string_view title);
std::optional<int32_t> RunColorDialog(QWidget* parent, int32_t initial);
std::optional<ui::FontSpec> RunFontDialog(QWidget* parent, const ui::FontSpec& initial);
// On the host's printer: the choices made stay on it for the next print.
std::optional<ui::PrinterChoice> RunPrinterDialog(QWidget* parent, QPrinter& printer);

}  // namespace gui
