// Tool bars, cool bars and status bars.
#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "gui/Bindings.h"
#include "gui/Fonts.h"
#include "gui/FormWindow.h"
#include "gui/Icons.h"
#include "gui/QtHost.h"
#include "gui/Twips.h"
#include "platform/ui/CoolBar.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Toolbar.h"

namespace gui {

namespace {

// ---- Tool bar -------------------------------------------------------------------------------

class ToolbarBinding : public ControlBinding {
 public:
  ToolbarBinding(FormWindow& w, ui::Toolbar& t) : ControlBinding(w, t), bar_(t) {
    auto* q = new QFrame();
    q->setFocusPolicy(Qt::NoFocus);
    q->setAutoFillBackground(true);
    SetWidget(q);
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    Rebuild();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectContent || aspect == ui::kAspectLook) ScheduleRebuild();
    if (aspect == ui::kAspectGeometry) Rebuild();
  }

 private:
  // The button at a position, if it is still the one the widget was built for.
  ui::ToolbarButton* ButtonAt(int index, const ui::ToolbarButton* expected) const {
    if (index < 1 || index > bar_.Buttons().Count()) return nullptr;
    ui::ToolbarButton& b = bar_.Buttons()(index);
    return &b == expected ? &b : nullptr;
  }

  void ScheduleRebuild() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, Widget(), [this] { Rebuild(); });
  }

  void Rebuild() {
    scheduled_ = false;
    if (!Alive()) return;
    QWidget* q = Widget();
    // The old buttons go once the event running now has returned: it may be one of their clicks.
    for (QToolButton* b : buttons_) {
      b->hide();
      b->deleteLater();
    }
    buttons_.clear();
    const bool vertical = q->height() > q->width() * 1.5;
    const int size = vertical ? q->width() : q->height();
    const ui::ImageList* images = bar_.GetImageList();
    int at = 2;
    for (const auto& owned : bar_.Buttons()) {
      ui::ToolbarButton* b = owned.get();
      if (!b->Visible()) continue;
      if (b->Style() == ui::kTbrSeparator || b->Style() == ui::kTbrPlaceholder) {
        at += b->Style() == ui::kTbrSeparator ? 8 : 24;
        continue;
      }
      auto* button = new QToolButton(q);
      button->setAutoRaise(true);
      button->setFocusPolicy(Qt::NoFocus);
      QIcon icon;
      QString caption = ToQString(b->Caption());
      if (images && b->Image() >= 1 && b->Image() <= images->ListImages().Count())
        icon = PictureIcon(ToQString(images->ListImages()(b->Image()).Picture()),
                           caption.isEmpty() ? ToQString(b->ToolTipText()) : caption);
      // Without a picture, a captionless button still says what it does.
      if (icon.isNull() && caption.isEmpty()) caption = ToQString(b->ToolTipText());
      button->setIcon(icon);
      button->setText(caption);
      // Captions stand beside the picture: the bands are one button high.
      button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly
                                 : caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                     : Qt::ToolButtonTextBesideIcon);
      button->setIconSize(QSize(16, 16));
      button->setToolTip(ToQString(b->ToolTipText()));
      button->setEnabled(b->Enabled());
      const bool toggles = b->Style() == ui::kTbrCheck || b->Style() == ui::kTbrButtonGroup;
      button->setCheckable(toggles);
      button->setChecked(b->Value() == ui::kTbrPressed);
      const int index = b->Index();
      ui::ToolbarButton* model = b;
      QObject::connect(button, &QToolButton::clicked, button, [this, index, model] {
        if (!Alive()) return;
        if (ui::ToolbarButton* target = ButtonAt(index, model)) bar_.UserClickButton(*target);
        if (Alive()) ScheduleRebuild();
      });
      if (b->Style() == ui::kTbrDropdown && b->ButtonMenus().Count() > 0) {
        auto* menu = new QMenu(button);
        for (const auto& ownedMenu : b->ButtonMenus()) {
          ui::ButtonMenu* m = ownedMenu.get();
          if (!m->Visible()) continue;
          QAction* action = menu->addAction(ToQString(m->Text()));
          action->setEnabled(m->Enabled());
          const int menuIndex = m->Index();
          QObject::connect(action, &QAction::triggered, button, [this, index, model, menuIndex] {
            if (!Alive()) return;
            ui::ToolbarButton* target = ButtonAt(index, model);
            if (target && menuIndex <= target->ButtonMenus().Count())
              bar_.UserChooseButtonMenu(target->ButtonMenus()(menuIndex));
          });
        }
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
      }
      const QSize hint = button->sizeHint();
      if (vertical) {
        button->setGeometry(0, at, size, hint.height());
        at += hint.height();
      } else {
        const int w = std::max(hint.width(), size - 2);
        button->setGeometry(at, 1, w, std::max(1, size - 2));
        at += w;
      }
      button->show();
      button->lower();  // controls placed on the bar stand above its buttons
      buttons_.push_back(button);
    }
  }

  ui::Toolbar& bar_;
  std::vector<QToolButton*> buttons_;
  bool scheduled_ = false;
};

// ---- Cool bar ---------------------------------------------------------------------------------

class CoolBarWidget : public QFrame {
 public:
  std::vector<QRect> bands;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter p(this);
    for (const QRect& r : bands) {
      p.setPen(palette().color(QPalette::Mid));
      p.drawRect(r.adjusted(0, 0, -1, -1));
      // The band's grip.
      p.setPen(palette().color(QPalette::Dark));
      for (int y = r.top() + 3; y < r.bottom() - 2; y += 3) p.drawPoint(r.left() + 3, y);
    }
  }
};

class CoolBarBinding : public ControlBinding {
 public:
  CoolBarBinding(FormWindow& w, ui::CoolBar& c) : ControlBinding(w, c), bar_(c) {
    auto* q = new CoolBarWidget();
    q->setAutoFillBackground(true);
    q->setFocusPolicy(Qt::NoFocus);
    SetWidget(q);
  }
  std::optional<QRect> ChildRect(const ui::Control& child) const override {
    const auto rects = Layout();
    for (const auto& [band, rect] : rects)
      if (band->Child() == &child) return rect.adjusted(8, 1, -1, -1);
    return std::nullopt;
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    Relayout();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectContent || aspect == ui::kAspectGeometry) Relayout();
  }

 private:
  // Bands in rows (columns for a standing bar): a band with NewRow begins a new one; the last
  // band of a row takes what is left of it.
  std::vector<std::pair<const ui::Band*, QRect>> Layout() const {
    std::vector<std::pair<const ui::Band*, QRect>> out;
    const bool vertical = bar_.Height() > bar_.Width() * 1.5f;
    const int extent = vertical ? ToPixels(bar_.Height()) : ToPixels(bar_.Width());
    int rowStart = 0, rowSize = 0, pos = 0;
    std::size_t rowFirst = 0;
    auto closeRow = [&] {
      for (std::size_t i = rowFirst; i < out.size(); ++i) {
        QRect& r = out[i].second;
        if (vertical) r = QRect(rowStart, r.top(), rowSize, r.height());
        else r = QRect(r.left(), rowStart, r.width(), rowSize);
      }
      if (out.size() > rowFirst) {
        QRect& last = out.back().second;
        if (vertical) last.setBottom(extent - 1);
        else last.setRight(extent - 1);
      }
    };
    for (const auto& ownedBand : bar_.Bands()) {
      const ui::Band* band = ownedBand.get();
      if (!band->Visible()) continue;
      if (band->NewRow() && !out.empty()) {
        closeRow();
        rowStart += rowSize;
        rowSize = 0;
        pos = 0;
        rowFirst = out.size();
      }
      const int thickness = std::max(ToPixels(band->MinHeight()) + 4, 8);
      rowSize = std::max(rowSize, thickness);
      const int length = std::max(ToPixels(band->Width()), 16);
      out.emplace_back(band, vertical ? QRect(0, pos, thickness, length) : QRect(pos, 0, length, thickness));
      pos += length;
    }
    closeRow();
    return out;
  }

  void Relayout() {
    if (!Alive()) return;
    auto* q = static_cast<CoolBarWidget*>(Widget());
    q->bands.clear();
    for (const auto& [band, rect] : Layout()) {
      q->bands.push_back(rect);
      if (band->Child())
        if (ControlBinding* child = Window().BindingOf(band->Child())) child->ApplyAll();
    }
    q->update();
  }

  ui::CoolBar& bar_;
};

// ---- Status bar -------------------------------------------------------------------------------

// One panel: its picture at the left, then its text (a panel may show both).
class PanelLabel : public QLabel {
 public:
  explicit PanelLabel(QWidget* parent) : QLabel(parent) {}
  void SetContent(const QString& text, const QString& picture, Qt::Alignment align) {
    if (picture != picturePath_) {
      picturePath_ = picture;
      // A picture file or an icon name, as the image lists name their pictures.
      const QIcon icon = NamedIcon(picture);
      picture_ = icon.isNull() ? QPixmap() : icon.pixmap(QSize(16, 16));
    }
    align_ = align;
    SetText(text);
    update();
  }
  void SetText(const QString& text) {
    if (text == this->text()) return;
    setText(text);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QFrame::paintEvent(e);
    QPainter p(this);
    QRect area = contentsRect().adjusted(2, 0, -2, 0);
    if (!picture_.isNull()) {
      const QSize size = picture_.size().scaled(area.size().boundedTo(picture_.size()), Qt::KeepAspectRatio);
      p.drawPixmap(QRect(QPoint(area.left(), area.top() + (area.height() - size.height()) / 2), size), picture_);
      area.setLeft(area.left() + size.width() + 2);
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(area, int(align_ | Qt::AlignVCenter) | Qt::TextSingleLine, text());
  }

 private:
  QString picturePath_;
  QPixmap picture_;
  Qt::Alignment align_ = Qt::AlignLeft;
};

class StatusBarBinding : public ControlBinding, public QObject {
 public:
  StatusBarBinding(FormWindow& w, ui::StatusBar& s) : ControlBinding(w, s) {
    auto* q = new QFrame();
    q->setFocusPolicy(Qt::NoFocus);
    q->setAutoFillBackground(true);
    SetWidget(q);
    clock_ = new QTimer(q);
    clock_->setInterval(1000);
    QObject::connect(clock_, &QTimer::timeout, q, [this] { ApplyClock(); });
    Window().Canvas()->installEventFilter(this);
  }
  bool Keepable() const override { return true; }
  void Park() override { clock_->stop(); }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    Rebuild();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectContent || aspect == ui::kAspectLook) Rebuild();
  }
  // Docked to the bottom of the form, across its width.
  void ApplyGeometry() override {
    QWidget* parent = Widget()->parentWidget();
    if (Model().Container() == Model().ParentForm() && parent) {
      const int h = std::max(1, ToPixels(Model().Height() > 0 ? Model().Height() : 375));
      Widget()->setGeometry(0, parent->height() - h, parent->width(), h);
    } else {
      ControlBinding::ApplyGeometry();
    }
    Rebuild();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && Alive() && Widget() && watched == Widget()->parentWidget()) ApplyGeometry();
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      auto it = std::find(labels_.begin(), labels_.end(), watched);
      if (it != labels_.end() && Alive()) {
        const int index = static_cast<int>(it - labels_.begin());
        if (index < static_cast<int>(panelIndex_.size()) && panelIndex_[index] <= Model().Panels().Count()) {
          ui::StatusPanel& panel = Model().Panels()(panelIndex_[index]);
          if (event->type() == QEvent::MouseButtonDblClick) Model().UserDblClickPanel(panel);
          else Model().UserClickPanel(panel);
        }
        return true;
      }
    }
    return false;
  }

 private:
  void Rebuild() {
    if (!Alive()) return;
    QWidget* q = Widget();
    std::vector<ui::StatusPanel*> shown;
    for (const auto& p : Model().Panels())
      if (p->Visible()) shown.push_back(p.get());
    // Fixed panels keep their width, springs share what is left.
    int fixed = 0, springs = 0;
    std::vector<int> widths;
    for (ui::StatusPanel* p : shown) {
      int w = std::max(ToPixels(p->Width()), ToPixels(p->MinWidth()));
      if (p->AutoSize() == ui::kSbrContents)
        w = std::max(ToPixels(p->MinWidth()), q->fontMetrics().horizontalAdvance(PanelText(*p)) + 12 +
                                                   (p->Picture().empty() ? 0 : q->height()));
      widths.push_back(w);
      if (p->AutoSize() == ui::kSbrSpring) ++springs;
      else fixed += w;
    }
    // Panels wider together than the bar share its width, so that the last ones stay on show.
    const int room = std::max(0, q->width() - 2);
    if (fixed > room && fixed > 0) {
      int scaled = 0;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]->AutoSize() == ui::kSbrSpring) continue;
        widths[i] = std::max(1, widths[i] * room / fixed);
        scaled += widths[i];
      }
      fixed = scaled;
    }
    // The labels are kept and written over: a calculation sets a panel's text for every step, and
    // only a change in the number of panels makes or drops one.
    while (labels_.size() < shown.size()) {
      auto* label = new PanelLabel(q);
      label->installEventFilter(this);
      labels_.push_back(label);
    }
    while (labels_.size() > shown.size()) {
      PanelLabel* extra = labels_.back();
      labels_.pop_back();
      extra->hide();
      extra->deleteLater();  // it may be the panel whose click runs now
    }
    panelIndex_.clear();
    const int spare = std::max(0, room - fixed);
    int x = 1;
    bool clockNeeded = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      ui::StatusPanel* p = shown[i];
      int w = widths[i];
      // A spring takes its share of what is left, also where that is less than its least width.
      if (p->AutoSize() == ui::kSbrSpring) w = spare / std::max(1, springs);
      PanelLabel* label = labels_[i];
      label->setFrameStyle(p->Bevel() == ui::kSbrNoBevel ? QFrame::NoFrame
                           : p->Bevel() == ui::kSbrRaised ? (QFrame::Panel | QFrame::Raised)
                                                          : (QFrame::Panel | QFrame::Sunken));
      label->SetContent(PanelText(*p), ToQString(p->Picture()),
                        p->Alignment() == 1 ? Qt::AlignHCenter : p->Alignment() == 2 ? Qt::AlignRight : Qt::AlignLeft);
      label->setToolTip(ToQString(p->ToolTipText()));
      label->setEnabled(p->Enabled());
      label->setGeometry(x, 1, std::max(1, w - 2), std::max(1, q->height() - 2));
      label->show();
      panelIndex_.push_back(p->Index());
      clockNeeded = clockNeeded || p->Style() == ui::kSbrTime || p->Style() == ui::kSbrDate;
      x += w;
    }
    if (clockNeeded && !clock_->isActive()) clock_->start();
    if (!clockNeeded) clock_->stop();
  }

  QString PanelText(const ui::StatusPanel& p) const {
    if (p.Style() == ui::kSbrTime || p.Style() == ui::kSbrDate) {
      const vb::DateTime now = Window().Host().Now();
      return ToQString(p.Style() == ui::kSbrTime ? vb::TimeText(now) : vb::ShortDateText(now));
    }
    return ToQString(p.Text());
  }

  void ApplyClock() {
    if (!Alive()) return;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
      if (panelIndex_[i] > Model().Panels().Count()) continue;
      const ui::StatusPanel& p = Model().Panels()(panelIndex_[i]);
      if (p.Style() == ui::kSbrTime || p.Style() == ui::kSbrDate) labels_[i]->SetText(PanelText(p));
    }
  }

  ui::StatusBar& Model() const { return static_cast<ui::StatusBar&>(GetControl()); }
  std::vector<PanelLabel*> labels_;
  std::vector<int> panelIndex_;
  QTimer* clock_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeBarBinding(FormWindow& window, ui::Control& control) {
  if (auto* c = dynamic_cast<ui::Toolbar*>(&control)) return std::make_unique<ToolbarBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::CoolBar*>(&control)) return std::make_unique<CoolBarBinding>(window, *c);
  if (auto* c = dynamic_cast<ui::StatusBar*>(&control)) return std::make_unique<StatusBarBinding>(window, *c);
  return nullptr;
}

}  // namespace gui
