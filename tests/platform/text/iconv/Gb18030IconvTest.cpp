// The codec against glibc's iconv over every code point and every two- and four-byte sequence,
// so that a build without iconv (Windows) reads and writes exactly what the Linux build did
// through iconv. The reference is the codec as it was written on iconv: a failed conversion gives
// U+FFFD (a well-formed unassigned two- or four-byte code as one, anything else one byte), the
// GBK byte 0x80 is the euro both ways, and what iconv cannot write is one "?" a UTF-8 character.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/Utf8.h"

namespace {

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() { iconv_close(cd_); }
  // Appends to out from the start of in to the end or the first byte that does not convert;
  // returns the bytes consumed.
  std::size_t Convert(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    while (inLeft > 0) {
      const std::size_t used = out.size();
      out.resize(used + inLeft * 2 + 16);
      char* outPtr = out.data() + used;
      std::size_t outLeft = out.size() - used;
      const std::size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      const int err = errno;
      out.resize(out.size() - outLeft);
      if (r != static_cast<std::size_t>(-1) || err != E2BIG) break;
    }
    return in.size() - inLeft;
  }

 private:
  iconv_t cd_;
};

bool InRange(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

std::size_t BadSequenceBytes(std::string_view s, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const std::size_t left = s.size() - i;
  if (!InRange(at(0), 0x81, 0xFE) || left < 2) return 1;
  if (InRange(at(1), 0x40, 0x7E) || InRange(at(1), 0x80, 0xFE)) return 2;
  if (left >= 4 && InRange(at(1), 0x30, 0x39) && InRange(at(2), 0x81, 0xFE) && InRange(at(3), 0x30, 0x39))
    return 4;
  return 1;
}

std::string IconvDecode(std::string_view bytes, std::size_t& replaced) {
  static Iconv decoder("UTF-8", "GB18030");
  replaced = 0;
  std::string out;
  std::size_t i = 0;
  while (i < bytes.size()) {
    i += decoder.Convert(bytes.substr(i), out);
    if (i >= bytes.size()) break;
    if (bytes[i] == '\x80') {
      out += "€";
      ++i;
    } else {
      out += "\xEF\xBF\xBD";
      ++replaced;
      i += BadSequenceBytes(bytes, i);
    }
  }
  return out;
}

std::string IconvEncode(std::string_view utf8) {
  static Iconv encoder("GB18030", "UTF-8");
  std::string out;
  auto convert = [&](std::string_view piece) {
    std::size_t i = 0;
    while (i < piece.size()) {
      i += encoder.Convert(piece.substr(i), out);
      if (i >= piece.size()) break;
      out += '?';
      i += text::utf8::CharBytes(piece, i);
    }
  };
  std::size_t from = 0;
  for (std::size_t at; (at = utf8.find("€", from)) != std::string_view::npos; from = at + 3) {
    convert(utf8.substr(from, at - from));
    out += '\x80';
  }
  convert(utf8.substr(from));
  return out;
}

std::string Hex(std::string_view s) {
  std::string out;
  char buf[4];
  for (unsigned char c : s) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  return out;
}

// Compares one input; returns false (after one failure message) so that a broken table reports
// its first few differences instead of a million.
bool SameDecoding(const std::string& bytes) {
  std::size_t replaced = 0, expectedReplaced = 0;
  const std::string decoded = text::DecodeGb18030(bytes, replaced);
  const std::string expected = IconvDecode(bytes, expectedReplaced);
  if (decoded == expected && replaced == expectedReplaced) return true;
  ADD_FAILURE() << "bytes " << Hex(bytes) << "decode to " << Hex(decoded) << "(" << replaced << " replaced), iconv "
                << Hex(expected) << "(" << expectedReplaced << ")";
  return false;
}

bool SameEncoding(const std::string& utf8) {
  const std::string encoded = text::EncodeGb18030(utf8);
  const std::string expected = IconvEncode(utf8);
  if (encoded == expected) return true;
  ADD_FAILURE() << "UTF-8 " << Hex(utf8) << "encodes to " << Hex(encoded) << ", iconv " << Hex(expected);
  return false;
}

constexpr int kMaxFailures = 10;

TEST(Gb18030IconvTest, EveryOneTwoAndFourByteSequenceDecodesAsIconv) {
  int failures = 0;
  auto check = [&](std::string bytes) {
    // Alone, and before ASCII, which an undecodable sequence must not swallow.
    if (!SameDecoding(bytes)) ++failures;
    if (!SameDecoding(bytes + "0\r\n")) ++failures;
    return failures < kMaxFailures;
  };
  for (int b1 = 0; b1 < 256; ++b1) {
    ASSERT_TRUE(check(std::string(1, static_cast<char>(b1))));
    for (int b2 = 0; b2 < 256; ++b2) ASSERT_TRUE(check({static_cast<char>(b1), static_cast<char>(b2)}));
  }
  for (int b1 = 0x81; b1 <= 0xFE; ++b1)
    for (int b2 = 0x30; b2 <= 0x39; ++b2)
      for (int b3 = 0x81; b3 <= 0xFE; ++b3)
        for (int b4 = 0x30; b4 <= 0x39; ++b4)
          ASSERT_TRUE(check({static_cast<char>(b1), static_cast<char>(b2), static_cast<char>(b3), static_cast<char>(b4)}));
  // Four-byte codes broken off or with a wrong third or fourth byte.
  for (int b1 : {0x81, 0x84, 0x90, 0xE3, 0xFE})
    for (int b3 = 0; b3 < 256; ++b3) {
      ASSERT_TRUE(check({static_cast<char>(b1), '\x30', static_cast<char>(b3)}));
      for (int b4 = 0; b4 < 256; ++b4)
        ASSERT_TRUE(check({static_cast<char>(b1), '\x31', static_cast<char>(b3), static_cast<char>(b4)}));
    }
}

TEST(Gb18030IconvTest, EveryCodePointEncodesAsIconvAndReadsBack) {
  int failures = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string utf8 = text::FromCodePoint(c);
    if (!SameEncoding(utf8)) ++failures;
    // Every character GB18030 can write comes back as itself.
    const std::string bytes = text::EncodeGb18030(utf8);
    if (bytes != "?" || c == '?') {
      if (text::DecodeGb18030(bytes) != utf8) {
        ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " does not read back";
        ++failures;
      }
    }
    ASSERT_LT(failures, kMaxFailures);
  }
}

// Malformed UTF-8 (stray continuation bytes, cut-off and overlong characters, encoded
// surrogates, bytes F5-FF) gives the same "?"s, and the text around it the same bytes.
TEST(Gb18030IconvTest, MalformedUtf8EncodesAsIconv) {
  int failures = 0;
  const char* const thirds[] = {"", "a", "\x80", "\xBF", "\x80\x80", "\xBF\xBF" "x", "\xC3\xA9", "中€"};
  for (int b1 = 0x80; b1 < 256; ++b1)
    for (int b2 = 0; b2 < 256; ++b2)
      for (const char* third : thirds) {
        const std::string utf8 = std::string{static_cast<char>(b1), static_cast<char>(b2)} + third;
        if (!SameEncoding(utf8)) ++failures;
        if (!SameEncoding("水" + utf8 + "利")) ++failures;
        ASSERT_LT(failures, kMaxFailures);
      }
}

}  // namespace
