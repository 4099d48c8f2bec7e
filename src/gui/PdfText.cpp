#include "gui/PdfText.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace gui {
namespace {

// Radicals and compatibility ideographs: forms that share a glyph with an ideograph and stand
// for it only in look.
bool IsLookAlike(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2F800 && c <= 0x2FA1F);
}

QString Utf16Of(char32_t c) {
  const char32_t one[] = {c};
  return QString::fromUcs4(one, 1);
}

quint32 GlyphOf(const QRawFont& font, char32_t c) {
  const QString s = Utf16Of(c);
  quint32 glyphs[2] = {0, 0};
  int count = 2;
  if (!font.glyphIndexesForChars(s.constData(), static_cast<int>(s.size()), glyphs, &count) || count < 1) return 0;
  return glyphs[0];
}

}  // namespace

int DrawnGlyphs::NextId() {
  static int next = 0;
  return ++next;
}

void DrawnGlyphs::Note(const QRawFont& font, const QByteArray& postscriptName, quint32 glyph, char32_t ch) {
  Font& f = fonts_[postscriptName];
  if (!f.raw.isValid()) f.raw = font;
  auto [it, added] = f.drawn.emplace(glyph, ch);
  // Two characters on one glyph: the ideograph rather than its radical.
  if (!added && IsLookAlike(it->second) && !IsLookAlike(ch)) it->second = ch;
}

char32_t DrawnGlyphs::DrawnFor(const QByteArray& postscriptName, char32_t ch) const {
  auto f = fonts_.find(postscriptName);
  if (f == fonts_.end()) return 0;
  const quint32 glyph = GlyphOf(f->second.raw, ch);
  if (glyph == 0) return 0;
  auto d = f->second.drawn.find(glyph);
  return d == f->second.drawn.end() ? 0 : d->second;
}

char32_t DrawnGlyphs::DrawnForAny(char32_t ch) const {
  char32_t found = 0;
  for (const auto& [name, font] : fonts_) {
    const char32_t c = DrawnFor(name, ch);
    if (c == 0) continue;
    if (found != 0 && c != found) return 0;
    found = c;
  }
  return found;
}

QByteArray PostscriptNameOf(const QRawFont& font) {
  const QByteArray name = font.fontTable("name");
  // No tables: an engine of no face (Windows' stand-in box engine has no family either, and
  // familyName() would read past its empty list).
  if (name.isEmpty()) return {};
  auto u16 = [&](qsizetype at) -> int {
    if (at < 0 || at + 2 > name.size()) return -1;
    return (static_cast<uchar>(name[at]) << 8) | static_cast<uchar>(name[at + 1]);
  };
  const int count = u16(2), strings = u16(4);
  for (int i = 0; count > 0 && strings >= 0 && i < count; ++i) {
    const qsizetype record = 6 + 12 * i;
    const int platform = u16(record), id = u16(record + 6), length = u16(record + 8), offset = u16(record + 10);
    if (id != 6 || length <= 0 || offset < 0 || strings + offset + length > name.size()) continue;
    const QByteArray raw = name.mid(strings + offset, length);
    if (platform == 1) return raw;
    if (platform == 3 || platform == 0) {
      QString s;
      for (qsizetype j = 0; j + 1 < raw.size(); j += 2)
        s += QChar((static_cast<uchar>(raw[j]) << 8) | static_cast<uchar>(raw[j + 1]));
      return s.toLatin1();
    }
  }
  return font.familyName().remove(QLatin1Char(' ')).toLatin1();
}

namespace {

// One object of the file: where it starts and ends.
struct Span {
  int number;
  qsizetype start, end;
};

std::optional<qsizetype> NumberAfter(const QByteArray& pdf, qsizetype at) {
  while (at < pdf.size() && (pdf[at] == ' ' || pdf[at] == '\r' || pdf[at] == '\n')) ++at;
  qsizetype end = at;
  while (end < pdf.size() && pdf[end] >= '0' && pdf[end] <= '9') ++end;
  if (end == at) return std::nullopt;
  bool ok = false;
  const qsizetype n = pdf.mid(at, end - at).toLongLong(&ok);
  return ok ? std::optional<qsizetype>(n) : std::nullopt;
}

// The objects of the file in file order, from its cross-reference table; empty when it is not
// one plain table of byte offsets.
std::vector<Span> ObjectsOf(const QByteArray& pdf, qsizetype* xrefAt, qsizetype* entries) {
  const qsizetype mark = pdf.lastIndexOf("startxref");
  if (mark < 0) return {};
  const std::optional<qsizetype> xref = NumberAfter(pdf, mark + 9);
  if (!xref || *xref <= 0 || *xref >= mark || !pdf.mid(*xref, 4).startsWith("xref")) return {};
  qsizetype at = *xref + 4;
  const std::optional<qsizetype> first = NumberAfter(pdf, at);
  if (!first || *first != 0) return {};
  at = pdf.indexOf(' ', at + 1);
  const std::optional<qsizetype> count = NumberAfter(pdf, at);
  if (at < 0 || !count || *count < 1) return {};
  at = pdf.indexOf('\n', at + 1) + 1;
  if (at <= 0 || at + *count * 20 > pdf.size()) return {};
  std::vector<Span> objects;
  for (qsizetype i = 1; i < *count; ++i) {
    const QByteArray entry = pdf.mid(at + i * 20, 20);
    if (entry.size() < 18 || entry[17] != 'n') continue;
    bool ok = false;
    const qsizetype offset = entry.left(10).toLongLong(&ok);
    if (!ok || offset <= 0 || offset >= *xref) return {};
    objects.push_back({static_cast<int>(i), offset, 0});
  }
  std::sort(objects.begin(), objects.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
  for (std::size_t i = 0; i < objects.size(); ++i) {
    objects[i].end = i + 1 < objects.size() ? objects[i + 1].start : *xref;
    const QByteArray head = QByteArray::number(objects[i].number) + " 0 obj";
    if (pdf.mid(objects[i].start, head.size()) != head) return {};
  }
  *xrefAt = *xref;
  *entries = *count;
  return objects;
}

std::vector<char32_t> Decode(const QByteArray& hex) {
  const QByteArray bytes = QByteArray::fromHex(hex);
  std::vector<char32_t> out;
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t u = (static_cast<uchar>(bytes[i]) << 8) | static_cast<uchar>(bytes[i + 1]);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = (static_cast<uchar>(bytes[i + 2]) << 8) | static_cast<uchar>(bytes[i + 3]);
      u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    out.push_back(u);
  }
  return out;
}

QByteArray Encode(const std::vector<char32_t>& text) {
  QByteArray out;
  for (char32_t c : text) {
    const QString s = Utf16Of(c);
    for (QChar u : s) out += QByteArray::number(u.unicode(), 16).rightJustified(4, '0').toUpper();
  }
  return out;
}

// The code → text entries of a ToUnicode map (bfchar and bfrange); nullopt when it holds anything
// else that maps codes.
std::optional<std::map<uint, std::vector<char32_t>>> ParseCMap(const QByteArray& cmap) {
  if (cmap.contains("begincidrange") || cmap.contains("beginnotdefrange")) return std::nullopt;
  std::map<uint, std::vector<char32_t>> map;
  static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]|beginbfchar|endbfchar|beginbfrange|endbfrange"));
  enum { kNone, kChar, kRange } section = kNone;
  std::vector<QByteArray> pending;  // hex values of the entry being read
  bool inArray = false;
  std::vector<QByteArray> array;
  for (auto m = token.globalMatch(QString::fromLatin1(cmap)); m.hasNext();) {
    const QRegularExpressionMatch t = m.next();
    const QString word = t.captured(0);
    if (word == QLatin1String("beginbfchar")) section = kChar;
    else if (word == QLatin1String("beginbfrange")) section = kRange;
    else if (word.startsWith(QLatin1String("end"))) section = kNone, pending.clear();
    else if (section == kNone) continue;
    else if (word == QLatin1String("[")) inArray = true, array.clear();
    else if (word == QLatin1String("]")) {
      inArray = false;
      if (section != kRange || pending.size() != 2) return std::nullopt;
      const uint lo = pending[0].toUInt(nullptr, 16), hi = pending[1].toUInt(nullptr, 16);
      if (hi < lo || hi - lo + 1 != array.size()) return std::nullopt;
      for (uint c = lo; c <= hi; ++c) map[c] = Decode(array[c - lo]);
      pending.clear();
    } else if (inArray) {
      array.push_back(t.captured(1).toLatin1());
    } else {
      pending.push_back(t.captured(1).toLatin1());
      if (section == kChar && pending.size() == 2) {
        map[pending[0].toUInt(nullptr, 16)] = Decode(pending[1]);
        pending.clear();
      } else if (section == kRange && pending.size() == 3) {
        const uint lo = pending[0].toUInt(nullptr, 16), hi = pending[1].toUInt(nullptr, 16);
        std::vector<char32_t> text = Decode(pending[2]);
        if (hi < lo || text.empty() || hi - lo > 0xFFFF) return std::nullopt;
        for (uint c = lo; c <= hi; ++c, ++text.back()) map[c] = text;
        pending.clear();
      }
    }
  }
  return map;
}

QByteArray CMapOf(const std::map<uint, std::vector<char32_t>>& map) {
  QByteArray out =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  // At most 100 entries a block.
  auto it = map.begin();
  while (it != map.end()) {
    QByteArray block;
    int n = 0;
    for (; it != map.end() && n < 100; ++it, ++n)
      block += '<' + QByteArray::number(it->first, 16).rightJustified(4, '0').toUpper() + "> <" + Encode(it->second) + ">\n";
    out += QByteArray::number(n) + " beginbfchar\n" + block + "endbfchar\n";
  }
  out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return out;
}

QByteArray NameAfter(const QByteArray& object, const char* key) {
  const qsizetype at = object.indexOf(key);
  if (at < 0) return {};
  qsizetype from = object.indexOf('/', at + static_cast<qsizetype>(std::strlen(key)));
  if (from < 0) return {};
  qsizetype end = ++from;
  while (end < object.size() && !QByteArray(" \r\n\t/<>[]()").contains(object[end])) ++end;
  return object.mid(from, end - from);
}

}  // namespace

QByteArray MendTextLayer(const QByteArray& pdf, const DrawnGlyphs& drawn) {
  if (drawn.Empty()) return pdf;
  qsizetype xref = 0, size = 0;
  const std::vector<Span> objects = ObjectsOf(pdf, &xref, &size);
  if (objects.empty()) return pdf;

  // Which font each character map belongs to.
  std::map<int, QByteArray> fontOfMap;
  for (const Span& o : objects) {
    const QByteArray object = pdf.mid(o.start, o.end - o.start);
    if (!object.contains("/Type0") || !object.contains("/ToUnicode")) continue;
    const qsizetype at = object.indexOf("/ToUnicode");
    const std::optional<qsizetype> map = NumberAfter(object, at + 10);
    const QByteArray font = NameAfter(object, "/BaseFont");
    if (map && !font.isEmpty()) fontOfMap[static_cast<int>(*map)] = font;
  }

  std::map<int, QByteArray> replaced;  // object number → its new text
  for (const Span& o : objects) {
    auto font = fontOfMap.find(o.number);
    if (font == fontOfMap.end()) continue;
    const QByteArray object = pdf.mid(o.start, o.end - o.start);
    if (object.contains("/Filter")) continue;
    const qsizetype begin = object.indexOf("stream"), end = object.lastIndexOf("endstream");
    if (begin < 0 || end < begin) continue;
    std::optional<std::map<uint, std::vector<char32_t>>> map = ParseCMap(object.mid(begin + 6, end - begin - 6));
    if (!map) continue;
    // Windows' font engines name a font in the file after its family and style (in the system's
    // language), not by the name in its name table: such a font is known by what was drawn.
    const bool named = drawn.Holds(font->second);
    bool changed = false;
    for (auto& [code, text] : *map) {
      if (text.size() != 1) continue;
      const char32_t ch = named ? drawn.DrawnFor(font->second, text[0]) : drawn.DrawnForAny(text[0]);
      if (ch != 0 && ch != text[0]) text = {ch}, changed = true;
    }
    if (!changed) continue;
    const QByteArray cmap = CMapOf(*map);
    replaced[o.number] = QByteArray::number(o.number) + " 0 obj\n<< /Length " + QByteArray::number(cmap.size()) +
                         " >>\nstream\n" + cmap + "endstream\nendobj\n";
  }
  if (replaced.empty()) return pdf;

  QByteArray out = pdf.left(objects.front().start);
  std::map<int, qsizetype> offsets;
  for (const Span& o : objects) {
    offsets[o.number] = out.size();
    auto r = replaced.find(o.number);
    out += r != replaced.end() ? r->second : pdf.mid(o.start, o.end - o.start);
  }
  const qsizetype trailer = pdf.indexOf("trailer", xref);
  const qsizetype mark = pdf.lastIndexOf("startxref");
  if (trailer < 0 || trailer > mark) return pdf;
  const qsizetype newXref = out.size();
  out += "xref\n0 " + QByteArray::number(size) + "\n0000000000 65535 f \n";
  for (qsizetype i = 1; i < size; ++i) {
    auto at = offsets.find(static_cast<int>(i));
    if (at == offsets.end()) out += "0000000000 65535 f \n";
    else out += QByteArray::number(at->second).rightJustified(10, '0') + " 00000 n \n";
  }
  out += pdf.mid(trailer, mark - trailer);
  out += "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
  return out;
}

}  // namespace gui
