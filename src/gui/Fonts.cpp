#include "gui/Fonts.h"

#include <QStringList>

#include "gui/OnWindows.h"

namespace gui {

namespace {

// Serif faces for the brush and imitation-Song styles, sans for everything else: the small Song
// sizes of the dialogs read better in the sans face on screen.
QString Substitute(const QString& name) {
  static const QStringList serif = {"仿宋", "仿宋_GB2312", "楷体", "楷体_GB2312", "隶书", "华文仿宋", "华文楷体"};
  for (const QString& s : serif)
    if (name == s) return QStringLiteral("Noto Serif CJK SC");
  return QStringLiteral("Noto Sans CJK SC");
}

// Windows has the original's fonts itself, under these names on a system of another language.
QString WindowsName(const QString& name) {
  static const QStringList names = {"宋体", "SimSun",   "新宋体",   "NSimSun",         "黑体",   "SimHei",
                                    "仿宋", "FangSong", "仿宋_GB2312", "FangSong_GB2312", "楷体",   "KaiTi",
                                    "楷体_GB2312", "KaiTi_GB2312", "隶书", "LiSu",     "幼圆",   "YouYuan",
                                    "微软雅黑", "Microsoft YaHei"};
  for (qsizetype i = 0; i + 1 < names.size(); i += 2)
    if (name == names[i]) return names[i + 1];
  return QStringLiteral("SimSun");
}

}  // namespace

QStringList CjkFamilies(const QString& name) {
  // The installed CJK font last, for a Windows without Chinese fonts (wine) as for Linux.
  if (OnWindows()) return {name, WindowsName(name), QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC")};
  return {name, Substitute(name), QStringLiteral("Noto Sans CJK SC")};
}

QStringList SansFamilies() {
  if (OnWindows()) return {QStringLiteral("Microsoft YaHei"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC")};
  return {QStringLiteral("Noto Sans CJK SC")};
}

QString ToQString(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string ToStd(const QString& text) { return text.toUtf8().toStdString(); }

QFont ToQFont(const ui::FontSpec& wanted) {
  QFont font;
  const QString name = ToQString(wanted.name);
  font.setFamilies(CjkFamilies(name));
  font.setPointSizeF(wanted.size > 0 ? wanted.size : 9);
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  font.setUnderline(wanted.underline);
  return font;
}

ui::FontSpec FromQFont(const QFont& font) {
  ui::FontSpec wanted;
  wanted.name = ToStd(font.family());
  wanted.size = font.pointSizeF() > 0 ? font.pointSizeF() : 9;
  wanted.bold = font.bold();
  wanted.italic = font.italic();
  wanted.underline = font.underline();
  return wanted;
}

}  // namespace gui
