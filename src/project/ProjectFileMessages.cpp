#include "project/ProjectFileMessages.h"

#include "platform/ui/Host.h"
#include "platform/vb/Numbers.h"

namespace hyd {

ProjectFileMessage MessageFor(ProjectFileReason reason) {
  switch (reason) {
    case ProjectFileReason::kNewerVersion:
      return {"该文件是由高版本软件创建，本软件无法打开。", "问题提示", ui::kInformation};
    case ProjectFileReason::kWrongPassword:
      return {"密码不正确，无法打开本项目；现新建一项目。", "密码错误", ui::kExclamation};
    case ProjectFileReason::kFailedPartway:
      // The project then has no file name, so neither 保存 nor the auto-save can write the part
      // that was read over the whole file.
      return {"在读取项目文件时出错，只读入了一部分数据。为保护原文件，本项目已改为未命名，请另存为新文件。",
              "问题提示", ui::kInformation};
    case ProjectFileReason::kRead:
    case ProjectFileReason::kNotProjectFile:
    case ProjectFileReason::kPasswordCancelled:
      break;
  }
  return {{}, {}, ui::kNoIcon};
}

std::string UnreadableFileText(std::string_view path) {
  return "无法读取文件：" + std::string(path) + "，请您确认后再试试；现新建一项目。";
}

std::string FileTooLargeText(std::string_view path) {
  return "文件：" + std::string(path) + "  太大（超过256MB），本软件无法打开；现新建一项目。";
}

std::string OutOfMemoryText(std::string_view path) {
  return "在打开文件：" + std::string(path) + "  时内存不足，本软件无法打开；现新建一项目。";
}

std::string NoProjectDataText(std::string_view path) {
  return "文件：" + std::string(path) + "  中没有项目数据；现新建一项目。";
}

std::string NotProjectFileText(std::string_view path) {
  return "文件：" + std::string(path) + "  不是本软件的项目文件；现新建一项目。";
}

std::string ReplacedCharactersText(std::string_view path) {
  return "文件：" + std::string(path) +
         "  中有无法识别的字符，已显示为“�”；保存后这些字符将无法恢复。";
}

std::string RecoveryCopyFailedText(std::string_view copy) {
  return "在写入恢复副本：" + std::string(copy) + "  时出错，项目已打开，但没有保存恢复副本。";
}

std::string SaveFailureText(int stage, int32_t row) {
  switch (stage) {
    case 1: return "在保存表格数据第" + vb::StrTrim(row) + "行时出错，请再试试。";
    case 2: return "在保存工程属性数据时出错，请检查工程属性后再试试。";
    case 3: return "在保存单价数据时出错，请点击单价后再试试。";
    case 4: return "在保存费率数据时出错，请点击费率后再试试。";
    case 5: return "在保存自采材料数据时出错，请打开自采材料后再试试。";
    case 6: return "在保存运输费用数据时出错，请打开运输费用后再试试。";
    case 7: return "在保存原价计算数据时出错，请删除数据后再试试。";
    case 8: return "在保存单元格批注时出错，请删除批注后再试试。";
    case 9: return "在保存单元格设置时出错，请删除设置内容后再试试。";
    case 10: return "在保存总价调整数据时出错，请恢复后再试试。";
    case 11: return "在写入补充数据时出错，请再试试。";
    case 13: return "在写入文件列表时出错，请再试试。";
    default: return "在保存文件时出错，请再保存试试。";
  }
}

}  // namespace hyd
