#include "gui/TextPositions.h"

#include <algorithm>
#include <cstring>

#include "gui/Fonts.h"
#include "platform/text/Utf8.h"

namespace gui {

QString EditorText(const std::string& modelText) {
  QString s = ToQString(modelText);
  // One pass in place: CR LF becomes LF, and so does a lone CR.
  QChar* const begin = s.data();
  QChar* const end = begin + s.size();
  QChar* out = begin;
  for (const QChar* in = begin; in != end; ++in) {
    if (*in != u'\r') {
      *out++ = *in;
    } else if (in + 1 == end || in[1] != u'\n') {
      *out++ = u'\n';
    }
  }
  s.truncate(out - begin);
  return s;
}

namespace {

// Walks the model text character by character, with the editor position alongside, decoding
// the UTF-8 only as far as the walk goes: a caret near the start of a long report costs nothing.
// Bytes that are not plain UTF-8 (or a leading byte-order mark) are left to Qt's own decoding of
// the whole text, which decides how many characters they make.
template <typename Stop>
void WalkDecoded(const std::string& text, Stop&& stop) {
  const std::u32string u = ToQString(text).toStdU32String();
  long model = 0;
  int editor = 0;
  for (std::size_t i = 0; i <= u.size(); ++i) {
    if (stop(model, editor)) return;
    if (i == u.size()) return;
    const char32_t c = u[i];
    if (c == U'\r' && i + 1 < u.size() && u[i + 1] == U'\n') {
      ++i;
      model += 2;
      editor += 1;
      continue;
    }
    model += 1;
    editor += c > 0xFFFF ? 2 : 1;
  }
}

// The length of the well-formed UTF-8 sequence at text[i] and its code point; 0 when it is not
// one. U+FFFD, which malformed bytes decode to too, and the noncharacters U+FFFE and U+FFFF are
// left to Qt's decoding as well.
std::size_t SequenceAt(const std::string& text, std::size_t i, char32_t& cp) {
  const std::size_t length = text::utf8::CharBytes(text, i);
  cp = text::utf8::Decode(text, i, length);
  return cp == 0xFFFD || cp == 0xFFFE || cp == 0xFFFF ? 0 : length;
}

template <typename Stop>
void Walk(const std::string& text, Stop&& stop) {
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) return WalkDecoded(text, stop);
  long model = 0;
  int editor = 0;
  std::size_t i = 0;
  for (;;) {
    if (stop(model, editor)) return;
    if (i == text.size()) return;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        i += 2;
        model += 2;
        editor += 1;
        continue;
      }
      ++i;
      model += 1;
      editor += 1;
      continue;
    }
    char32_t cp = 0;
    const std::size_t length = SequenceAt(text, i, cp);
    if (length == 0) return WalkDecoded(text, stop);
    i += length;
    model += 1;
    editor += cp > 0xFFFF ? 2 : 1;
  }
}

}  // namespace

int ModelToEditorPos(const std::string& modelText, long modelPos) {
  int result = 0;
  Walk(modelText, [&](long m, int e) {
    result = e;
    return m >= modelPos;
  });
  return result;
}

long EditorToModelPos(const std::string& modelText, int editorPos) {
  long result = 0;
  Walk(modelText, [&](long m, int e) {
    result = m;
    return e >= editorPos;
  });
  return result;
}

TextLines::TextLines() : starts_{0}, modelStarts_{0} {}

TextLines::TextLines(const std::string& modelText) : text_(ToQString(modelText)), starts_{0}, modelStarts_{0} {
  // As EditorText, in place, a line at a time (Qt's own search finds the breaks), with each
  // line's start noted in both counts: CR LF is two of the model's. A character beyond the 16-bit
  // range is one of the model's and two of Qt's; only a four-byte UTF-8 sequence makes one, so
  // without a lead byte of those a line's length is its count in both.
  bool pairs = false;
  for (int lead = 0xF0; lead <= 0xF4 && !pairs; ++lead)
    pairs = std::memchr(modelText.data(), lead, modelText.size()) != nullptr;
  QChar* const chars = text_.data();
  const QStringView all(text_);
  const qsizetype size = all.size();
  qsizetype in = 0, out = 0;
  qsizetype nextCr = all.indexOf(u'\r'), nextLf = all.indexOf(u'\n');
  long model = 0;
  for (;;) {
    qsizetype brk = size;
    if (nextCr >= 0) brk = nextCr;
    if (nextLf >= 0 && nextLf < brk) brk = nextLf;
    const qsizetype length = brk - in;
    // What is written never passes what is still to be read.
    if (out != in) std::memmove(chars + out, chars + in, static_cast<std::size_t>(length) * sizeof(QChar));
    if (pairs) {
      for (qsizetype k = out; k < out + length; ++k) model += !QChar::isLowSurrogate(chars[k].unicode());
    } else {
      model += static_cast<long>(length);
    }
    out += length;
    if (brk == size) break;
    const bool crLf = chars[brk] == u'\r' && brk + 1 < size && all[brk + 1] == u'\n';
    in = brk + (crLf ? 2 : 1);
    model += crLf ? 2 : 1;
    chars[out++] = u'\n';
    starts_.push_back(static_cast<int>(out));
    modelStarts_.push_back(model);
    if (nextCr >= 0 && nextCr < in) nextCr = all.indexOf(u'\r', in);
    if (nextLf >= 0 && nextLf < in) nextLf = all.indexOf(u'\n', in);
  }
  text_.truncate(out);
}

int TextLines::Widest() const {
  if (widest_ >= 0) return widest_;
  // Counted only for a box that does not wrap, the first time its bar's range is needed.
  int widestColumns = -1;
  for (int line = 0; line < Count(); ++line) {
    int columns = 0;
    for (const QChar c : Line(line)) columns += c.unicode() < 0x80 ? 1 : QChar::isLowSurrogate(c.unicode()) ? 0 : 2;
    if (columns > widestColumns) {
      widestColumns = columns;
      widest_ = line;
    }
  }
  return widest_;
}

int TextLines::LineAt(int editorPos) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), editorPos);
  return after == starts_.begin() ? 0 : static_cast<int>(after - starts_.begin()) - 1;
}

template <typename More>
void TextLines::WalkLine(int line, int& editor, long& model, More&& more) const {
  const QChar* const chars = text_.constData();
  editor = Start(line);
  model = modelStarts_[static_cast<std::size_t>(line)];
  const int end = End(line);
  while (editor < end && more(editor, model)) {
    editor += QChar::isHighSurrogate(chars[editor].unicode()) && editor + 1 < end ? 2 : 1;
    ++model;
  }
}

int TextLines::ToEditor(long modelPos) const {
  if (modelPos <= 0) return 0;
  const auto after = std::upper_bound(modelStarts_.begin(), modelStarts_.end(), modelPos);
  const int line = static_cast<int>(after - modelStarts_.begin()) - 1;
  int editor = 0;
  long model = 0;
  WalkLine(line, editor, model, [&](int, long m) { return m < modelPos; });
  // Inside the line break (between CR and LF): after it, as the model's text walk stops there.
  if (model < modelPos && line + 1 < Count()) return Start(line + 1);
  return editor;
}

long TextLines::ToModel(int editorPos) const {
  if (editorPos <= 0) return 0;
  int editor = 0;
  long model = 0;
  WalkLine(LineAt(editorPos), editor, model, [&](int e, long) { return e < editorPos; });
  return model;
}

}  // namespace gui
