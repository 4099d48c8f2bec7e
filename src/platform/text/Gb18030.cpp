// GB18030 through glibc iconv, with the GBK euro byte 0x80 handled here because GB18030 has no
// single-byte euro.
#include "platform/text/Gb18030.h"

#include <cstdint>
#include <cstring>

#include "platform/text/Iconv.h"
#include "platform/text/Utf8.h"

namespace text {

namespace {

constexpr std::string_view kEuroUtf8 = "\xE2\x82\xAC";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
constexpr char kEuroGbk = '\x80';

bool InRange(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

// Bytes taken by an undecodable sequence: a well-formed but unassigned two- or four-byte code is
// one character; anything else gives up one byte so that following ASCII (line ends) survives.
std::size_t BadSequenceBytes(std::string_view s, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const std::size_t left = s.size() - i;
  if (!InRange(at(0), 0x81, 0xFE) || left < 2) return 1;
  if (InRange(at(1), 0x40, 0x7E) || InRange(at(1), 0x80, 0xFE)) return 2;
  if (left >= 4 && InRange(at(1), 0x30, 0x39) && InRange(at(2), 0x81, 0xFE) && InRange(at(3), 0x30, 0x39))
    return 4;
  return 1;
}

// The end of the run of ASCII bytes that starts at s[i], eight bytes at a time.
std::size_t AsciiRunEnd(std::string_view s, std::size_t i) {
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  while (i + 8 <= s.size()) {
    uint64_t word;
    std::memcpy(&word, s.data() + i, sizeof word);
    if (word & kHighBits) break;
    i += 8;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

}  // namespace

std::string DecodeGb18030(std::string_view bytes) {
  thread_local detail::Iconv decoder("UTF-8", "GB18030");
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  std::size_t i = 0;
  while (i < bytes.size()) {
    i += decoder.Convert(bytes.substr(i), out);
    if (i >= bytes.size()) break;
    if (bytes[i] == kEuroGbk) {
      out += kEuroUtf8;
      ++i;
    } else {
      out += kReplacementUtf8;
      i += BadSequenceBytes(bytes, i);
    }
  }
  return out;
}

std::string EncodeGb18030(std::string_view utf8) {
  thread_local detail::Iconv encoder("GB18030", "UTF-8");
  std::string out;
  out.reserve(utf8.size());
  auto convert = [&](std::string_view piece) {
    std::size_t i = 0;
    while (i < piece.size()) {
      i += encoder.Convert(piece.substr(i), out);
      if (i >= piece.size()) break;
      out += '?';  // malformed UTF-8, or a character GB18030 cannot write
      i += utf8::CharBytes(piece, i);
    }
  };
  // ASCII is GB18030's own single bytes, so only the runs of other bytes go through iconv. No
  // character, and no malformed sequence CharBytes skips, takes in an ASCII byte, so the runs
  // convert exactly as the whole text would.
  auto encodePiece = [&](std::string_view piece) {
    std::size_t i = 0;
    while (i < piece.size()) {
      const std::size_t other = AsciiRunEnd(piece, i);
      out.append(piece.data() + i, other - i);
      if (other >= piece.size()) break;
      std::size_t next = other;
      while (next < piece.size() && static_cast<unsigned char>(piece[next]) >= 0x80) ++next;
      convert(piece.substr(other, next - other));
      i = next;
    }
  };
  std::size_t from = 0;
  for (std::size_t at; (at = utf8.find(kEuroUtf8, from)) != std::string_view::npos; from = at + kEuroUtf8.size()) {
    encodePiece(utf8.substr(from, at - from));
    out += kEuroGbk;
  }
  encodePiece(utf8.substr(from));
  return out;
}

}  // namespace text
