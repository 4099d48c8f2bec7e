#pragma once
// 工具 > 复制原始数据 and 原始数据到Excel: the worksheet as it stands (no calculation first) handed to
// other software, the caption row first.
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/xlsx/Workbook.h"

namespace hyd {

class frmzhuct;

namespace workspace {

// The clipboard text: CR LF before each row's line, rows 0 to last; quota rows (QuotaNumber
// 10000 or more) add their fee class, row kind and library tag in brackets.
std::string RawDataText(const grid::Grid& sheet);

// The adjustment marker of column I for one worksheet row.
std::string AdjustmentMarker(const grid::Grid& sheet, int row, int projectKind);

// The data check sheet "工 程 项 目 数 据 核 对 表" as worksheet 1 of a new workbook.
xlsx::Workbook DataCheckWorkbook(const grid::Grid& sheet, int projectKind, std::string_view projectName,
                                 std::string_view compileScope);

}  // namespace workspace

// The clicks of fzyssj and dyyssj. The workbook is written to the temporary export folder and
// opened with the desktop's program for it.
void fzyssj_Click(frmzhuct& main);
void dyyssj_Click(frmzhuct& main);

}  // namespace hyd
