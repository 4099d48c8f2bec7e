#pragma once
// The report window's handlers trap their own failures: run the body, and tell whether it ended
// normally. Run-time errors and the library's own failures alike end the body.
#include <exception>
#include <utility>

namespace hyd {

template <class Body>
bool Trapped(Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace hyd
