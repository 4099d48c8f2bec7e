// A modal window closed is kept hidden for its form's next instance (the print preview, opened for
// every report looked at): the next instance shows in the same window, which shows that instance
// and hands a person's actions to it alone, as a window just made would; a form whose controls
// differ gets a window of its own, and a window shown without a modal loop is not kept.
#include <memory>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TextBox.h"

namespace {

// A small dialog of the kinds a kept window can take; `extra` adds a check box, which it cannot.
class NoteForm : public ui::Form {
 public:
  NoteForm(ui::Application& app, std::string note, bool extra = false) : Form(app, "frmNote") {
    SetCaption("说明 " + note);
    SetBorderStyle(ui::kBorderSizable);
    Move(0, 0, 6000, 3000);
    Add(Label1);
    Label1.SetCaption(note);
    Label1.Move(120, 120, 3000, 300);
    Add(Text1);
    Text1.SetText(note + "的文字");
    Text1.Move(120, 500, 3000, 300);
    Add(Command1);
    Command1.SetCaption("关闭" + note);
    Command1.Move(120, 900, 1500, 400);
    Add(StatusBar1);
    StatusBar1.Add(-1, "", note);
    if (extra) {
      Add(Check1);
      Check1.Move(120, 1400, 1500, 300);
    }
    Command1.Click.Connect([this] {
      ++clicks;
      Unload();
    });
  }
  ui::Label Label1{"Label1"};
  ui::TextBox Text1{"Text1"};
  ui::CommandButton Command1{"Command1"};
  ui::StatusBar StatusBar1{"StatusBar1"};
  ui::CheckBox Check1{"Check1"};
  int clicks = 0;
};

class KeptWindowTest : public ::testing::Test {
 protected:
  KeptWindowTest() { test::GuiApp(); host.SetQuitWhenLastWindowGoes(false); }

  struct Seen {
    gui::FormWindow* window = nullptr;
    std::string title, label, text, button;
    bool onShow = false;
  };
  // Shows `form` modally; from the loop, notes what its window shows and presses its button as a
  // person does (its Click unloads the form).
  Seen ShownModallyAndClosed(NoteForm& form) {
    Seen seen;
    QTimer::singleShot(0, [&] {
      gui::FormWindow* w = host.WindowOf(form);
      if (!w) return;
      seen.window = w;
      seen.title = w->windowTitle().toStdString();
      seen.label = qobject_cast<QLabel*>(w->WidgetOf(form.Label1))->text().toStdString();
      seen.text = qobject_cast<QLineEdit*>(w->WidgetOf(form.Text1))->text().toStdString();
      auto* button = qobject_cast<QPushButton*>(w->WidgetOf(form.Command1));
      seen.button = button->text().toStdString();
      seen.onShow = w->isVisible();
      button->click();
    });
    form.Show(true);
    return seen;
  }

  gui::QtHost host;
  ui::Application app{host, "/tmp"};
};

TEST_F(KeptWindowTest, TheNextInstanceShowsInTheKeptWindowAndAloneGetsItsClicks) {
  auto first = std::make_unique<NoteForm>(app, "甲");
  const Seen a = ShownModallyAndClosed(*first);
  ASSERT_NE(a.window, nullptr);
  EXPECT_EQ(first->clicks, 1);
  EXPECT_FALSE(first->IsLoaded());
  EXPECT_EQ(host.WindowOf(*first), nullptr);
  EXPECT_FALSE(a.window->isVisible());
  first.reset();  // the old instance is gone before the next one shows
  test::Pump(10);

  NoteForm second(app, "乙");
  const Seen b = ShownModallyAndClosed(second);
  EXPECT_EQ(b.window, a.window);
  EXPECT_TRUE(b.onShow);
  EXPECT_EQ(b.title, "说明 乙");
  EXPECT_EQ(b.label, "乙");
  EXPECT_EQ(b.text, "乙的文字");
  EXPECT_EQ(b.button, "关闭乙");
  EXPECT_EQ(second.clicks, 1);
  EXPECT_FALSE(second.IsLoaded());
}

TEST_F(KeptWindowTest, OtherControlsGetAWindowOfTheirOwnAndAModelessOneGoes) {
  NoteForm first(app, "甲");
  const Seen a = ShownModallyAndClosed(first);
  ASSERT_NE(a.window, nullptr);
  // Another control: the kept window does not suit it; the form still shows and closes.
  NoteForm other(app, "丙", true);
  const Seen c = ShownModallyAndClosed(other);
  ASSERT_NE(c.window, nullptr);
  EXPECT_NE(c.window, a.window);
  EXPECT_EQ(c.label, "丙");
  EXPECT_EQ(other.clicks, 1);
  // A modeless show takes the window kept; unloaded, its window is not kept again.
  NoteForm modeless(app, "丁");
  modeless.Show();
  QPointer<gui::FormWindow> shown(host.WindowOf(modeless));
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.data(), a.window);
  EXPECT_EQ(qobject_cast<QLabel*>(shown->WidgetOf(modeless.Label1))->text().toStdString(), "丁");
  modeless.Unload();
  EXPECT_TRUE(shown.isNull() || shown->Detached());
  NoteForm next(app, "戊");
  const Seen n = ShownModallyAndClosed(next);
  ASSERT_NE(n.window, nullptr);
  EXPECT_TRUE(shown.isNull() || n.window != shown.data());
  EXPECT_EQ(n.label, "戊");
}

}  // namespace
