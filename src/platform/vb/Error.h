#pragma once
// Run-time errors with the numbers the legacy run time raised. Handlers that "trap their own
// failures" catch vb::Error; nothing in platform/ shows a message itself.
#include <stdexcept>
#include <string>

namespace vb {

enum ErrorNumber : int {
  kInvalidProcedureCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kFileNotFound = 53,
  kFileAlreadyOpen = 55,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kPermissionDenied = 70,
  kPathFileAccess = 75,
  kPathNotFound = 76,
  kInvalidPropertyValue = 380,
  kInvalidPropertyIndex = 381,
  kCancelError = 32755,
  kNodeRelativeNotFound = 35601,
  kNodeKeyNotUnique = 35602,
};

class Error : public std::runtime_error {
 public:
  explicit Error(int number, std::string text = {});
  int Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return text_; }

 private:
  int number_;
  std::string text_;
};

// The standard description of an error number ("Overflow", "Division by zero", ...).
std::string DefaultDescription(int number);

[[noreturn]] void Raise(int number, std::string text = {});

}  // namespace vb
