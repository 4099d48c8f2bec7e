// Text boxes. The model edits the text (typing, Backspace, Delete, the clipboard and undo keys)
// so that KeyPress can cancel a key and Change runs as it should; Qt only moves the caret and
// draws. The locked box of a long report, and a locked box whose lines do not wrap, is a
// TextReader, which lays out only the lines in view and scrolls by whole lines (right where a line
// is one row, or short); every other box of several lines is Qt's editor, which scrolls within a
// wrapped line, so that a work content longer than its box reads to its end. The kind is chosen when the window is built, and a reader that a form unlocks later still
// types, as every box does, through the model.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <optional>
#include <string>

#include "gui/Bindings.h"
#include "gui/Fonts.h"
#include "gui/KeyInput.h"
#include "gui/TextPositions.h"
#include "gui/TextReader.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

namespace gui {

namespace {

// The boxes that hold a report of tens of thousands of lines: the calculation report.
bool HoldsLongReport(const ui::TextBox& box) {
  const ui::Form* form = box.ParentForm();
  return form && form->Name() == "frmcdjsxx" && box.Name() == "Text1";
}

bool IsCaretKey(int key) {
  switch (key) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

class TextBoxBinding : public ControlBinding, public QObject {
 public:
  TextBoxBinding(FormWindow& w, ui::TextBox& t) : ControlBinding(w, t) {
    if (t.MultiLine() && t.Locked() && (HoldsLongReport(t) || (t.ScrollBars() & 1))) {
      auto* reader = new TextReader();
      reader->setContextMenuPolicy(Qt::NoContextMenu);
      SetWidget(reader);
      reader->viewport()->installEventFilter(this);
      QObject::connect(reader, &TextReader::SelectionChanged, reader, [this] { ReportSelection(); });
    } else if (t.MultiLine()) {
      auto* edit = new QPlainTextEdit();
      edit->setTabChangesFocus(true);
      edit->setContextMenuPolicy(Qt::NoContextMenu);
      // The model keeps the undo history; Qt's own would only copy every change.
      edit->setUndoRedoEnabled(false);
      SetWidget(edit);
      // Anything that edits the document behind the model (a drop) makes the next apply set it.
      QObject::connect(edit->document(), &QTextDocument::contentsChanged, edit, [this] {
        if (!applying_) shown_.reset();
      });
      edit->viewport()->installEventFilter(this);
      QObject::connect(edit, &QPlainTextEdit::cursorPositionChanged, edit, [this] { ReportSelection(); });
      QObject::connect(edit, &QPlainTextEdit::selectionChanged, edit, [this] { ReportSelection(); });
    } else {
      auto* edit = new QLineEdit();
      edit->setContextMenuPolicy(Qt::NoContextMenu);
      SetWidget(edit);
      QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [this] { ReportSelection(); });
      QObject::connect(edit, &QLineEdit::selectionChanged, edit, [this] { ReportSelection(); });
    }
    Widget()->setAttribute(Qt::WA_InputMethodEnabled, true);
    Widget()->installEventFilter(this);
  }
  // A box of one line shown by a line editor: it holds nothing the model does not set again.
  bool Keepable() const override { return qobject_cast<QLineEdit*>(Widget()) != nullptr; }
  bool Suits(const ui::Control& next) const override {
    return Keepable() && !static_cast<const ui::TextBox&>(next).MultiLine();
  }
  void ApplyAll() override {
    ControlBinding::ApplyAll();
    ApplyOptions();
    ApplyText();
  }

 protected:
  void Apply(int aspect) override {
    // The box's own caret report comes back as a focus notice: the box that is losing the focus
    // (and drops its selection) must not take it back from the control that gets it.
    if (!(reporting_ && aspect == ui::kAspectFocus)) ControlBinding::Apply(aspect);
    if (aspect == ui::kAspectLook) ApplyOptions();
    if ((aspect == ui::kAspectText || aspect == ui::kAspectFocus) && !reporting_) ApplyText();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!Alive()) return false;
    switch (event->type()) {
      case QEvent::KeyPress: return KeyPressed(*static_cast<QKeyEvent*>(event));
      case QEvent::KeyRelease: return !IsCaretKey(static_cast<QKeyEvent*>(event)->key());
      case QEvent::InputMethod: {
        auto* e = static_cast<QInputMethodEvent*>(event);
        if (!e->commitString().isEmpty()) Model().UserType(ToStd(e->commitString()));
        return true;
      }
      case QEvent::FocusIn:
        if (watched == Widget()) {
          const long start = Model().SelStart(), length = Model().SelLength();
          TakeFocus();
          // A selection that the box's GotFocus made (a search box taking its whole text) must
          // survive the click that brought the focus, which would put the caret where it landed.
          keepFocusSelection_ = Alive() && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
                                Model().SelLength() > 0 &&
                                (Model().SelStart() != start || Model().SelLength() != length);
          // Only the press that brought the focus comes in the same turn of the event loop; a
          // focus by the mouse with no press to follow must not swallow the next real click.
          if (keepFocusSelection_) {
            QPointer<QWidget> widget(Widget());
            QTimer::singleShot(0, widget, [this, widget] {
              if (widget) keepFocusSelection_ = false;
            });
          }
        }
        return false;
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) TakeFocus();
        if (keepFocusSelection_) {
          keepFocusSelection_ = false;
          return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  void TakeFocus() {
    ui::Form* form = Model().ParentForm();
    if (form && form->ActiveControl() != &Model() && Model().Visible() && Model().Enabled()) {
      try {
        Model().SetFocus();
      } catch (...) {
      }
    }
  }

  // Every key is the model's, the clipboard keys included: the box pastes, cuts, copies and
  // undoes there, and a key the box uses itself reaches no menu shortcut of its window.
  bool KeyPressed(const QKeyEvent& e) {
    const int key = e.key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    if (IsCaretKey(key) && !(e.modifiers() & Qt::AltModifier)) {
      // The handlers see the key; the caret moves as Qt moves it.
      const VbKey vb = ToVbKey(e);
      Model().UserKey(vb.code, vb.shift);
      return !Alive();
    }
    DeliverKey(Model(), e);
    return true;
  }

  void ApplyOptions() {
    if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
      line->setReadOnly(Model().Locked());
      line->setEchoMode(Model().PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
      Qt::Alignment a = Qt::AlignVCenter;
      a |= Model().Alignment() == 1 ? Qt::AlignRight : Model().Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
      if (line->alignment() != a) line->setAlignment(a);  // Qt repaints the box on every setting
    } else {
      auto* area = static_cast<QAbstractScrollArea*>(Widget());
      const int bars = Model().ScrollBars();
      area->setHorizontalScrollBarPolicy(bars & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      area->setVerticalScrollBarPolicy(bars & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
      if (auto* reader = qobject_cast<TextReader*>(area)) {
        reader->SetWrapping(!(bars & 1));
        reader->setAttribute(Qt::WA_InputMethodEnabled, !Model().Locked());
      } else {
        auto* edit = static_cast<QPlainTextEdit*>(area);
        edit->setReadOnly(Model().Locked());
        // Locked, its text is still read with the caret keys (Ctrl+End to the end of a long line).
        if (Model().Locked()) edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setLineWrapMode(bars & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
      }
    }
    QPalette p = Widget()->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    Widget()->setPalette(p);
  }

  void ApplyText() {
    applying_ = true;
    const std::string& text = Model().Text();
    if (auto* reader = qobject_cast<TextReader*>(Widget())) {
      if (!shown_ || *shown_ != text) {
        reader->SetLines(TextLines(text));
        shown_ = text;
      }
      const TextLines& lines = reader->Lines();
      const long start = Model().SelStart();
      reader->SetSelection(lines.ToEditor(start), lines.ToEditor(start + Model().SelLength()));
      applying_ = false;
      return;
    }
    const int start = ModelToEditorPos(text, Model().SelStart());
    const int end = ModelToEditorPos(text, Model().SelStart() + Model().SelLength());
    if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
      const QString shown = EditorText(text);
      if (line->text() != shown) line->setText(shown);
      line->setSelection(start, end - start);
      if (end == start) line->setCursorPosition(start);
    } else {
      // A long report is converted and laid out once, not again on every notice of the box.
      auto* edit = static_cast<QPlainTextEdit*>(Widget());
      if (!shown_ || *shown_ != text) {
        const QString shown = EditorText(text);
        // Straight into the document: the editor's own setPlainText would go over every
        // character once more to give it the default format it has already.
        if (edit->toPlainText() != shown) edit->document()->setPlainText(shown);
        shown_ = text;
      }
      QTextCursor cursor = edit->textCursor();
      cursor.setPosition(start);
      cursor.setPosition(end, QTextCursor::KeepAnchor);
      edit->setTextCursor(cursor);
    }
    applying_ = false;
  }

  // A caret moved by the mouse or the caret keys becomes the model's selection.
  void ReportSelection() {
    if (applying_ || !Alive()) return;
    const std::string& text = Model().Text();
    long s = 0, e = 0;
    if (auto* reader = qobject_cast<TextReader*>(Widget())) {
      s = reader->Lines().ToModel(reader->SelectionStart());
      e = reader->Lines().ToModel(reader->SelectionEnd());
    } else {
      int start = 0, end = 0;
      if (auto* line = qobject_cast<QLineEdit*>(Widget())) {
        if (line->hasSelectedText()) {
          start = line->selectionStart();
          end = line->selectionEnd();
        } else {
          start = end = line->cursorPosition();
        }
      } else {
        const QTextCursor c = static_cast<QPlainTextEdit*>(Widget())->textCursor();
        start = c.selectionStart();
        end = c.selectionEnd();
      }
      s = EditorToModelPos(text, start);
      e = EditorToModelPos(text, end);
    }
    reporting_ = true;
    Model().SetSelStart(s);
    Model().SetSelLength(e - s);
    reporting_ = false;
  }

  ui::TextBox& Model() const { return static_cast<ui::TextBox&>(GetControl()); }
  // A kept window must not hold what was typed in it (a password box among them) while hidden.
  void Park() override {
    applying_ = true;
    if (auto* line = qobject_cast<QLineEdit*>(Widget())) line->clear();
    applying_ = false;
  }
  void Retargeted() override {
    keepFocusSelection_ = false;
    shown_.reset();
  }
  bool applying_ = false;
  bool reporting_ = false;
  bool keepFocusSelection_ = false;
  // The model text a box of several lines shows (the editor's document, while nothing else has
  // changed it, or the reader's lines).
  std::optional<std::string> shown_;
};

}  // namespace

std::unique_ptr<ControlBinding> MakeTextBinding(FormWindow& window, ui::Control& control) {
  if (auto* t = dynamic_cast<ui::TextBox*>(&control)) return std::make_unique<TextBoxBinding>(window, *t);
  return nullptr;
}

}  // namespace gui
