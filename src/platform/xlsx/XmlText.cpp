#include "platform/xlsx/XmlText.h"

#include <charconv>
#include <cstdint>

namespace xlsx::detail {
namespace {

// What a byte of text needs: 0 nothing, 1 an entity, 2 the _xHHHH_ escape of control characters
// (which XML 1.0 cannot hold; in an attribute or formula a carriage return too), 3 a look at what
// follows ("_x0041_" in the text itself must stay as it is), 4 a carriage return in a cell's
// text, a line break written as the line feed alone.
// A formula (a defined name's reference) takes no _xHHHH_ escapes.
enum class XmlPlace { kText, kAttribute, kFormula };
struct ByteClasses {
  uint8_t of[256] = {};
  constexpr explicit ByteClasses(XmlPlace place) {
    for (int c = 0; c < 0x20; ++c) of[c] = 2;
    if (place != XmlPlace::kAttribute) Set("\t\n", 0);  // an attribute would turn them into blanks
    Set("&<>", 1);
    if (place == XmlPlace::kAttribute) Set("\"", 1);
    if (place != XmlPlace::kFormula) Set("_", 3);
    if (place == XmlPlace::kText) Set("\r", 4);
  }
  constexpr void Set(const char* bytes, uint8_t k) {
    for (; *bytes; ++bytes) of[static_cast<unsigned char>(*bytes)] = k;
  }
};
constexpr ByteClasses kText(XmlPlace::kText), kAttribute(XmlPlace::kAttribute), kFormula(XmlPlace::kFormula);

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

void AppendEscaped(std::string& out, std::string_view s, const ByteClasses& classes) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const uint8_t k = classes.of[b];
    if (k == 0) continue;
    if (k == 4) {
      // A line break in a cell is a line feed alone: CR LF and a lone CR become LF (a CR would
      // show as "_x000D_" in other readers).
      out.append(s, from, i - from);
      from = i + 1;
      if (i + 1 >= s.size() || s[i + 1] != '\n') out += '\n';
      continue;
    }
    if (k == 3 && !(i + 6 < s.size() && s[i + 1] == 'x' && IsHex(s[i + 2]) && IsHex(s[i + 3]) && IsHex(s[i + 4]) &&
                    IsHex(s[i + 5]) && s[i + 6] == '_'))
      continue;
    out.append(s, from, i - from);
    from = i + 1;
    switch (b) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '_': out += "_x005F_"; break;
      default: {
        static const char kDigits[] = "0123456789ABCDEF";
        const char code[] = {'_', 'x', '0', '0', kDigits[b >> 4], kDigits[b & 15], '_'};
        out.append(code, sizeof code);
      }
    }
  }
  out.append(s, from, s.size() - from);
}

}  // namespace

void AppendText(std::string& out, std::string_view s) { AppendEscaped(out, s, kText); }
void AppendAttribute(std::string& out, std::string_view s) { AppendEscaped(out, s, kAttribute); }
void AppendFormula(std::string& out, std::string_view s) { AppendEscaped(out, s, kFormula); }

void AppendInt(std::string& out, long long v) {
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A number as its shortest text that reads back as the same double ("0.07", "1e+20").
void AppendNumber(std::string& out, double v) {
  char buf[40];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// "A", "B" … "XFD".
std::string ColumnName(int col) {
  std::string name;
  for (; col > 0; col = (col - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (col - 1) % 26));
  return name;
}

std::string CellName(int row, int col) { return ColumnName(col) + std::to_string(row); }

}  // namespace xlsx::detail
