// Every string literal of the program's sources with characters beyond ASCII is shown to users or
// written to their files as GB18030: it must be well-formed UTF-8, come back unchanged from
// GB18030, and not be text that was once decoded with the wrong code page (UTF-8 read as Latin-1
// shows "ï¿½" for "�"; UTF-8 read as GBK shows "锟斤拷").
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/Gb18030.h"
#include "platform/text/Utf8.h"

namespace {

namespace fs = std::filesystem;

struct Literal {
  std::string file;
  int line;
  std::string text;  // the bytes the compiler puts in the program
};

// The characters of a literal, escapes resolved to the bytes they stand for.
std::string Unescape(std::string_view body) {
  std::string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 == body.size()) {
      out += body[i];
      continue;
    }
    const char e = body[++i];
    auto hex = [&](std::size_t max) {
      unsigned v = 0;
      std::size_t n = 0;
      while (n < max && i + 1 < body.size() && std::isxdigit(static_cast<unsigned char>(body[i + 1]))) {
        v = v * 16 + static_cast<unsigned>(std::stoi(std::string(1, body[++i]), nullptr, 16));
        ++n;
      }
      return v;
    };
    switch (e) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case '0': out += '\0'; break;
      case 'x': out += static_cast<char>(hex(2)); break;
      case 'u': {
        // Only escapes of characters a message might hold: put back as UTF-8.
        const unsigned c = hex(4);
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0x800) out += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
        else
          out += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                  static_cast<char>(0x80 | (c & 0x3F))};
        break;
      }
      default: out += e;  // \" \\ \' \?
    }
  }
  return out;
}

// The string literals of one source file; comments and character literals are skipped.
std::vector<Literal> LiteralsOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  std::vector<Literal> out;
  int line = 1;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n') ++line;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      while (i < s.size() && s[i] != '\n') ++i;
      ++line;
    } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const std::size_t end = s.find("*/", i + 2);
      line += static_cast<int>(std::count(s.begin() + static_cast<long>(i), s.begin() + static_cast<long>(end), '\n'));
      i = end + 1;
    } else if (c == '\'') {
      // A character literal (or a digit separator, which the next quote never follows closely).
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      if (j < s.size() && s[j] == '\'' && j - i <= 12) i = j;
    } else if (c == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_') ||
                (i >= 2 && s.compare(i - 2, 2, "u8") == 0))) {
      const std::size_t open = s.find('(', i + 2);
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      const std::size_t end = s.find(close, open);
      const std::string body = s.substr(open + 1, end - open - 1);
      out.push_back({path.string(), line, body});
      line += static_cast<int>(std::count(body.begin(), body.end(), '\n'));
      i = end + close.size() - 1;
    } else if (c == '"') {
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != '"' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      out.push_back({path.string(), line, Unescape(std::string_view(s).substr(i + 1, j - i - 1))});
      i = j;
    }
  }
  return out;
}

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Well-formed UTF-8: every character decodes to a code point of its own length.
bool IsWellFormedUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = text::utf8::CharBytes(s, i);
    const char32_t c = text::utf8::Decode(s, i, n);
    if (c == 0xFFFD && s.compare(i, 3, "\xEF\xBF\xBD") != 0) return false;
    i += n;
  }
  return true;
}

// Two or more characters of U+0080 to U+00FF in a row whose bytes, taken one a character, are
// UTF-8 of something else: UTF-8 once read as Latin-1.
bool HasLatin1Misreading(std::string_view s) {
  std::string bytes;
  auto check = [&bytes] {
    const bool bad = bytes.size() >= 2 && IsWellFormedUtf8(bytes) && !IsAscii(bytes);
    bytes.clear();
    return bad;
  };
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = text::utf8::CharBytes(s, i);
    const char32_t c = text::utf8::Decode(s, i, n);
    if (c >= 0x80 && c <= 0xFF) bytes += static_cast<char>(c);
    else if (check()) return true;
    i += n;
  }
  return check();
}

// A literal whose GB18030 bytes are themselves UTF-8 of other Chinese text: UTF-8 once read as
// GBK. Real Chinese text almost never makes well-formed UTF-8 with three-byte characters in GBK.
bool HasGbkMisreading(std::string_view s) {
  const std::string bytes = text::EncodeGb18030(s);
  if (bytes == s || !IsWellFormedUtf8(bytes)) return false;
  for (std::size_t i = 0; i < bytes.size(); i += text::utf8::CharBytes(bytes, i))
    if (text::utf8::CharBytes(bytes, i) >= 3) return true;
  return false;
}

TEST(SourceLiterals, EveryTextOfTheProgramIsSoundGb18030Text) {
  const fs::path root = fs::path(HYD_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(root));
  std::size_t checked = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    for (const Literal& l : LiteralsOf(e.path())) {
      if (IsAscii(l.text)) continue;
      ++checked;
      SCOPED_TRACE(l.file + ":" + std::to_string(l.line));
      if (!IsWellFormedUtf8(l.text)) {
        // Byte escapes for the codec's own tables and markers are not texts.
        EXPECT_NE(l.file.find("platform/text"), std::string::npos) << "not UTF-8";
        continue;
      }
      std::size_t replaced = 0;
      const std::string back = text::DecodeGb18030(text::EncodeGb18030(l.text), replaced);
      EXPECT_EQ(back, l.text) << "does not come back from GB18030";
      EXPECT_FALSE(HasLatin1Misreading(l.text)) << l.text;
      EXPECT_FALSE(HasGbkMisreading(l.text)) << l.text;
    }
  }
  // The walk found the program's texts at all (a moved source folder must not pass unseen).
  EXPECT_GT(checked, 1000u);
}

// The checks themselves, on the faults they are meant to catch.
TEST(SourceLiterals, MisreadTextsAreRecognised) {
  EXPECT_TRUE(HasLatin1Misreading("已显示为“ï¿½”"));
  EXPECT_FALSE(HasLatin1Misreading("已显示为“�”"));
  EXPECT_FALSE(HasLatin1Misreading("单价×数量±0.5"));
  EXPECT_TRUE(HasGbkMisreading("锟斤拷"));  // "��" read as GBK
  EXPECT_FALSE(HasGbkMisreading("在保存文件时出错，请再保存试试。"));
  EXPECT_FALSE(IsWellFormedUtf8("\xC3("));
}

}  // namespace
