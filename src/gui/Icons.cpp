#include "gui/Icons.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>

#include "gui/Fonts.h"
#include "platform/sys/Paths.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace gui {

namespace {

// The desktop's own icon theme when it has one; else a maintained freedesktop theme installed
// beside it (a bare X session names none, or only hicolor, which holds no action icons).
void ChooseIconTheme() {
  static bool chosen = false;
  if (chosen) return;
  chosen = true;
  if (QIcon::hasThemeIcon(QStringLiteral("document-new"))) return;
  // Platforms without a desktop theme (offscreen) look in Qt's own resources only: add the
  // system's icon folders.
  QStringList paths = QIcon::themeSearchPaths();
  for (const QString& folder :
       QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
    if (!paths.contains(folder)) paths << folder;
  QIcon::setThemeSearchPaths(paths);
  for (const QString& theme : {QStringLiteral("breeze"), QStringLiteral("Adwaita")}) {
    for (const QString& root : QIcon::themeSearchPaths()) {
      if (!QFileInfo(QDir(root).filePath(theme + QStringLiteral("/index.theme"))).isFile()) continue;
      const QString before = QIcon::themeName();
      QIcon::setThemeName(theme);
      if (QIcon::hasThemeIcon(QStringLiteral("document-new"))) return;
      QIcon::setThemeName(before);
    }
  }
}

QIcon Standard(const QString& name) {
  QStyle* style = QApplication::style();
  if (name == QLatin1String("folder")) return style->standardIcon(QStyle::SP_DirClosedIcon);
  if (name == QLatin1String("folder-open")) return style->standardIcon(QStyle::SP_DirOpenIcon);
  if (name == QLatin1String("document") || name == QLatin1String("document-open") ||
      name == QLatin1String("document-new"))
    return style->standardIcon(QStyle::SP_FileIcon);
  if (name == QLatin1String("document-save")) return style->standardIcon(QStyle::SP_DialogSaveButton);
  if (name == QLatin1String("function-item")) return style->standardIcon(QStyle::SP_ArrowRight);
  if (name == QLatin1String("function-item-selected")) return style->standardIcon(QStyle::SP_MediaPlay);
  if (name == QLatin1String("link")) return style->standardIcon(QStyle::SP_CommandLink);
  return {};
}

QIcon Tile(const QString& meaning) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const uint hash = qHash(meaning);
  const QColor colour = QColor::fromHsv(static_cast<int>(hash % 360), 140, 170);
  p.setBrush(colour);
  p.setPen(colour.darker(130));
  p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
  if (!meaning.isEmpty()) {
    QFont font;
    font.setFamilies(SansFamilies());
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, meaning.left(1));
  }
  return QIcon(pixmap);
}

// The pictures decoded so far. A tree or a toolbar names the same few pictures for every item:
// each is looked up, read and drawn once, then shared (a QIcon is a shared handle). They belong
// to the application that drew them and go with it.
class IconCache : public QObject {
 public:
  using QObject::QObject;
  QHash<QString, QIcon> named;
  QHash<QPair<QString, QString>, QIcon> pictures;
};

IconCache& Cache() {
  static QPointer<IconCache> cache;
  if (!cache) cache = new IconCache(QCoreApplication::instance());
  return *cache;
}

QIcon DecodeNamed(const QString& picture) {
  if (QFileInfo(picture).isFile()) {
    const QPixmap pixmap = PicturePixmap(picture.toStdString());
    if (!pixmap.isNull()) return QIcon(pixmap);
  }
  ChooseIconTheme();
  if (QIcon::hasThemeIcon(picture)) return QIcon::fromTheme(picture);
  return Standard(picture);
}

}  // namespace

QPixmap PicturePixmap(const std::string& path) {
  QPixmap pixmap;
  if (path.empty()) return pixmap;
  try {
    // Larger than any picture a window shows; it bounds what a wrong choice costs.
    const std::string bytes = text::ReadFileBytes(sys::NativePath(path), 64u << 20);
    pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
  } catch (const vb::Error&) {
  }
  return pixmap;
}

QIcon NamedIcon(const QString& picture) {
  if (picture.isEmpty()) return {};
  QHash<QString, QIcon>& named = Cache().named;
  const auto found = named.constFind(picture);
  if (found != named.constEnd()) return *found;
  QIcon icon = DecodeNamed(picture);
  named.insert(picture, icon);
  return icon;
}

QIcon PictureIcon(const QString& picture, const QString& meaning) {
  if (picture.isEmpty()) return {};
  QHash<QPair<QString, QString>, QIcon>& pictures = Cache().pictures;
  const QPair<QString, QString> key(picture, meaning);
  const auto found = pictures.constFind(key);
  if (found != pictures.constEnd()) return *found;
  QIcon icon = NamedIcon(picture);
  if (icon.isNull()) icon = Tile(meaning.isEmpty() ? picture : meaning);
  pictures.insert(key, icon);
  return icon;
}

}  // namespace gui
