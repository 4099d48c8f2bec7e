#include "gui/Icons.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace gui {

namespace {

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
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, meaning.left(1));
  }
  return QIcon(pixmap);
}

class IconCache : public QObject {
 public:
  using QObject::QObject;
  QHash<QPair<QString, QString>, QIcon> icons;
};

QIcon Decoded(const QString& picture, const QString& meaning) {
  if (QFileInfo(picture).isFile()) {
    QIcon icon(picture);
    if (!icon.isNull()) return icon;
  }
  QIcon standard = Standard(picture);
  if (!standard.isNull()) return standard;
  return Tile(meaning.isEmpty() ? picture : meaning);
}

}  // namespace

QIcon PictureIcon(const QString& picture, const QString& meaning) {
  if (picture.isEmpty()) return {};
  // A tree or a toolbar names the same few pictures for every item: each is looked up, read and
  // drawn once, then shared (a QIcon is a shared handle). The pictures belong to the application
  // that drew them and go with it.
  static QPointer<IconCache> cache;
  if (!cache) cache = new IconCache(QCoreApplication::instance());
  QHash<QPair<QString, QString>, QIcon>& decoded = cache->icons;
  const QPair<QString, QString> key(picture, meaning);
  const auto found = decoded.constFind(key);
  if (found != decoded.constEnd()) return *found;
  QIcon icon = Decoded(picture, meaning);
  decoded.insert(key, icon);
  return icon;
}

}  // namespace gui
