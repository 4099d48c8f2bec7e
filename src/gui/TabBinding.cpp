// The tabbed dialog control: a tab strip over a panel; the controls placed on its pages are child
// widgets of the panel, and only the current page's are on show.
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "gui/Bindings.h"
#include "gui/Fonts.h"
#include "gui/FormWindow.h"
#include "platform/ui/EventScope.h"
#include "platform/ui/TabControl.h"

namespace gui {

namespace {

class TabPanel : public QWidget {
 public:
  TabPanel() {
    bar = new QTabBar(this);
    bar->setExpanding(true);
    // All tabs in one row, as narrow as the pane asks.
    bar->setUsesScrollButtons(false);
    bar->setElideMode(Qt::ElideNone);
    bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 2px; min-width: 0px; }"));
    bar->setDrawBase(false);
    bar->setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
  }
  QTabBar* bar;

 protected:
  void resizeEvent(QResizeEvent*) override { bar->setGeometry(0, 0, width(), bar->sizeHint().height()); }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = rect().adjusted(0, bar->sizeHint().height() - 1, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &p, this);
  }
};

class TabControlBinding : public ControlBinding {
 public:
  TabControlBinding(FormWindow& w, ui::TabControl& t) : ControlBinding(w, t), tabs_(t) {
    panel_ = new TabPanel();
    SetWidget(panel_);
    QObject::connect(panel_->bar, &QTabBar::tabBarClicked, panel_, [this](int index) {
      if (!Alive() || index < 0) return;
      tabs_.UserSelectTab(index);
      if (Alive()) ApplyContent();
    });
    QObject::connect(panel_->bar, &QTabBar::currentChanged, panel_, [this](int) {
      if (Alive() && !applying_) ApplyContent();  // the model's tab stands
    });
    QObject::connect(panel_->bar, &QTabBar::tabBarDoubleClicked, panel_, [this](int) {
      if (!Alive()) return;
      ui::EventScope scope(tabs_);
      tabs_.DblClick();
    });
    ForwardKeys(panel_->bar);
  }
  bool ShowsChild(const ui::Control& child) const override {
    const int page = tabs_.PageOf(child);
    return page < 0 || page == tabs_.Tab();
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyContent();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectContent || aspect == ui::kAspectText || aspect == ui::kAspectLook) ApplyContent();
  }

 private:
  void ApplyContent() {
    applying_ = true;
    QTabBar* bar = panel_->bar;
    while (bar->count() > tabs_.Tabs()) bar->removeTab(bar->count() - 1);
    while (bar->count() < tabs_.Tabs()) bar->addTab(QString());
    for (int i = 0; i < tabs_.Tabs(); ++i) {
      // Setting a caption lays the strip out again, even the same caption.
      const QString caption = ToQString(tabs_.TabCaption(i));
      if (bar->tabText(i) != caption) bar->setTabText(i, caption);
      bar->setTabVisible(i, tabs_.TabVisible(i));
      // Qt repaints and lays out the strip on every enabling, even of an enabled tab.
      if (bar->isTabEnabled(i) != tabs_.TabEnabled(i)) bar->setTabEnabled(i, tabs_.TabEnabled(i));
    }
    if (bar->currentIndex() != tabs_.Tab()) bar->setCurrentIndex(tabs_.Tab());
    bar->setGeometry(0, 0, panel_->width(), bar->sizeHint().height());
    applying_ = false;
    Window().RefreshChildrenOf(tabs_);  // the page, or what stands on it, changed
    panel_->update();
  }

  ui::TabControl& tabs_;
  TabPanel* panel_;
  bool applying_ = false;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeTabBinding(FormWindow& window, ui::Control& control) {
  if (auto* t = dynamic_cast<ui::TabControl*>(&control)) return std::make_unique<TabControlBinding>(window, *t);
  return nullptr;
}

}  // namespace gui
