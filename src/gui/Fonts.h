#pragma once
// The windows name the fonts of the original desktop (宋体, 黑体, 仿宋_GB2312 …); the host maps
// them onto the CJK fonts installed here (on Windows onto the system's own, by their names on a
// system of any language), keeping the name first so that a machine which has the real font uses it.
#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/ui/Control.h"

namespace gui {

QFont ToQFont(const ui::FontSpec& wanted);
// The families to ask for a font of the original desktop's name, best first.
QStringList CjkFamilies(const QString& name);
// A plain sans face for the program's own drawings (the toolbar's lettered tiles).
QStringList SansFamilies();
ui::FontSpec FromQFont(const QFont& font);
QString ToQString(const std::string& utf8);
std::string ToStd(const QString& text);

}  // namespace gui
