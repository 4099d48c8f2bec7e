/*
 * Turns the looks of cells into numbered formats and then writes those formats as the styles part
 * of the workbook. XfOf splits a look into font, border and number format, numbers each distinct
 * piece and then numbers their combination. Xml lists the pieces in the order they were numbered,
 * so a number handed out is the position a reader will find it at. Xml must run after the last
 * XfOf call, since a format added later would be missing from its text.
 */
#pragma once
// The cell formats of a workbook being written: one for every distinct look its sheets use.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/xlsx/Style.h"
#include "platform/xlsx/XmlText.h"

namespace xlsx::detail {

// The formats of the workbook's distinct looks: the fonts, borders and number formats they use
// and one cell format (xf) each, the first being the plain look of a cell nobody formatted.
class Styles {
 public:
  // Takes index 0 of each list for the defaults before any sheet asks. Xml depends on this: it
  // points the base cell style at font 0 and border 0, and leaves out the apply attributes for
  // pieces numbered 0.
  Styles() {
    IdOf(Font{}, fonts_, fontIds_);
    IdOf(Border{}, borders_, borderIds_);
    IdOf(Xf{}, xfs_, xfIds_);
  }

  // Returns the position in cellXfs. Looks that resolve to the same Xf, such as bold unset and
  // bold false, share one index even when they are looked up separately.
  int XfOf(const Style& s) {
    auto it = byStyle_.find(s);
    if (it != byStyle_.end()) return it->second;
    Xf xf;
    Font font;
    if (s.fontName) font.name = *s.fontName;
    if (s.fontSize) font.size = *s.fontSize;
    font.bold = s.bold.value_or(false);
    font.italic = s.italic.value_or(false);
    xf.font = IdOf(font, fonts_, fontIds_);
    xf.border = IdOf(Border{LineOf(s.left), LineOf(s.right), LineOf(s.top), LineOf(s.bottom)}, borders_, borderIds_);
    // Custom formats are numbered on from 164 in order of first use: the first gets 164, the
    // second 165. Xml works the numbers out again from the position in numFmts_, so that list may
    // only grow at its end. Without a format the number stays 0, General.
    if (!s.numberFormat.empty()) {
      auto [f, added] = numFmtIds_.try_emplace(s.numberFormat, kFirstCustomFormat + static_cast<int>(numFmts_.size()));
      if (added) numFmts_.push_back(s.numberFormat);
      xf.numFmt = f->second;
    }
    xf.h = s.hAlign == kHAlignLeft ? 1 : s.hAlign == kHAlignCenter ? 2 : s.hAlign == kHAlignRight ? 3 : 0;
    xf.vCenter = s.vAlign == kVAlignCenter;
    xf.wrap = s.wrap.value_or(false);
    const int id = IdOf(xf, xfs_, xfIds_);
    byStyle_.emplace(s, id);
    return id;
  }

  // The order of the elements is fixed by the file format, and every count must match the entries
  // that follow it.
  std::string Xml() const {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!numFmts_.empty()) {
      x += "<numFmts count=\"" + std::to_string(numFmts_.size()) + "\">";
      for (std::size_t i = 0; i < numFmts_.size(); ++i) {
        x += "<numFmt numFmtId=\"" + std::to_string(kFirstCustomFormat + i) + "\" formatCode=\"";
        AppendAttribute(x, numFmts_[i]);
        x += "\"/>";
      }
      x += "</numFmts>";
    }
    x += "<fonts count=\"" + std::to_string(fonts_.size()) + "\">";
    for (const Font& f : fonts_) {
      x += "<font>";
      if (f.bold) x += "<b/>";
      if (f.italic) x += "<i/>";
      x += "<sz val=\"";
      AppendNumber(x, f.size);
      x += "\"/><name val=\"";
      AppendAttribute(x, f.name);
      x += "\"/><family val=\"2\"/></font>";
    }
    // Spreadsheets reserve the first two fills for none and gray125, so both are written though
    // cells only use fill 0.
    x += "</fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
         "<fill><patternFill patternType=\"gray125\"/></fill></fills>";
    x += "<borders count=\"" + std::to_string(borders_.size()) + "\">";
    for (const Border& b : borders_) {
      x += "<border>";
      const std::pair<const char*, uint8_t> sides[] = {{"left", b.left}, {"right", b.right}, {"top", b.top}, {"bottom", b.bottom}};
      for (const auto& [side, line] : sides) {
        if (line == 0) {
          x += std::string("<") + side + "/>";
        } else {
          x += std::string("<") + side + " style=\"" + (line == 2 ? "double" : "thin") + "\"><color auto=\"1\"/></" + side + ">";
        }
      }
      x += "<diagonal/></border>";
    }
    x += "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
    x += "<cellXfs count=\"" + std::to_string(xfs_.size()) + "\">";
    // Indexed by Xf::h. Entry 0 is null and must never be appended, which the check for h != 0
    // below ensures.
    static const char* const kHorizontal[] = {nullptr, "left", "center", "right"};
    for (const Xf& f : xfs_) {
      x += "<xf numFmtId=\"" + std::to_string(f.numFmt) + "\" fontId=\"" + std::to_string(f.font) +
           "\" fillId=\"0\" borderId=\"" + std::to_string(f.border) + "\" xfId=\"0\"";
      const bool aligned = f.h != 0 || f.vCenter || f.wrap;
      if (f.numFmt != 0) x += " applyNumberFormat=\"1\"";
      if (f.font != 0) x += " applyFont=\"1\"";
      if (f.border != 0) x += " applyBorder=\"1\"";
      if (!aligned) {
        x += "/>";
        continue;
      }
      x += " applyAlignment=\"1\"><alignment";
      if (f.h != 0) x += std::string(" horizontal=\"") + kHorizontal[f.h] + "\"";
      if (f.vCenter) x += " vertical=\"center\"";
      if (f.wrap) x += " wrapText=\"1\"";
      x += "/></xf>";
    }
    x += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
         "<dxfs count=\"0\"/><tableStyles count=\"0\"/></styleSheet>";
    return x;
  }

 private:
  static constexpr int kFirstCustomFormat = 164;  // below are the spreadsheet's own formats
  // The defaults are the workbook's plain font. The 7 pixel digit used for column widths in
  // SheetWriter.cpp belongs to this font and size, so the two must change together.
  struct Font {
    std::string name = "Calibri";
    double size = 11;
    bool bold = false, italic = false;
    auto operator<=>(const Font&) const = default;
  };
  struct Border {
    uint8_t left = 0, right = 0, top = 0, bottom = 0;  // 0 none, 1 thin, 2 double
    auto operator<=>(const Border&) const = default;
  };
  struct Xf {
    int numFmt = 0, font = 0, border = 0;
    int h = 0;  // 0 general, 1 left, 2 centre, 3 right
    bool vCenter = false, wrap = false;
    auto operator<=>(const Xf&) const = default;
  };

  // Any line other than none or double comes out thin.
  static uint8_t LineOf(const std::optional<int>& line) {
    if (!line || *line == kLineNone) return 0;
    return *line == kLineDouble ? 2 : 1;
  }

  // The list's size before the insert is the new item's index, so the third distinct border gets
  // 2. List and map must only be changed together here, or the indices would no longer match
  // positions.
  template <typename T>
  static int IdOf(const T& item, std::vector<T>& list, std::map<T, int>& ids) {
    auto [it, added] = ids.try_emplace(item, static_cast<int>(list.size()));
    if (added) list.push_back(item);
    return it->second;
  }

  // Shortcut from a look as given to its finished index, sparing repeated cells the three lookups
  // of the pieces.
  std::unordered_map<Style, int, StyleHash> byStyle_;
  std::vector<Font> fonts_;
  std::map<Font, int> fontIds_;
  std::vector<Border> borders_;
  std::map<Border, int> borderIds_;
  std::vector<std::string> numFmts_;
  std::map<std::string, int> numFmtIds_;
  std::vector<Xf> xfs_;
  std::map<Xf, int> xfIds_;
};

}  // namespace xlsx::detail
