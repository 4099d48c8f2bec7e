// Command buttons, check boxes and option buttons: Qt draws them, the model decides their state.
#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

#include "gui/Bindings.h"
#include "gui/Fonts.h"
#include "gui/Icons.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/OptionButton.h"

namespace gui {

namespace {

class CommandButtonBinding : public ControlBinding {
 public:
  CommandButtonBinding(FormWindow& w, ui::CommandButton& b) : ControlBinding(w, b), button_(b) {
    auto* push = new QPushButton();
    SetWidget(push);
    QObject::connect(push, &QPushButton::clicked, push, [this] {
      if (Alive()) button_.UserClick();
    });
    ForwardKeys();
  }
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
    push->setText(ToQString(button_.Caption()));
    // A picture file or an icon name; a picture button without a caption says what it does in its
    // tool tip, which the fallback tile shows.
    const QString picture = ToQString(button_.Picture());
    QIcon icon = NamedIcon(picture);
    // A button with neither caption nor picture would stand blank: it shows the tile too.
    if (icon.isNull() && button_.Caption().empty() && !button_.ToolTipText().empty())
      icon = PictureIcon(picture.isEmpty() ? ToQString(button_.ToolTipText()) : picture,
                         ToQString(button_.ToolTipText()));
    push->setIcon(icon);
  }
  ui::CommandButton& button_;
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
