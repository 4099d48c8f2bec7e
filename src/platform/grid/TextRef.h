#pragma once
// A cell's text as the grid gives it: a view of the bytes the grid holds, valid until that cell
// is written or the grid's rows or columns change (a write to another cell leaves it alone). It
// reads as a std::string_view; where a caller keeps the text past such a change it takes a
// std::string, which the view turns into by itself (binding it to a const std::string& copies).
#include <ostream>
#include <string>
#include <string_view>

namespace grid {

class TextRef : public std::string_view {
 public:
  // Never a null pointer, even when empty: callers hand data() to memcmp and memcpy, which must
  // not be given one.
  constexpr TextRef() : std::string_view("", 0) {}
  constexpr explicit TextRef(std::string_view text)
      : std::string_view(text.data() != nullptr ? text : std::string_view("", 0)) {}
  operator std::string() const { return std::string(data(), size()); }
  std::string str() const { return std::string(data(), size()); }
};

// Joined with other texts it gives a std::string, as the std::string it stands for would.
inline std::string Joined(std::string_view a, std::string_view b) {
  std::string s;
  s.reserve(a.size() + b.size());
  s.append(a).append(b);
  return s;
}
inline std::string operator+(TextRef a, TextRef b) { return Joined(a, b); }
inline std::string operator+(TextRef a, std::string_view b) { return Joined(a, b); }
inline std::string operator+(std::string_view a, TextRef b) { return Joined(a, b); }
inline std::string operator+(TextRef a, char b) { return Joined(a, std::string_view(&b, 1)); }
inline std::string operator+(char a, TextRef b) { return Joined(std::string_view(&a, 1), b); }

inline std::ostream& operator<<(std::ostream& os, TextRef t) { return os << std::string_view(t); }
// How a test shows it when a comparison fails: as text, not as a list of characters.
inline void PrintTo(TextRef t, std::ostream* os) { *os << '"' << std::string_view(t) << '"'; }

}  // namespace grid
