#pragma once
// The pictures the windows name. A name that is a readable picture file is loaded; the names the
// windows give their image lists are freedesktop icon names ("document-new", "edit-copy" …),
// taken from the desktop's icon theme (or an installed freedesktop theme when the desktop names
// none), else from the style's standard pictures where one fits, else drawn as a small tile with
// the first character of what the button does (its tooltip or caption).
#include <string>

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace gui {

QIcon PictureIcon(const QString& picture, const QString& meaning = {});
// The same without the tile: null when neither a file, the theme nor the style has the picture.
QIcon NamedIcon(const QString& picture);

// A picture file as a pixmap, null when it cannot be read as one. Only a regular file is read: a
// fifo or a device chosen as a picture is refused at once, never waited on.
QPixmap PicturePixmap(const std::string& path);

}  // namespace gui
