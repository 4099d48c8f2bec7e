#include "reports/preview/PreviewWindows.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/vb/Error.h"

namespace hyd {

PreviewWindows::PreviewWindows(HydBudget& program)
    : frmdyyl([this]() -> std::unique_ptr<hyd::frmdyyl> {
        ReportPageSource* source = Source();
        if (!source) throw vb::Error(91);  // no report window to preview
        return std::make_unique<hyd::frmdyyl>(program_.App, *source, Layouts);
      }),
      program_(program) {}

void PreviewWindows::ShowPreview() {
  try {
    ReportPageSource* source = Source();
    if (!source) throw vb::Error(91);
    frmdyyl->Show(true, source->OwnerForm());
  } catch (const std::exception&) {
    program_.GetHost().MsgBox("在打印预览时发生错误，请重新试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void PreviewWindows::PrintAll() {
  try {
    frmdyyl->Qbdy();
  } catch (const std::exception&) {
    program_.GetHost().MsgBox("全部打印时出现错误，请与编者联系。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
  // Unloaded on every path, so that the next print loads a fresh window.
  try {
    if (frmdyyl.IsLoaded()) frmdyyl->Unload();
  } catch (const std::exception&) {
  }
}

}  // namespace hyd
