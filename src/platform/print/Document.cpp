#include "platform/print/Document.h"

#include "platform/print/Layout.h"
#include "platform/print/Rtf.h"
#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

namespace print {

std::vector<Block>& Document::Edit() {
  // The kept layout shares the content: let it go first, so that the content is not copied for it.
  laidOut_.reset();
  if (blocks_.use_count() > 1) blocks_ = std::make_shared<std::vector<Block>>(*blocks_);
  return *blocks_;
}

void Document::Clear() {
  laidOut_.reset();
  // A copy that shares the content keeps it.
  if (blocks_.use_count() > 1) blocks_ = std::make_shared<std::vector<Block>>();
  else blocks_->clear();
  lineOpen_ = false;
  pageBreak_ = false;
  tableIndex_ = -1;
}

void Document::StartDoc() { Clear(); }

void Document::EndDoc() {
  CloseLine();
  if (exportFormat == kExportRtf && !exportFile.empty())
    text::WriteFileAtomic(text::PathOf(exportFile), WriteRtf(*this));
}

double Document::PageWidth() const {
  double w = paperSize_ == kPaperA3 ? 16838 : 11906, h = paperSize_ == kPaperA3 ? 23811 : 16838;
  return orientation_ == kLandscape ? h : w;
}

double Document::PageHeight() const {
  double w = paperSize_ == kPaperA3 ? 16838 : 11906, h = paperSize_ == kPaperA3 ? 23811 : 16838;
  return orientation_ == kLandscape ? w : h;
}

void Document::SetFontSize(std::string_view sizeText) { font.size = vb::Val(sizeText); }

TextLine& Document::OpenLine() {
  if (!lineOpen_) {
    TextLine line;
    line.font = font;
    line.newPage = pageBreak_;
    pageBreak_ = false;
    Edit().emplace_back(std::move(line));
    lineOpen_ = true;
  }
  return std::get<TextLine>(Edit().back());
}

void Document::CloseLine() { lineOpen_ = false; }

void Document::AddText(std::string_view s) {
  // Each CR LF (or lone CR or LF) ends the line it is on.
  size_t start = 0;
  while (true) {
    size_t brk = s.find_first_of("\r\n", start);
    std::string_view piece = s.substr(start, brk == std::string_view::npos ? s.npos : brk - start);
    // Text after the last CR LF opens the next line; nothing after it leaves the position at the
    // start of the next line, so a table or the end of the document adds no empty line there.
    if (!piece.empty() || brk != std::string_view::npos) {
      TextLine& line = OpenLine();
      line.font = font;
      if (!piece.empty()) line.pieces.push_back({std::string(piece), font, textAlign});
    }
    if (brk == std::string_view::npos) break;
    CloseLine();
    start = brk + (s.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
}

void Document::Paragraph(std::string_view s) {
  AddText(s);
  OpenLine();  // "" still gives its empty line
  CloseLine();
}

void Document::NewPage() {
  CloseLine();
  pageBreak_ = true;
}

void Document::StartTable() {
  CloseLine();
  std::vector<Block>& blocks = Edit();
  blocks.emplace_back(Table(font));
  tableIndex_ = static_cast<int>(blocks.size()) - 1;
}

void Document::EndTable() { CloseLine(); }

Table& Document::CurrentTable() {
  if (tableIndex_ < 0) throw vb::Error(vb::kSubscriptOutOfRange);
  return std::get<Table>(Edit()[tableIndex_]);
}

const Table& Document::CurrentTable() const {
  if (tableIndex_ < 0) throw vb::Error(vb::kSubscriptOutOfRange);
  return std::get<Table>((*blocks_)[tableIndex_]);
}

void Document::SetTableCell(TableSetting setting, CellValue value, CellAddress at) {
  CurrentTable().Set(setting, std::move(value), at);
}

CellValue Document::TableCell(TableSetting setting, CellAddress at) const {
  return CurrentTable().Get(setting, at);
}

std::vector<Page> Document::Pages() const { return Paginate(*this); }
int Document::PageCount() const { return Pagination(*this).Count(); }

}  // namespace print
