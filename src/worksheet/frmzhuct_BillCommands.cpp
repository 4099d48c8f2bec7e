// The bill-of-quantities commands: 小节前加节号 / 小节前去节号 (工具) and 添加专项暂定金额 (取费).
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "worksheet/ItemNumbering.h"
#include "worksheet/ProvisionalSums.h"

namespace hyd {

// Toggles the section numbers of a bill. The caption is the state the handler reads, and it is
// swapped only after the worksheet call has returned, so an exception leaves it naming the action
// that is still to be done.
void frmzhuct::cdxjqjjh_Click() {
  try {
    if (Pub().ProjectState.ProjectKind != 3) {
      GetHost().MsgBox("小节前加节号的功能只能用在工程量清单中。", ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    // The caption names what this click does.
    if (cdxjqjjh.Caption() == "小节前去节号") {
      worksheet::StripSectionNumbers(VSFlexGrid1);
      cdxjqjjh.SetCaption("小节前加节号");
    } else {
      worksheet::PrefixSectionNumbers(VSFlexGrid1);
      cdxjqjjh.SetCaption("小节前去节号");
    }
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox("在小节前加节号时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmzhuct::cdtjzxzdj_Click() {
  try {
    const ProjectState& project = Pub().ProjectState;
    // Sub-kind 88 is turned away even though its ProjectKind is 3.
    if (project.ProjectKind != 3 || project.ProjectSubKind == 88) {
      GetHost().MsgBox("本文件不是工程量清单，不能添加专线暂定金额。", ui::kOkOnly, ui::kInformation, "问题提示");
      return;
    }
    // The question comes before the worksheet is touched; an answer other than yes changes
    // nothing.
    if (GetHost().MsgBox("在将专项暂定金额添加到小计前，请点击计算按钮。\r\n原来的数据将被覆盖，确定添加吗？", ui::kYesNo,
                         ui::kInformation, "问题提示") != ui::kAnswerYes)
      return;
    // The project counts as modified only when the collection returns true, so a run without
    // effect does not set the flag.
    if (worksheet::CollectProvisionalSums(VSFlexGrid1)) Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox("将专项暂定金额添加到专项暂定金额小计时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd
