#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "gui/Colors.h"
#include "gui/Dialogs.h"
#include "gui/Fonts.h"
#include "platform/sys/Paths.h"
#include "platform/text/PathText.h"

namespace gui {

QStringList ToNameFilters(std::string_view filter) {
  const QStringList parts = ToQString(std::string(filter)).split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  if (out.isEmpty()) out << QStringLiteral("*.* (*)");
  return out;
}

namespace {

// The extension a filter's patterns give a typed name: "qpj" for "*.qpj", none for "*.*" or for
// a list of several patterns.
QString DefaultSuffixOf(const QString& filter) {
  const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
  const QString patterns = filter.mid(open + 1).chopped(filter.endsWith(QLatin1Char(')')) ? 1 : 0).trimmed();
  if (patterns.contains(QLatin1Char(' ')) || !patterns.startsWith(QStringLiteral("*."))) return {};
  const QString suffix = patterns.mid(2);
  if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?'))) return {};
  return suffix;
}

QString NativeQPath(const std::string& path) { return ToQString(text::Utf8Of(sys::NativePath(path))); }

}  // namespace

std::optional<std::string> RunFileDialog(QWidget* parent, ui::FileDialog& d, bool save) {
  QFileDialog dialog(parent, ToQString(d.title));
  dialog.setObjectName(save ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
  // The programs ask about overwriting themselves. A name typed without an extension takes the
  // chosen filter's, as the programs' dialogs always did.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = ToNameFilters(d.filter);
  dialog.setNameFilters(filters);
  const int index = d.filterIndex >= 1 && d.filterIndex <= filters.size() ? d.filterIndex - 1 : 0;
  dialog.selectNameFilter(filters[index]);
  if (save) {
    dialog.setDefaultSuffix(DefaultSuffixOf(filters[index]));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(DefaultSuffixOf(filter)); });
  }
  // The programs join their folders with "\"; the dialog needs the system's own paths.
  if (!d.initDir.empty()) dialog.setDirectory(NativeQPath(d.initDir));
  if (!d.fileName.empty()) dialog.selectFile(NativeQPath(d.fileName));
  dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("保存(&S)") : QStringLiteral("打开(&O)"));
  dialog.setLabelText(QFileDialog::Reject, kTextCancel);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  d.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (d.filterIndex < 1) d.filterIndex = 1;
  // Qt answers with "/" on every system; the program holds the system's own separators ("\" on Windows).
  return ToStd(QDir::toNativeSeparators(dialog.selectedFiles().front()));
}

std::optional<std::string> RunFolderDialog(QWidget* parent, std::string_view title) {
  const QString dir = QFileDialog::getExistingDirectory(parent, ToQString(std::string(title)), QString(),
                                                        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (dir.isEmpty()) return std::nullopt;
  return ToStd(QDir::toNativeSeparators(dir));
}

std::optional<int32_t> RunColorDialog(QWidget* parent, int32_t initial) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent, QString(), QColorDialog::DontUseNativeDialog);
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

std::optional<ui::FontSpec> RunFontDialog(QWidget* parent, const ui::FontSpec& initial) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, ToQFont(initial), parent, QString(), QFontDialog::DontUseNativeDialog);
  if (!ok) return std::nullopt;
  ui::FontSpec wanted = FromQFont(font);
  return wanted;
}

std::optional<ui::PrinterChoice> RunPrinterDialog(QWidget* parent, QPrinter& printer) {
  // The set-up dialog offers the same printers as the print dialog, printing to a PDF file
  // among them (on a machine without printers it is the only one).
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Printing to a file names the file.
  const QString name = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  return ui::PrinterChoice{ToStd(name), printer.copyCount()};
}

}  // namespace gui
