// Command buttons, check boxes and option buttons: Qt draws them, the model decides their state.
#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "gui/Bindings.h"
#include "gui/FormWindow.h"
#include "gui/Fonts.h"
#include "gui/Icons.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/OptionButton.h"

namespace gui {

namespace {

class CommandButtonBinding : public ControlBinding {
 public:
  CommandButtonBinding(FormWindow& w, ui::CommandButton& b) : ControlBinding(w, b) {
    auto* push = new QPushButton();
    SetWidget(push);
    QObject::connect(push, &QPushButton::clicked, push, [this] {
      if (Alive()) Model().UserClick();
    });
    ForwardKeys();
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

 private:
  void ApplyText() {
    auto* push = static_cast<QPushButton*>(Widget());
    push->setText(ToQString(Model().Caption()));
    // A picture file or an icon name; a picture button without a caption says what it does in its
    // tool tip, which the fallback tile shows.
    const QString picture = ToQString(Model().Picture());
    QIcon icon = NamedIcon(picture);
    // A button with neither caption nor picture would stand blank: it shows the tile too.
    if (icon.isNull() && Model().Caption().empty() && !Model().ToolTipText().empty())
      icon = PictureIcon(picture.isEmpty() ? ToQString(Model().ToolTipText()) : picture,
                         ToQString(Model().ToolTipText()));
    push->setIcon(icon);
  }
  ui::CommandButton& Model() const { return static_cast<ui::CommandButton&>(GetControl()); }
};

class CheckBoxBinding : public ControlBinding {
 public:
  CheckBoxBinding(FormWindow& w, ui::CheckBox& b) : ControlBinding(w, b), box_(b) {
    auto* check = new QCheckBox();
    check->setTristate(true);
    SetWidget(check);
    QObject::connect(check, &QCheckBox::clicked, check, [this] {
      if (!Alive()) return;
      box_.UserClick();
      if (Alive()) ApplyValue();  // the model may have refused the change
    });
    ForwardKeys();
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyValue();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    ApplyValue();
  }

 private:
  void ApplyValue() {
    auto* check = static_cast<QCheckBox*>(Widget());
    check->setText(ToQString(box_.Caption()));
    const int v = box_.Value();
    check->setCheckState(v == ui::kChecked ? Qt::Checked : v == ui::kGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  }
  ui::CheckBox& box_;
};

// The option buttons of one container are one group: one Tab stop (the chosen one, or the first
// when none is), and the arrows choose the next or the previous one and take the focus there, as
// the desktop's option groups do (Tab went through each button of a group).
std::vector<ui::OptionButton*> GroupOf(const ui::OptionButton& option) {
  std::vector<ui::OptionButton*> group;
  if (ui::Form* form = option.ParentForm())
    for (ui::Control* c : form->Controls())
      if (auto* o = dynamic_cast<ui::OptionButton*>(c); o && o->Container() == option.Container()) group.push_back(o);
  std::stable_sort(group.begin(), group.end(), [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
  return group;
}

class OptionArrows : public QObject {
 public:
  OptionArrows(QWidget* radio, FormWindow& window, const ControlBinding& binding, ui::OptionButton& option)
      : QObject(radio), window_(window), binding_(binding), option_(option) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !binding_.Alive()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 0;
    if (step == 0) return false;
    const std::vector<ui::OptionButton*> group = GroupOf(option_);
    const auto at = std::find(group.begin(), group.end(), &option_);
    if (at == group.end() || group.size() < 2) return true;
    const int n = static_cast<int>(group.size());
    int i = static_cast<int>(at - group.begin());
    for (int tries = 1; tries < n; ++tries) {
      i = (i + step + n) % n;
      ui::OptionButton* next = group[static_cast<std::size_t>(i)];
      QWidget* w = window_.WidgetOf(*next);
      if (!w || !w->isVisible() || !w->isEnabled() || !next->Enabled()) continue;
      w->setFocus(Qt::TabFocusReason);
      next->UserClick();
      break;
    }
    return true;
  }

 private:
  FormWindow& window_;
  const ControlBinding& binding_;
  ui::OptionButton& option_;
};

class OptionButtonBinding : public ControlBinding {
 public:
  OptionButtonBinding(FormWindow& w, ui::OptionButton& b) : ControlBinding(w, b), option_(b) {
    auto* radio = new QRadioButton();
    radio->setAutoExclusive(false);  // the model keeps the group
    SetWidget(radio);
    QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
      if (!Alive()) return;
      option_.UserClick();
      if (Alive()) ApplyValue();
    });
    ForwardKeys();
    // Installed last, so it sees the arrows before the keys go to the model.
    radio->installEventFilter(new OptionArrows(radio, w, *this, b));
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyValue();
  }

 protected:
  void Apply(int aspect) override {
    ControlBinding::Apply(aspect);
    ApplyValue();
  }

 private:
  void ApplyValue() {
    auto* radio = static_cast<QRadioButton*>(Widget());
    radio->setText(ToQString(option_.Caption()));
    radio->setChecked(option_.Value());
    ApplyTabStops();
  }
  // Every button of the group: the chosen one takes Tab, the others only a click or an arrow.
  void ApplyTabStops() {
    const std::vector<ui::OptionButton*> group = GroupOf(option_);
    const auto chosen = std::find_if(group.begin(), group.end(), [](auto* o) { return o->Value(); });
    for (ui::OptionButton* o : group) {
      QWidget* w = Window().WidgetOf(*o);
      if (!w) continue;
      const bool stop = chosen != group.end() ? o == *chosen : o == group.front();
      w->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
  }
  ui::OptionButton& option_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeButtonBinding(FormWindow& window, ui::Control& control) {
  if (auto* b = dynamic_cast<ui::CommandButton*>(&control)) return std::make_unique<CommandButtonBinding>(window, *b);
  if (auto* b = dynamic_cast<ui::CheckBox*>(&control)) return std::make_unique<CheckBoxBinding>(window, *b);
  if (auto* b = dynamic_cast<ui::OptionButton*>(&control)) return std::make_unique<OptionButtonBinding>(window, *b);
  return nullptr;
}

}  // namespace gui
