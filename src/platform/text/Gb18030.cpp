// GB18030 through glibc iconv, with the GBK euro byte 0x80 handled here because GB18030 has no
// single-byte euro.
#include "platform/text/Gb18030.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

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

// The well-formed two- or three-byte character at s[i]: its length, and its code point in c; 0
// for anything else (ASCII, a four-byte character, a malformed sequence, an encoded surrogate).
// The same characters utf8::CharBytes and utf8::Decode accept.
std::size_t BmpCharacter(std::string_view s, std::size_t i, char32_t& c) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  auto follows = [&](std::size_t k) { return i + k < s.size() && (at(k) & 0xC0) == 0x80; };
  const unsigned char lead = at(0);
  if (lead >= 0xC2 && lead < 0xE0 && follows(1)) {
    c = static_cast<char32_t>((lead & 0x1F) << 6 | (at(1) & 0x3F));
    return 2;
  }
  if (lead >= 0xE0 && lead < 0xF0 && follows(1) && follows(2)) {
    c = static_cast<char32_t>((lead & 0x0F) << 12 | (at(1) & 0x3F) << 6 | (at(2) & 0x3F));
    if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return 3;
  }
  return 0;
}

// The GB18030 bytes of the BMP characters met so far, each found through iconv once: iconv
// spends some hundred instructions on a character, the table a few. The encoding keeps no state,
// so a character's bytes are the same alone as amid others.
class BmpCodes {
 public:
  // A code holds its two or four bytes, the first in the lowest byte; a four-byte code has a
  // digit as its second byte, a two-byte code never has.
  static constexpr uint32_t kUnknown = 0;
  static constexpr uint32_t kUnwritable = 1;  // iconv refuses the character: it is written as "?"

  uint32_t& At(char32_t c) {
    std::unique_ptr<Page>& page = pages_[(c >> 8) & 0xFF];
    if (!page) page = std::make_unique<Page>();  // zeroed: every code unknown
    return (*page)[c & 0xFF];
  }

  // The code of one well-formed character `ch`; kUnknown when iconv gives something the table
  // cannot hold, so that the caller converts it through iconv each time.
  static uint32_t Learn(std::string_view ch, detail::Iconv& encoder) {
    std::string bytes;
    const std::size_t used = encoder.Convert(ch, bytes);
    if (used == 0 && bytes.empty()) return kUnwritable;
    if (used != ch.size()) return kUnknown;
    auto at = [&bytes](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    if (bytes.size() == 2 && !InRange(at(0), 0, 0x80) && !InRange(at(1), '0', '9')) return at(0) | at(1) << 8;
    if (bytes.size() == 4 && !InRange(at(0), 0, 0x80) && InRange(at(1), '0', '9'))
      return at(0) | at(1) << 8 | at(2) << 16 | static_cast<uint32_t>(at(3)) << 24;
    return kUnknown;
  }

  static void Append(uint32_t code, std::string& out) {
    const char bytes[4] = {static_cast<char>(code), static_cast<char>(code >> 8), static_cast<char>(code >> 16),
                           static_cast<char>(code >> 24)};
    out.append(bytes, InRange(static_cast<unsigned char>(bytes[1]), '0', '9') ? 4 : 2);
  }

 private:
  using Page = std::array<uint32_t, 256>;
  std::array<std::unique_ptr<Page>, 256> pages_;
};

}  // namespace

std::string DecodeGb18030(std::string_view bytes) {
  std::size_t replaced = 0;
  return DecodeGb18030(bytes, replaced);
}

std::string DecodeGb18030(std::string_view bytes, std::size_t& replaced) {
  replaced = 0;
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
      ++replaced;
      i += BadSequenceBytes(bytes, i);
    }
  }
  return out;
}

std::string EncodeGb18030(std::string_view utf8) {
  thread_local detail::Iconv encoder("GB18030", "UTF-8");
  thread_local BmpCodes known;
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
  // A run of characters that are not ASCII: each well-formed BMP character through the table,
  // anything else, and all that follows it in the run, through iconv as before.
  auto convertRun = [&](std::string_view run) {
    std::size_t i = 0;
    while (i < run.size()) {
      char32_t c;
      const std::size_t n = BmpCharacter(run, i, c);
      if (n == 0) break;
      uint32_t& code = known.At(c);
      if (code == BmpCodes::kUnknown) code = known.Learn(run.substr(i, n), encoder);
      if (code == BmpCodes::kUnknown) break;
      if (code == BmpCodes::kUnwritable) out += '?';
      else BmpCodes::Append(code, out);
      i += n;
    }
    if (i < run.size()) convert(run.substr(i));
  };
  // ASCII is GB18030's own single bytes, so only the runs of other bytes are converted. No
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
      convertRun(piece.substr(other, next - other));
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
