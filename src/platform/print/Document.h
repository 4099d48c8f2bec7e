#pragma once
// The print document: a flowing document of text lines and tables, added in program order the
// way the reports draw their sheets, laid out into pages through the host's text measurement,
// and also written as RTF at EndDoc while an export file is set.
//
// Units: twips (page size, margins, widths, heights); font sizes in points. One document at a
// time; Clear drops everything. The pages are laid out on demand, so a layout that fails part
// way still shows what it added.
// The host measures text (Host::TextWidth / TextHeight) and must outlive the document.
// A copy shares the content until either is changed, so that a preview can keep the document it
// shows at no cost while the layouts draw the next one.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/print/Page.h"
#include "platform/print/Table.h"
#include "platform/ui/Control.h"

namespace ui {
class Host;
}

namespace print {

enum PaperCode : int { kPaperA3 = 8, kPaperA4 = 9 };
enum Orientation : int { kPortrait = 0, kLandscape = 1 };
enum ExportFormatCode : int { kExportNone = 0, kExportRtf = 4 };

// A piece of text under one font and alignment; pieces of one line share it.
struct TextPiece {
  std::string text;
  ui::FontSpec font;
  int align = kAlignLeft;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  ui::FontSpec font;  // gives the height of an empty line
  bool newPage = false;  // the line starts a new page
};

using Block = std::variant<TextLine, Table>;

struct LaidOut;

class Document {
 public:
  explicit Document(ui::Host& host) : host_(host) {}

  // ---- Document and page -----------------------------------------------------------------
  void Clear();
  void StartDoc();
  // Ends the document; with an export file set, writes the RTF there (errors as
  // text::WriteFileAtomic).
  void EndDoc();

  int Orientation() const { return orientation_; }
  void SetOrientation(int o) { orientation_ = o; }
  int PaperSize() const { return paperSize_; }
  void SetPaperSize(int code) { paperSize_ = code; }
  // The paper as oriented, twips.
  double PageWidth() const;
  double PageHeight() const;
  double marginLeft = 1440, marginRight = 1440, marginTop = 1440, marginBottom = 1440;
  double marginHeader = 0, marginFooter = 0;  // kept, read by nothing
  int tableBorder = kAllRules;

  // ---- Text: the current font and alignment stay until changed ---------------------------
  ui::FontSpec font;
  int textAlign = kAlignLeft;
  void SetFontSize(std::string_view sizeText);  // a text holding a number
  // Appends at the current position; CR LF ends the line. Pieces under different alignments
  // share a line: left ones at the left margin, centred ones centred, right ones at the right.
  void AddText(std::string_view s);
  // Prints s and ends the paragraph; "" is an empty paragraph.
  void Paragraph(std::string_view s);
  // Ends the line; the next text starts a new page.
  void NewPage();

  // ---- Tables ----------------------------------------------------------------------------
  // The table lays out below the text so far; text after EndTable goes below it.
  void StartTable();
  void EndTable();
  // Settings of the table being built (or the last one). Error 9 when there is none, when the
  // counts are not set yet, or outside them.
  void SetTableCell(TableSetting setting, CellValue value, CellAddress at = {});
  CellValue TableCell(TableSetting setting, CellAddress at = {}) const;

  // ---- Export ----------------------------------------------------------------------------
  // While set (format 4), each EndDoc also writes the document to that exact path; "" stops.
  std::string exportFile;
  int exportFormat = kExportNone;
  // What the document is called, as a file name's stem: a PDF file of it is proposed under this
  // name ("" for none).
  std::string name;

  // Called when the viewer wants header and footer fonts; the reports set no header or footer
  // text, so nothing calls these today.
  std::function<void(ui::FontSpec&)> onHeaderFont, onFooterFont;

  // ---- Content and pages -----------------------------------------------------------------
  const std::vector<Block>& Blocks() const { return *blocks_; }
  // Laid out afresh on each call from the current content and page set-up.
  std::vector<Page> Pages() const;
  // Pages().size(), without placing the tables' cells. The layout made for it is kept with the
  // document until its content or page set-up changes: a preview of the same content shows it.
  int PageCount() const;
  ui::Host& Host() const { return host_; }

 private:
  friend class Pagination;
  Table& CurrentTable();
  const Table& CurrentTable() const;
  TextLine& OpenLine();
  void CloseLine();
  // The content, made this document's own before it changes.
  std::vector<Block>& Edit();

  ui::Host& host_;
  int orientation_ = kPortrait;
  int paperSize_ = kPaperA4;
  std::shared_ptr<std::vector<Block>> blocks_ = std::make_shared<std::vector<Block>>();
  bool lineOpen_ = false;
  bool pageBreak_ = false;  // the next line opened starts a new page
  int tableIndex_ = -1;  // into blocks_
  // The pages last laid out of the content as it stands, and the page set-up they were laid out
  // for; dropped at every change of the content.
  mutable std::shared_ptr<const LaidOut> laidOut_;
};

}  // namespace print
