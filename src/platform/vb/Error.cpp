#include "platform/vb/Error.h"

namespace vb {

std::string DefaultDescription(int number) {
  switch (number) {
    case kInvalidProcedureCall: return "Invalid procedure call or argument";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kDivisionByZero: return "Division by zero";
    case kTypeMismatch: return "Type mismatch";
    case kFileNotFound: return "File not found";
    case kFileAlreadyOpen: return "File already open";
    case kDiskFull: return "Disk full";
    case kInputPastEnd: return "Input past end of file";
    case kPermissionDenied: return "Permission denied";
    case kPathFileAccess: return "Path/File access error";
    case kPathNotFound: return "Path not found";
    case kInvalidPropertyValue: return "Invalid property value";
    case kInvalidPropertyIndex: return "Invalid property array index";
    case kCancelError: return "Cancel was selected";
    case kNodeRelativeNotFound: return "Element not found";
    case kNodeKeyNotUnique: return "Key is not unique in collection";
    default: return "Application-defined or object-defined error";
  }
}

Error::Error(int number, std::string text)
    : std::runtime_error(text.empty() ? DefaultDescription(number) : text),
      number_(number),
      text_(text.empty() ? DefaultDescription(number) : std::move(text)) {}

void Raise(int number, std::string text) { throw Error(number, std::move(text)); }

}  // namespace vb
