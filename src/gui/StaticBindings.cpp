// Labels, frames, picture boxes, images, lines and progress bars: shown by Qt, with the model's
// mouse events forwarded (the splitter bars are picture boxes driven by them).
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/Bindings.h"
#include "gui/Colors.h"
#include "gui/Fonts.h"
#include "gui/Icons.h"
#include "gui/Twips.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Line.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/UpDown.h"

namespace gui {

namespace {

// The pair is replaced before the lone carriage return. In the other order each CR LF would turn
// into two line breaks and leave a blank line. "a\r\nb\rc" comes out as three lines.
QString CaptionText(const std::string& s) {
  QString q = ToQString(s);
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

// Text, look and geometry changes all end in FitText, since the font size that fits depends on the
// caption, the wrapping and the label's size together.
class LabelBinding : public ControlBinding {
 public:
  LabelBinding(FormWindow& w, ui::Label& l) : ControlBinding(w, l) {
    auto* q = new QLabel();
    q->setWordWrap(true);
    q->setFocusPolicy(Qt::NoFocus);
    // A caption holding something like "<b>" is shown letter for letter; by default QLabel guesses
    // and may render it as rich text.
    q->setTextFormat(Qt::PlainText);
    SetWidget(q);
    ForwardMouse(true);
  }
  bool Keepable() const override { return true; }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyText();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectText || aspect == ui::kAspectLook) ApplyText();
  }
  // FitText measures against the widget's width and height, so it has to run after the base has
  // dealt with the geometry.
  void ApplyGeometry() override {
    ControlBinding::ApplyGeometry();
    FitText();
  }

 private:
  // A wrapped caption that needs more lines than the label's height holds in the desktop's font
  // (taller than the one the window was designed with) is drawn a little smaller, so that its
  // last lines are not cut off.
  void FitText() {
    auto* q = static_cast<QLabel*>(Widget());
    // Each fit starts again from the model's font, not from the one now on the widget, so a label
    // that grows or gets a shorter caption regains its full size.
    QFont font = ToQFont(Model().Font());
    if (q->wordWrap() && !q->text().isEmpty() && q->width() > 0 && q->height() > 0) {
      // The floor is 6 points, or the model's own size where that is smaller. A 9 point font goes
      // 9, 8.5, 8 and so on down to 6, and 6 is taken without measuring even if the text still
      // does not fit. A 5 point font is never shrunk. A font sized in pixels reports -1 points, so
      // the loop does not run for it either.
      const double least = std::min(font.pointSizeF(), 6.0);
      while (font.pointSizeF() - 0.5 >= least) {
        // The rectangle is as wide as the label but practically unlimited in height, so the result
        // tells how tall the wrapped text wants to be.
        const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, q->width(), 100000), Qt::TextWordWrap, q->text());
        if (need.height() <= q->height()) break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
      }
    }
    if (q->font() != font) q->setFont(font);
  }
  void ApplyText() {
    auto* q = static_cast<QLabel*>(Widget());
    q->setText(CaptionText(Model().Caption()));
    // An auto-sizing label does not wrap, and FitText then leaves it at the model's font. Text and
    // wrapping must both be set before FitText runs, because it reads them back from the widget.
    q->setWordWrap(!Model().AutoSize());
    Qt::Alignment a = Qt::AlignTop;
    if (Model().Alignment() == ui::kAlignRight) a |= Qt::AlignRight;
    else if (Model().Alignment() == ui::kAlignCenter) a |= Qt::AlignHCenter;
    else a |= Qt::AlignLeft;
    q->setAlignment(a);
    q->setAutoFillBackground(Model().BackStyle() == ui::kBackOpaque);
    FitText();
  }
  ui::Label& Model() const { return static_cast<ui::Label&>(GetControl()); }
};

// The caption goes to QGroupBox as it stands, so an ampersand in it marks the next letter as a
// shortcut.
class FrameBinding : public ControlBinding {
 public:
  FrameBinding(FormWindow& w, ui::Frame& f) : ControlBinding(w, f), frame_(f) {
    auto* box = new QGroupBox();
    box->setFocusPolicy(Qt::NoFocus);
    box->setAutoFillBackground(true);
    SetWidget(box);
    ForwardMouse(true);
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    static_cast<QGroupBox*>(Widget())->setTitle(ToQString(frame_.Caption()));
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectText) static_cast<QGroupBox*>(Widget())->setTitle(ToQString(frame_.Caption()));
  }

 private:
  ui::Frame& frame_;
};

// A picture box: a container, a colour swatch, a picture, or a splitter bar.
class PictureWidget : public QFrame {
 public:
  QPixmap picture;

 protected:
  void paintEvent(QPaintEvent* e) override {
    // The frame is drawn first and the picture then goes inside contentsRect, at its own size from
    // the top left corner, so it does not cover the border. What exceeds the widget is cut off.
    QFrame::paintEvent(e);
    if (picture.isNull()) return;
    QPainter p(this);
    p.drawPixmap(contentsRect().topLeft(), picture);
  }
};

class PictureBoxBinding : public ControlBinding {
 public:
  PictureBoxBinding(FormWindow& w, ui::PictureBox& p) : ControlBinding(w, p), box_(p) {
    auto* q = new PictureWidget();
    q->setAutoFillBackground(true);
    q->setFocusPolicy(Qt::ClickFocus);
    SetWidget(q);
    ForwardMouse(true);
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyPicture();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectLook) ApplyPicture();
  }

 private:
  void ApplyPicture() {
    auto* q = static_cast<PictureWidget*>(Widget());
    q->setFrameStyle(box_.BorderStyle() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    q->picture = PicturePixmap(box_.Picture());
    // The picture is a plain field, so assigning it causes no repaint by itself.
    q->update();
  }
  ui::PictureBox& box_;
};

class ImageBinding : public ControlBinding {
 public:
  ImageBinding(FormWindow& w, ui::Image& i) : ControlBinding(w, i), image_(i) {
    auto* q = new QLabel();
    q->setFocusPolicy(Qt::NoFocus);
    q->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetWidget(q);
    ForwardMouse(true);
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyPicture();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectLook || aspect == ui::kAspectGeometry) ApplyPicture();
  }

 private:
  // With Stretch the label scales the pixmap to fill itself; without it the picture keeps its size
  // in the top left corner. It runs after the base's Apply, so the background fill ends up off and
  // transparent parts show what lies behind.
  void ApplyPicture() {
    auto* q = static_cast<QLabel*>(Widget());
    q->setAutoFillBackground(false);
    QPixmap pixmap = PicturePixmap(image_.Picture());
    q->setScaledContents(image_.Stretch());
    q->setPixmap(pixmap);
  }
  ui::Image& image_;
};

class LineWidget : public QWidget {
 public:
  // In the widget's own coordinates, not the parent's; LineBinding converts the end points.
  QLine line;
  QColor color;
  // The pen's thickness. It hides QWidget::width() within this class.
  int width = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(color, width));
    p.drawLine(line);
  }
};

class LineBinding : public ControlBinding {
 public:
  LineBinding(FormWindow& w, ui::Line& l) : ControlBinding(w, l), line_(l) {
    auto* q = new LineWidget();
    // The widget covers the whole rectangle spanned by the line, so without this a diagonal line
    // would take clicks meant for controls beneath it.
    q->setAttribute(Qt::WA_TransparentForMouseEvents);
    q->setFocusPolicy(Qt::NoFocus);
    SetWidget(q);
  }

 protected:
  void ApplyGeometry() override {
    auto* q = static_cast<LineWidget*>(Widget());
    const QPoint a(ToPixels(line_.X1()), ToPixels(line_.Y1()));
    const QPoint b(ToPixels(line_.X2()), ToPixels(line_.Y2()));
    const int pad = line_.BorderWidth();
    // The padding leaves room for a thick pen, which spills over both sides of the line. A line
    // from (10,20) to (50,20) of width 1 gets a box with its corner at (9,19), 44 by 4 pixels, and
    // is drawn inside it from (1,1) to (41,1).
    const QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad + 1, pad + 1);
    q->setGeometry(box);
    q->line = QLine(a - box.topLeft(), b - box.topLeft());
    q->update();
  }
  void ApplyLook() override {
    auto* q = static_cast<LineWidget*>(Widget());
    q->color = ToQColor(line_.BorderColor());
    q->width = line_.BorderWidth();
    q->update();
  }

 private:
  ui::Line& line_;
};

class ProgressBarBinding : public ControlBinding {
 public:
  ProgressBarBinding(FormWindow& w, ui::ProgressBar& p) : ControlBinding(w, p), bar_(p) {
    auto* q = new QProgressBar();
    q->setTextVisible(false);
    q->setFocusPolicy(Qt::NoFocus);
    SetWidget(q);
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyValue();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectContent) ApplyValue();
  }

 private:
  // Qt's bar counts in whole numbers: scale the model's range onto 0..1000.
  void ApplyValue() {
    auto* q = static_cast<QProgressBar*>(Widget());
    q->setRange(0, 1000);
    const double span = bar_.Max() - bar_.Min();
    // With a range of 20 to 70 a value of 45 gives 25 / 50 * 1000 = 500; fractions are cut off. An
    // empty or reversed range shows 0 and avoids the division by zero. QProgressBar ignores a
    // value outside its range, so the bar then stays where it was.
    q->setValue(span > 0 ? static_cast<int>((bar_.Value() - bar_.Min()) / span * 1000) : 0);
  }
  ui::ProgressBar& bar_;
};

// The widget holds no value of its own: it only reports clicks to the model, which does the
// counting.
class UpDownBinding : public ControlBinding {
 public:
  UpDownBinding(FormWindow& w, ui::UpDown& u) : ControlBinding(w, u), updown_(u) {
    auto* q = new QWidget();
    auto* layout = new QVBoxLayout(q);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(q);
    auto* down = new QToolButton(q);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    // While a button is held down Qt emits clicked again and again, so the model gets one step for
    // each repeat.
    up->setAutoRepeat(true);
    down->setAutoRepeat(true);
    // Tool buttons keep a fixed size by default; expanding both ways lets the two share the
    // control's height and fill its width.
    for (QToolButton* b : {up, down}) b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(up);
    layout->addWidget(down);
    // With q as the context the connection goes when the widget does. The lambda also captures the
    // binding, so a click reaches the model only while Alive() holds.
    QObject::connect(up, &QToolButton::clicked, q, [this] { if (Alive()) updown_.UserUp(); });
    QObject::connect(down, &QToolButton::clicked, q, [this] { if (Alive()) updown_.UserDown(); });
    SetWidget(q);
  }

 private:
  ui::UpDown& updown_;
};

}  // namespace

// The first matching cast wins, and a cast also matches derived classes, so a control type derived
// from another one listed here has to be tested before its base. The caller owns the binding and
// must expect nullptr for a control of any other kind.
std::unique_ptr<ControlBinding> MakeStaticBinding(FormWindow& window, ui::Control& control) {
  if (auto* c = dynamic_cast<ui::Label*>(&control)) return std::make_unique<LabelBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::Frame*>(&control)) return std::make_unique<FrameBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::PictureBox*>(&control)) return std::make_unique<PictureBoxBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::Image*>(&control)) return std::make_unique<ImageBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::Line*>(&control)) return std::make_unique<LineBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::ProgressBar*>(&control)) return std::make_unique<ProgressBarBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::UpDown*>(&control)) return std::make_unique<UpDownBinding>(window, *c);
  return nullptr;
}

}  // namespace gui
