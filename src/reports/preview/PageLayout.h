#pragma once
// A page layout (page builder): draws one sheet of one report from the report grid onto the
// preview's print control as one complete document, through the preview's page frame. Layouts
// read the report window (frmdyyl::Source) and never write its grid; they trap their own failures
// and show their own message, leaving the document as far as it was drawn.
//
// A multi-page sheet (reports 12, 23, 27, 28, 41, 42, 43, 52) has a dispatcher and a worker: Draw
// counts the pages (frmdyyl::StartPages) and draws page 1; DrawPage draws page CurrentPageNo of
// the rows the preview's page window names.
namespace hyd {

class frmdyyl;

class PageLayout {
 public:
  virtual ~PageLayout() = default;

  // Draws sheet CurrentSheetNo (page 1 of it for a multi-page sheet).
  virtual void Draw(frmdyyl& preview) const = 0;
  // Draws page CurrentPageNo of the current sheet; single-page layouts draw the sheet.
  virtual void DrawPage(frmdyyl& preview) const { Draw(preview); }
  // The whole report goes into one document whatever the sheet: printing it once is enough.
  virtual bool WholeReport() const { return false; }
};

}  // namespace hyd
