#include "shared/SaveTarget.h"

#include <filesystem>

#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/ui/Host.h"

namespace hyd {

bool ConfirmSaveTarget(ui::Host& host, std::string& path, std::string_view extension) {
  if (path.empty()) return false;
  if (text::LCase(text::Right(path, static_cast<long>(extension.size()))) != extension) path += extension;
  return !std::filesystem::exists(sys::NativePath(path)) ||
         host.MsgBox("该文件已经存在，覆盖它？", ui::kYesNo, ui::kInformation, "问题提示") == ui::kAnswerYes;
}

}  // namespace hyd
