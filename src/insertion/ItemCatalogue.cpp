/*
 * Turns the lines of an item table into tree nodes, and a chosen entry back into a worksheet row.
 * ReadCatalogue derives level and keys from which digit groups of the code are zero.
 * CatalogueNode::Entry joins code and text with a comma, and CatalogueRowOf splits that string and
 * decodes the same digit positions, so the two formats must change together. One numeral table
 * serves both directions of the numeral conversion.
 */
#include "insertion/ItemCatalogue.h"

#include <set>

#include "platform/text/Str.h"
#include "platform/vb/Error.h"

namespace hyd::insertion {

namespace {

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

int Digits(std::string_view code, std::size_t at, std::size_t count) {
  // Needs digits at the given positions, since std::stoi throws on other text; both callers check
  // the code with AllDigits first.
  return std::stoi(std::string(code.substr(at, count)));
}

}  // namespace

std::string CatalogueNode::Entry() const { return code + "," + text::Trim(text); }

CatalogueFile ReadCatalogue(const std::vector<std::string>& lines) {
  CatalogueFile file;
  std::set<std::string, std::less<>> keys;
  for (const std::string& line : lines) {
    CatalogueNode n;
    n.code = text::Len(line) < 8 ? std::string() : text::Left(line, 7);
    if (!AllDigits(n.code) || n.code.size() != 7) {
      file.complete = false;
      break;
    }
    n.part = Digits(n.code, 0, 1);
    n.item = Digits(n.code, 1, 2);
    n.subItem = Digits(n.code, 3, 2);
    n.detail = Digits(n.code, 5, 2);
    n.text = text::Mid(line, 9);
    // The prefixes differ in length by level, so a part and its items cannot collide: 1020304
    // gives "1_", "102_" and "10203_", and as a detail it hangs below "10203_".
    const std::string p = n.code.substr(0, 1) + "_";
    const std::string pi = n.code.substr(0, 3) + "_";
    const std::string pis = n.code.substr(0, 5) + "_";
    if (n.item == 0 && n.subItem == 0 && n.detail == 0) {
      n.level = CatalogueLevel::kPart;
      n.key = p;
    } else if (n.subItem == 0 && n.detail == 0) {
      n.level = CatalogueLevel::kItem;
      n.key = pi;
      n.parentKey = p;
    } else if (n.detail == 0) {
      n.level = CatalogueLevel::kSubItem;
      n.key = pis;
      n.parentKey = pi;
    } else {
      // A detail with no sub-item above it (SS 00) hangs below a sub-item that does not exist.
      n.level = CatalogueLevel::kDetail;
      n.parentKey = pis;
    }
    // The insert inside the condition both registers the key and detects a repeat. Details have an
    // empty key and are not registered, so a repeated detail code is accepted. Nodes read before
    // the faulty line stay in the result.
    if ((!n.parentKey.empty() && !keys.contains(n.parentKey)) || (!n.key.empty() && !keys.insert(n.key).second)) {
      file.complete = false;
      break;
    }
    file.nodes.push_back(std::move(n));
  }
  return file;
}

std::array<std::string, 3> SplitCatalogueEntry(std::string_view entry) {
  std::array<std::string, 3> fields;
  std::size_t k = 0;
  // Split by code point so that the full-width comma is compared as one character.
  const std::u32string chars = text::ToU32(entry);
  std::u32string field;
  for (std::size_t i = 0; i < chars.size() && k < fields.size(); ++i) {
    const char32_t c = chars[i];
    const bool last = i + 1 == chars.size();
    // A separator in last place counts as text: "a,b," gives "a" and "b,".
    if (!last && (c == U',' || c == U'，')) {
      fields[k++] = text::FromU32(field);
      field.clear();
      continue;
    }
    field.push_back(c);
    if (last) fields[k++] = text::FromU32(field);
  }
  return fields;
}

namespace {
constexpr std::array<std::string_view, 15> kNumerals{"一", "二", "三", "四", "五", "六", "七", "八",
                                                     "九", "十", "十一", "十二", "十三", "十四", "十五"};
}  // namespace

std::string ItemNumeral(int item) { return item >= 1 && item <= 15 ? std::string(kNumerals[item - 1]) : ""; }

int ItemNumeralValue(std::string_view numeral) {
  for (std::size_t i = 0; i < kNumerals.size(); ++i)
    if (kNumerals[i] == numeral) return static_cast<int>(i) + 1;
  return 0;
}

CatalogueRow CatalogueRowOf(std::string_view entry, int lastNumeral) {
  const std::array<std::string, 3> f = SplitCatalogueEntry(entry);
  const std::string code = text::Trim(f[0]);
  // Anything but seven digits raises an error instead of returning a row, so callers must be ready
  // for it.
  if (code.size() != 7 || !AllDigits(code)) vb::Raise(13);
  CatalogueRow row;
  const int item = Digits(code, 1, 2), subItem = Digits(code, 3, 2), detail = Digits(code, 5, 2);
  if (detail != 0) {
    row.level = 3;
    row.number = std::to_string(detail);
  } else if (subItem != 0) {
    row.level = 2;
    row.number = std::to_string(subItem);
  } else {
    row.level = 1;
    // With lastNumeral 8, item 9 gets an empty number. A part code such as 1000000 has item 0 and
    // so becomes a level 1 row without a number.
    row.number = item <= lastNumeral ? ItemNumeral(item) : "";
  }
  row.name = f[1];
  row.unit = f[2];
  return row;
}

}  // namespace hyd::insertion
