#include "shared/OutsideFiles.h"

#include <filesystem>
#include <new>

#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace hyd {

namespace {

// A line as a message quotes it: at most this many characters, the rest as "…".
constexpr long kQuotedCharacters = 40;

std::string Quoted(const std::string& line) {
  const std::string trimmed = text::Trim(line);
  if (text::Len(trimmed) <= kQuotedCharacters) return trimmed;
  return text::Left(trimmed, kQuotedCharacters) + "…";
}

}  // namespace

DamagedFileError::DamagedFileError(Kind kind, long line, std::string text)
    : std::runtime_error("damaged file"), kind_(kind), line_(line), text_(std::move(text)) {}

std::vector<std::string> WholeLines(std::string_view text) {
  std::vector<std::string> lines = text::SplitLines(text);
  if (!text.empty() && text.back() != '\r' && text.back() != '\n')
    throw DamagedFileError(DamagedFileError::Kind::kIncomplete, static_cast<long>(lines.size()), lines.back());
  return lines;
}

std::string DamageText(const DamagedFileError& e) {
  switch (e.What()) {
    case DamagedFileError::Kind::kUnreadableLine:
      return "文件第" + std::to_string(e.Line()) + "行无法识别（“" + Quoted(e.Text()) + "”）";
    case DamagedFileError::Kind::kIncomplete:
      if (e.Line() == 0) return "文件是空的";
      return "文件不完整（在第" + std::to_string(e.Line()) + "行中断）";
    case DamagedFileError::Kind::kOtherKind:
      break;
  }
  return "该文件不是本软件的项目文件";
}

std::string FileTooLargeToReadText(std::string_view path) {
  return "文件：" + std::string(path) + "  太大（超过256MB），本软件无法打开。";
}

namespace {

// A failed write leaves the file as it was: whether there is one now says whether there was.
std::string KeptText(std::string_view path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(std::string(path)), ec) ? "，原有的文件没有改动" : "";
}

}  // namespace

std::string DiskFullText(std::string_view path) {
  return "磁盘已满，文件：" + std::string(path) + "  没有保存" + KeptText(path) + "。请腾出磁盘空间后再试试。";
}

std::string FileWriteFailureText(std::string_view path, int number) {
  const std::string folder = std::filesystem::path(std::string(path)).parent_path().string();
  switch (number) {
    case vb::kDiskFull:
      return DiskFullText(path);
    case vb::kPathNotFound:
      return "文件夹：" + folder + "  已不存在（可能已被删除或移走），文件：" + std::string(path) +
             "  没有保存。请另存为到其他文件夹。";
    case vb::kPathFileAccess:
      return "文件：" + std::string(path) + "  不能写入（文件夹不允许写入，或文件是只读的），没有保存" + KeptText(path) +
             "。请另存为到其他文件夹。";
    default:
      return {};
  }
}

std::string OutOfMemorySaveText(std::string_view path) {
  return "内存不足，文件：" + std::string(path) + "  没有保存，原有的文件没有改动。请关闭其他程序后再试试。";
}

namespace {

std::string HeldText(std::string_view path, const sys::LockHolder& holder) {
  std::string who;
  if (!holder.user.empty()) who = "用户：" + holder.user;
  if (!holder.host.empty()) who += (who.empty() ? "" : "，") + std::string("计算机：") + holder.host;
  return "文件：" + std::string(path) + "  已被另一个程序打开" + (who.empty() ? "" : "（" + who + "）");
}

}  // namespace

std::string HeldByAnotherProgramText(std::string_view path, const sys::LockHolder& holder) {
  return HeldText(path, holder) + "。";
}

std::string HeldByAnotherProgramQuestion(std::string_view path, const sys::LockHolder& holder) {
  return HeldText(path, holder) + "，覆盖它？";
}

std::string DiskFullInFolderText(std::string_view folder) {
  return "磁盘已满，文件夹：" + std::string(folder) + "  中的文件没有保存，原有的文件没有改动。请腾出磁盘空间后再试试。";
}

std::string FailedFolderSaveText(const std::exception& e, std::string_view folder, std::string otherwise) {
  const std::string f(folder);
  if (dynamic_cast<const std::bad_alloc*>(&e))
    return "内存不足，文件夹：" + f + "  中的文件没有保存，原有的文件没有改动。请关闭其他程序后再试试。";
  const auto* error = dynamic_cast<const vb::Error*>(&e);
  switch (error ? error->Number() : 0) {
    case vb::kDiskFull:
      return DiskFullInFolderText(folder);
    case vb::kPathNotFound:
      return "文件夹：" + f + "  已不存在（可能已被删除或移走），其中的文件没有保存。";
    case vb::kPathFileAccess:
      return "文件夹：" + f + "  中的文件不能写入（文件夹不允许写入，或文件是只读的），没有保存，原有的文件没有改动。";
    default:
      return otherwise;
  }
}

bool IsDiskFull(const std::exception& e) {
  const auto* error = dynamic_cast<const vb::Error*>(&e);
  return error && error->Number() == vb::kDiskFull;
}

std::string FailedSaveText(const std::exception& e, std::string_view path, std::string otherwise) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return OutOfMemorySaveText(path);
  const auto* error = dynamic_cast<const vb::Error*>(&e);
  std::string text = error ? FileWriteFailureText(path, error->Number()) : std::string();
  return text.empty() ? std::move(otherwise) : text;
}

std::string ExportDetourText(std::string_view meant, int reason, std::string_view saved) {
  if (meant.empty()) return "没有可用的文档文件夹，Excel文件已保存在临时文件夹中：" + std::string(saved);
  const std::string why = reason == vb::kDiskFull ? "磁盘已满" : "该文件夹不能写入";
  return "Excel文件无法保存在文件夹：" + std::string(meant) + "  中（" + why + "），已改存为：" + std::string(saved);
}

std::string ExportFailureText(std::string_view folder, int reason) {
  if (reason == vb::kDiskFull) return "磁盘已满，Excel文件没有保存在文件夹：" + std::string(folder) + "  中。请腾出磁盘空间后再试试。";
  return "Excel文件无法保存在文件夹：" + std::string(folder) + "  中，请检查该文件夹是否可以写入。";
}

}  // namespace hyd
