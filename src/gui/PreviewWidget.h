#pragma once
// The print preview: the pages of one document, one under another, drawn by the page painter at
// the zoom in force. A page is laid out when it is first painted: a report of many pages is
// seen one page at a time. Zoom modes follow the widget's size; a double click toggles between the
// whole page and 100 %.
#include <optional>
#include <vector>

#include <QScrollArea>

#include "gui/PrintPainter.h"
#include "platform/print/Document.h"
#include "platform/print/Layout.h"

namespace gui {

class PreviewWidget : public QScrollArea {
  Q_OBJECT
 public:
  enum ZoomMode { kZoomNone = 0, kSmallest = 1, kTwoPages = 2, kWholePage = 3, kPageWidth = 4, kStretch = 5 };
  static constexpr int kMinZoom = 10, kMaxZoom = 500, kZoomStep = 10;

  explicit PreviewWidget(QWidget* parent = nullptr);

  // Shows the document's pages from the first, as the document stands now.
  void SetDocument(const print::Document& document);
  // No document: as the widget was made (its window is kept for the next preview, and the
  // document shown goes with its form).
  void Clear();
  int PageCount() const { return pages_ ? pages_->Count() : 0; }
  // Percent of real size, clamped to kMinZoom…kMaxZoom; setting it leaves the zoom modes.
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  int ZoomStep() const { return kZoomStep; }
  int Mode() const { return mode_; }
  void SetMode(int mode);
  // Scrolls so that page (from 1) is at the top.
  void ShowPage(int page);

 signals:
  // Button 1 left, 2 right; positions in twips on the visible area.
  void MouseDown(int button, int shift, float x, float y);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Canvas;
  void FitMode();
  void Relayout();
  double DotsPerTwip() const;

  Canvas* canvas_;
  std::optional<print::Pagination> pages_;
  PageFonts fonts_;  // the faces the pages shown were drawn with
  int zoom_ = 100;
  int mode_ = kWholePage;
};

}  // namespace gui
