#pragma once
// The text layer of the PDF files the program writes. Qt's PDF writer names the characters of
// each embedded font from the font's own character map, taking the lowest code point that maps
// to a glyph: where a CJK font gives one glyph to an ideograph and to its look-alike radical
// (工 U+5DE5 and ⼯ U+2F2F), search and copy find the radical, and a space comes out as a tab.
// The painter notes which character it drew with each glyph; the finished file's maps are then
// mended to name those characters.
#include <QByteArray>
#include <QRawFont>
#include <QString>

#include <map>
#include <unordered_map>

namespace gui {

class DrawnGlyphs {
 public:
  // The glyph `glyph` of `font` was drawn for the character `ch`.
  void Note(const QRawFont& font, const QByteArray& postscriptName, quint32 glyph, char32_t ch);
  // The character drawn with the glyph that `ch` maps to in the font of that name; 0 when none
  // was drawn (or no font of that name).
  char32_t DrawnFor(const QByteArray& postscriptName, char32_t ch) const;
  bool Holds(const QByteArray& postscriptName) const { return fonts_.count(postscriptName) != 0; }
  // The character drawn with the glyph `ch` maps to, asked of every font: 0 when no font drew
  // that glyph or two fonts drew different characters with it.
  char32_t DrawnForAny(char32_t ch) const;
  bool Empty() const { return fonts_.empty(); }
  // Sets apart the notes of one job from another's.
  int Id() const { return id_; }

 private:
  struct Font {
    QRawFont raw;
    std::unordered_map<quint32, char32_t> drawn;
  };
  std::map<QByteArray, Font> fonts_;
  int id_ = NextId();
  static int NextId();
};

// The PostScript name of the font (the name the PDF writer gives it), from its name table.
QByteArray PostscriptNameOf(const QRawFont& font);

// The PDF with every font's character map naming the characters drawn (entries for glyphs drawn
// for no noted character stay as they were). A file not laid out as the PDF writer lays out its
// files comes back unchanged.
QByteArray MendTextLayer(const QByteArray& pdf, const DrawnGlyphs& drawn);

}  // namespace gui
