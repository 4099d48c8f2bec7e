// The project type registered for the user in the registry, as the Windows shell reads it.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/sys/FileTypeRegistration.h"

namespace {

std::wstring ValueOf(const std::wstring& key) {
  wchar_t buffer[1024] = {};
  DWORD bytes = sizeof buffer;
  if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buffer, &bytes) != ERROR_SUCCESS)
    return L"(none)";
  return buffer;
}

// The extension names the ProgID, whose open command passes the document to the program in a
// Chinese folder; a second start changes nothing.
TEST(FileTypeRegistrationTest, TheProjectTypeIsTheUsersInTheRegistry) {
  const std::wstring classes = L"Software\\Classes\\";
  ::RegDeleteTreeW(HKEY_CURRENT_USER, (classes + L".qpj").c_str());
  ::RegDeleteTreeW(HKEY_CURRENT_USER, (classes + L"hydbudget.project").c_str());
  const sys::FileTypeDescription type = sys::ProjectFileType("C:\\造价\\程序");
  EXPECT_EQ(type.Executable, "C:\\造价\\程序\\hydbudget.exe");
  const sys::FileTypeRegistrationResult first = sys::RegisterFileType(type);
  EXPECT_TRUE(first.Registered);
  EXPECT_TRUE(first.Changed);
  EXPECT_EQ(ValueOf(classes + L".qpj"), L"hydbudget.project");
  EXPECT_EQ(ValueOf(classes + L"hydbudget.project"), L"hydbudget document");
  EXPECT_EQ(ValueOf(classes + L"hydbudget.project\\shell\\open\\command"),
            L"\"C:\\造价\\程序\\hydbudget.exe\" \"%1\"");
  const sys::FileTypeRegistrationResult again = sys::RegisterFileType(type);
  EXPECT_TRUE(again.Registered);
  EXPECT_FALSE(again.Changed);
}

// A program path that a command line cannot carry registers nothing.
TEST(FileTypeRegistrationTest, AQuoteInTheProgramsPathRegistersNothing) {
  sys::FileTypeDescription type = sys::ProjectFileType("C:\\a\"b");
  EXPECT_FALSE(sys::RegisterFileType(type).Registered);
}

}  // namespace
