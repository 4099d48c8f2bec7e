/*
 * Registers the document type in the user's own part of the registry: the extension's key names a
 * ProgID, and the key under that ProgID holds the open command. RegisterFileType checks the
 * description, then passes three values to SetWhenDifferent, which reads each before writing it,
 * so an unchanged start writes nothing.
 */
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "platform/sys/FileTypeRegistration.h"
#include "platform/text/Utf16.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

// Sets the key's default (or named) string value when it differs; false on a failure.
bool SetWhenDifferent(const std::wstring& key, const wchar_t* name, const std::wstring& value, bool& changed) {
  HKEY h = nullptr;
  if (::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &h,
                        nullptr) != ERROR_SUCCESS)
    return false;
  // Two characters of room beyond the value: for "abc" the buffer takes 10 bytes, and an equal
  // stored string fills 8 with its terminator. A longer stored value makes the query fail and so
  // counts as different.
  std::wstring current(value.size() + 2, L'\0');
  DWORD type = 0, bytes = static_cast<DWORD>(current.size() * sizeof(wchar_t));
  const bool same = ::RegQueryValueExW(h, name, nullptr, &type, reinterpret_cast<BYTE*>(current.data()), &bytes) ==
                        ERROR_SUCCESS &&
                    type == REG_SZ && bytes == (value.size() + 1) * sizeof(wchar_t) &&
                    current.compare(0, value.size(), value) == 0;
  bool ok = true;
  if (!same) {
    ok = ::RegSetValueExW(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    // Only ever raised, so one flag gathers the writes of several calls.
    changed = changed || ok;
  }
  ::RegCloseKey(h);
  return ok;
}

}  // namespace

const char* const kProgramFile = "hydbudget.exe";

fs::path UserDataFolder() {
  PWSTR folder = nullptr;
  fs::path out;
  if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK) out = fs::path(folder);
  ::CoTaskMemFree(folder);
  return out;
}

FileTypeRegistrationResult RegisterFileType(const FileTypeDescription& type) noexcept {
  FileTypeRegistrationResult result;
  try {
    const std::string& pattern = type.GlobPattern;
    // At least one character must follow "*."; "*.qpj" then gives the extension key ".qpj".
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0 || type.Executable.empty()) return result;
    // A quote inside the path would end the quoted program name of the command early.
    if (type.Executable.find_first_of("\"\r\n") != std::string::npos) return result;
    const std::wstring classes = L"Software\\Classes\\";
    const std::wstring progId = text::ToUtf16(type.ApplicationName + ".project");
    const std::wstring command = L"\"" + text::ToUtf16(type.Executable) + L"\" \"%1\"";
    bool changed = false;
    // The first failure stops the rest, yet changed keeps what was already written: Registered can
    // be false while Changed is true.
    const bool ok = SetWhenDifferent(classes + text::ToUtf16(pattern.substr(1)), nullptr, progId, changed) &&
                    SetWhenDifferent(classes + progId, nullptr, text::ToUtf16(type.Comment), changed) &&
                    SetWhenDifferent(classes + progId + L"\\shell\\open\\command", nullptr, command, changed);
    result.Registered = ok;
    result.Changed = changed;
  } catch (...) {
    // Ignored: the program starts all the same.
  }
  return result;
}

void RefreshFileTypeCaches(const fs::path&) noexcept {
  ::SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
}

}  // namespace sys
