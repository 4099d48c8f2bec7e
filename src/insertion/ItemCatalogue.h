#pragma once
// The standard item tables of an estimate: one node a line, a seven-digit code PIISSDD (part,
// item, sub-item, detail), one separator character, then the name with an optional unit after a
// comma. What the pickers need of them: the nodes with their parents, the entries they list and
// the worksheet row an entry becomes.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hyd::insertion {

enum class CatalogueLevel { kPart, kItem, kSubItem, kDetail };

struct CatalogueNode {
  std::string code;       // the seven digits
  int part = 0, item = 0, subItem = 0, detail = 0;
  CatalogueLevel level = CatalogueLevel::kPart;
  std::string text;       // from the ninth character: name and unit
  // Tree keys, made from the whole code prefix so that no two nodes of a file share one; the
  // part's key for a part, "" for a detail, which nobody hangs below.
  std::string key;
  std::string parentKey;  // "" for a part
  // The node's text in the tree: a blank, the code, a blank, the line's text.
  std::string NodeText() const { return " " + code + " " + text; }
  // What the list of chosen items shows and the insertion reads back: code "," name and unit.
  std::string Entry() const;
};

// The nodes of a file, in file order, up to the first faulty line: one shorter than eight
// characters or not starting with seven digits, a repeated key, or a node whose parent did not
// come before it. `complete` tells whether the whole file was read.
struct CatalogueFile {
  std::vector<CatalogueNode> nodes;
  bool complete = true;
};
CatalogueFile ReadCatalogue(const std::vector<std::string>& lines);

// Splits an entry at "," or "，" into three fields: the last character of the text ends its
// field with itself, two commas in a row give an empty field, the rest after the third is dropped.
std::array<std::string, 3> SplitCatalogueEntry(std::string_view entry);

// The worksheet row an entry becomes: level 3 for a detail, 2 for a sub-item, 1 for an item,
// with the number the level shows (the detail or sub-item number, the item's numeral; an item
// past 15 gets none) before the level prefix is put in front.
struct CatalogueRow {
  int level = 1;
  std::string number;
  std::string name, unit;
};
// lastNumeral: the item numbers that get a numeral (15 in the picker, 8 in the insertion window).
CatalogueRow CatalogueRowOf(std::string_view entry, int lastNumeral = 15);

// The Chinese numeral of an item number 1 to 15, "" for any other.
std::string ItemNumeral(int item);
// The item number a numeral 一 to 十五 stands for, 0 for any other text.
int ItemNumeralValue(std::string_view numeral);

}  // namespace hyd::insertion
