#pragma once
// The storage of one grid row and one column. Everything that belongs to a row lives in its
// record, so inserting, removing, moving and sorting rows carry texts, styles, heights, outline
// and selection state along without re-keying anything.
#include <cstdint>
#include <string>
#include <vector>

namespace grid {

struct GridRow {
  // Texts by column; a row nobody wrote to holds none, so empty rows cost no allocation.
  std::vector<std::string> cells;
  // Style ids (StyleTable) by column, 0 none; empty while no cell of the row ever had a style,
  // else one a column.
  std::vector<uint32_t> styles;
  double height = -1;                              // twips; -1 the default, 0 hidden
  int outlineLevel = 0;
  int outlineState = 0;                            // OutlineState
  bool isSubtotal = false;
  bool selected = false;                           // list-box selection
  bool merge = false;                              // MergeRow

  const std::string& Text(int c) const {
    static const std::string kEmpty;
    return static_cast<size_t>(c) < cells.size() ? cells[c] : kEmpty;
  }
  // The cell to write; the row takes its columns on the first write.
  std::string& Writable(int c, int cols) {
    if (cells.size() < static_cast<size_t>(cols)) {
      cells.reserve(static_cast<size_t>(cols));  // exactly: a row set shorter grows once, to its width
      cells.resize(static_cast<size_t>(cols));
    }
    return cells[c];
  }
  uint32_t StyleId(int c) const {
    return static_cast<size_t>(c) < styles.size() ? styles[c] : 0;
  }
};

struct GridColumn {
  double width = -1;   // twips; -1 the default, 0 hidden
  int alignment = 9;   // AlignmentSetting of the movable cells
  int fixedAlignment = 9;
  bool merge = false;  // MergeCol
};

}  // namespace grid
