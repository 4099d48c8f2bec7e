#pragma once
// Caret positions: the models count characters (code points, a CR LF pair as two), Qt's editors
// count UTF-16 units with one "\n" per line break.
#include <string>
#include <vector>

#include <QString>
#include <QStringView>

namespace gui {

// The model's text as an editor shows it (CR LF and lone CR as "\n").
QString EditorText(const std::string& modelText);
int ModelToEditorPos(const std::string& modelText, long modelPos);
long EditorToModelPos(const std::string& modelText, int editorPos);

// The model's text as the lines a box that only shows it draws: converted and split in one pass,
// each line's start kept in both counts, so that a position maps within its own line however long
// the text is. The positions are those of ModelToEditorPos and EditorToModelPos.
class TextLines {
 public:
  TextLines();
  explicit TextLines(const std::string& modelText);

  // The whole text as EditorText gives it.
  const QString& Text() const { return text_; }
  int Count() const { return static_cast<int>(starts_.size()); }
  int Start(int line) const { return starts_[static_cast<std::size_t>(line)]; }
  // Where the line's characters end (its line break, or the end of the text).
  int End(int line) const { return line + 1 < Count() ? Start(line + 1) - 1 : static_cast<int>(text_.size()); }
  QStringView Line(int line) const { return QStringView(text_).mid(Start(line), End(line) - Start(line)); }
  // The line that holds an editor position (a position on a line break is its line's end).
  int LineAt(int editorPos) const;
  // The line of the most columns, a character beyond ASCII counting two: the widest drawn, as
  // far as a guess without measuring goes.
  int Widest() const;

  int ToEditor(long modelPos) const;
  long ToModel(int editorPos) const;

 private:
  // Goes over a line's characters from its start while more(editor, model) holds; where it
  // stopped, in both counts.
  template <typename More>
  void WalkLine(int line, int& editor, long& model, More&& more) const;

  QString text_;
  std::vector<int> starts_;
  std::vector<long> modelStarts_;
  mutable int widest_ = -1;
};

}  // namespace gui
