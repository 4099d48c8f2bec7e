// RTF export of the sheet shown.
#include <exception>
#include <filesystem>

#include "platform/print/Rtf.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Host.h"
#include "platform/vb/Error.h"
#include "reports/preview/frmdyyl.h"
#include "shared/OutsideFiles.h"

namespace hyd {

namespace {

// The chosen name with the ".rtf" the dialog does not add.
std::string WithRtfExtension(const std::string& path) {
  const std::string tail = text::LCase(text::Right(path, 4));
  return tail == ".rtf" ? path : path + ".rtf";
}

}  // namespace

void frmdyyl::munrtf_Click() {
  ui::FileDialog dialog;
  dialog.cancelError = true;
  dialog.filter = "rtf files(*.rtf)|*.rtf|all files(*.*)|*.*";
  dialog.fileName = std::to_string(source_.CurrentReportNo()) + "表 " + Text1.Text();
  std::string path;
  try {
    path = GetHost().SaveFile(dialog);
  } catch (const std::exception&) {
    return;  // cancelled: no file, no message
  }
  print::Document& doc = vp.Doc();
  try {
    path = WithRtfExtension(path);
    std::error_code error;
    if (std::filesystem::exists(sys::NativePath(path), error) &&
        GetHost().MsgBox("该文件已经存在，覆盖它？", ui::kYesNo, ui::kQuestion, "问题提示") != ui::kAnswerYes)
      return;
    // The sheet is drawn again and written as it was drawn (as far as a failing layout got), so
    // that a file that cannot be written is reported as such and not as the layout's failure.
    doc.exportFile.clear();
    if (IsMultiPage(source_.CurrentReportNo())) StartPages(1);  // a multi-page sheet: its first page
    DrawSheet();
    text::WriteFileAtomic(sys::NativePath(path), print::WriteRtf(doc));
  } catch (const std::exception& e) {
    GetHost().MsgBox(FailedSaveText(e, sys::DisplayPath(path), "在导出到rtf文件格式时出错，请再试试。"), ui::kOkOnly,
                     ui::kInformation, "问题提示");
  }
}

}  // namespace hyd
