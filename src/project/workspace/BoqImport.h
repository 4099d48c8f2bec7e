#pragma once
// 文件 > 导入文件 > 清单格式1 and 清单格式2: a bill of quantities read from a text or CSV file into
// the worksheet. The file is read whole before the worksheet changes; a cancelled save question
// ends the import.
namespace hyd {

class frmzhuct;

// Format 1: bill items inserted under the chapter rows the file names.
void menuqdgs1_Click(frmzhuct& main);
// Format 2: the worksheet replaced by the file's chapters, items and budget quotas, closed by the
// standard rows of a new bill.
void menuqdgs2_Click(frmzhuct& main);

}  // namespace hyd
