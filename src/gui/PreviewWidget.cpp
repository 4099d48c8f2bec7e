#include "gui/PreviewWidget.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "gui/PrintPainter.h"

namespace gui {
namespace {

constexpr int kGap = 12;  // pixels around and between pages

}  // namespace

// The pages themselves, as large as the zoom makes them; the scroll area moves over it.
class PreviewWidget::Canvas : public QWidget {
 public:
  explicit Canvas(PreviewWidget& owner) : QWidget(&owner), owner_(owner) {}

  // Top-left corner of each page, pixels.
  std::vector<QPointF> Origins() const {
    std::vector<QPointF> out;
    double k = owner_.DotsPerTwip(), x = kGap, y = kGap, rowHeight = 0;
    int perRow = owner_.mode_ == kTwoPages ? 2 : 1;
    for (int i = 0; i < owner_.PageCount(); ++i) {
      const print::Page& p = owner_.pages_->Frame(i);
      out.emplace_back(x, y);
      rowHeight = std::max(rowHeight, p.height * k);
      x += p.width * k + kGap;
      if ((i + 1) % perRow == 0) {
        x = kGap;
        y += rowHeight + kGap;
        rowHeight = 0;
      }
    }
    return out;
  }

  QSize Extent() const {
    double k = owner_.DotsPerTwip(), w = 0, h = 0;
    auto origins = Origins();
    for (size_t i = 0; i < origins.size(); ++i) {
      const print::Page& p = owner_.pages_->Frame(static_cast<int>(i));
      w = std::max(w, origins[i].x() + p.width * k);
      h = std::max(h, origins[i].y() + p.height * k);
    }
    return QSize(static_cast<int>(std::ceil(w)) + kGap, static_cast<int>(std::ceil(h)) + kGap);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    double k = owner_.DotsPerTwip();
    auto origins = Origins();
    // Only the pages the paint shows: the painter has no clip of its own, so its clip rectangle
    // is empty and stood for the whole canvas, and every page of a long report was drawn unseen.
    const QRectF exposed = event->rect();
    for (size_t i = 0; i < origins.size(); ++i) {
      const print::Page& frame = owner_.pages_->Frame(static_cast<int>(i));
      QRectF area(origins[i], QSizeF(frame.width * k, frame.height * k));
      if (!area.intersects(exposed)) continue;
      p.save();
      p.translate(origins[i]);
      PaintPage(p, owner_.pages_->At(static_cast<int>(i)), k, owner_.fonts_);
      p.restore();
    }
  }

 private:
  PreviewWidget& owner_;
};

PreviewWidget::PreviewWidget(QWidget* parent) : QScrollArea(parent), canvas_(new Canvas(*this)) {
  setWidget(canvas_);
  setWidgetResizable(false);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  canvas_->installEventFilter(this);
}

double PreviewWidget::DotsPerTwip() const { return zoom_ / 100.0 * logicalDpiX() / 1440.0; }

void PreviewWidget::SetDocument(const print::Document& document) {
  pages_.emplace(document);
  FitMode();
  Relayout();
  verticalScrollBar()->setValue(0);
}

void PreviewWidget::Clear() {
  pages_.reset();
  zoom_ = 100;
  mode_ = kWholePage;
  Relayout();
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
}

void PreviewWidget::SetZoom(int percent) {
  mode_ = kZoomNone;
  zoom_ = std::clamp(percent, kMinZoom, kMaxZoom);
  Relayout();
}

void PreviewWidget::SetMode(int mode) {
  mode_ = mode;
  FitMode();
  Relayout();
}

void PreviewWidget::ShowPage(int page) {
  auto origins = canvas_->Origins();
  if (page < 1 || page > static_cast<int>(origins.size())) return;
  verticalScrollBar()->setValue(static_cast<int>(origins[page - 1].y()) - kGap);
}

void PreviewWidget::FitMode() {
  if (mode_ == kZoomNone) return;
  const bool none = PageCount() == 0;
  double pw = none ? 11906 : pages_->Frame(0).width, ph = none ? 16838 : pages_->Frame(0).height;
  double unit = logicalDpiX() / 1440.0;  // pixels a twip at 100 %
  QSize view = viewport()->size();
  double byWidth = (view.width() - 2 * kGap) / (pw * unit), byHeight = (view.height() - 2 * kGap) / (ph * unit);
  double fit = 1;
  switch (mode_) {
    case kSmallest: fit = kMinZoom / 100.0; break;
    case kTwoPages: fit = std::min((view.width() - 3 * kGap) / (2 * pw * unit), byHeight); break;
    case kWholePage: fit = std::min(byWidth, byHeight); break;
    case kPageWidth:
    case kStretch: fit = byWidth; break;
    default: break;
  }
  zoom_ = std::clamp(static_cast<int>(fit * 100), kMinZoom, kMaxZoom);
}

void PreviewWidget::Relayout() {
  canvas_->resize(canvas_->Extent());
  canvas_->update();
}

void PreviewWidget::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (mode_ != kZoomNone) {
    FitMode();
    Relayout();
  }
}

bool PreviewWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvas_ && event->type() == QEvent::MouseButtonDblClick) {
    if (mode_ == kWholePage) SetZoom(100);
    else SetMode(kWholePage);
    return true;
  }
  if (watched == canvas_ && event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    int button = m->button() == Qt::RightButton ? 2 : m->button() == Qt::MiddleButton ? 4 : 1;
    int shift = (m->modifiers() & Qt::ShiftModifier ? 1 : 0) | (m->modifiers() & Qt::ControlModifier ? 2 : 0) |
                (m->modifiers() & Qt::AltModifier ? 4 : 0);
    // The page canvas stands inside the viewport: its point on the visible area.
    const QPointF at = canvas_->mapTo(viewport(), m->position().toPoint());
    emit MouseDown(button, shift, static_cast<float>(at.x() * 15), static_cast<float>(at.y() * 15));
  }
  return QScrollArea::eventFilter(watched, event);
}

}  // namespace gui
