// GB18030 from the generated mapping tables, with the GBK euro byte 0x80 handled here because
// GB18030 has no single-byte euro. No call to the system: every build reads and writes the same
// bytes.
#include "platform/text/Gb18030.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/text/Gb18030Table.h"
#include "platform/text/Utf8.h"

namespace text {

namespace {

using namespace detail;

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
constexpr char32_t kEuro = 0x20AC;
constexpr char kEuroGbk = '\x80';

bool InRange(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

// A code holds its two or four bytes, the first in the lowest byte; a four-byte code has a digit
// as its second byte, a two-byte code never has. 0: the character cannot be written.
uint32_t PackTwo(int lead, int trail) { return static_cast<uint32_t>(lead | trail << 8); }

uint32_t PackFour(uint32_t linear) {
  const uint32_t b4 = 0x30 + linear % 10;
  linear /= 10;
  const uint32_t b3 = 0x81 + linear % 126;
  linear /= 126;
  const uint32_t b2 = 0x30 + linear % 10;
  const uint32_t b1 = 0x81 + linear / 10;
  return b1 | b2 << 8 | b3 << 16 | b4 << 24;
}

// The encoding side, built once from the decoding tables: the decoding's inverse (the first code
// of a character read from two wins, two-byte codes before four-byte ones), then the exceptions.
class Encoder {
 public:
  Encoder() : bmp_(std::make_unique<std::array<uint32_t, 0x10000>>()) {
    bmp_->fill(0);
    for (int lead = 0; lead < kGb18030Leads; ++lead)
      for (int trail = 0; trail < kGb18030Trails; ++trail)
        if (const char32_t c = kGb18030TwoByte[lead * kGb18030Trails + trail])
          Learn(c, PackTwo(0x81 + lead, 0x40 + trail));
    std::stable_sort(supplementary_.begin(), supplementary_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    supplementary_.erase(std::unique(supplementary_.begin(), supplementary_.end(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; }),
                         supplementary_.end());
    for (std::size_t r = 0; r < kGb18030FourByteCount; ++r) {
      const FourByteRange& range = kGb18030FourByte[r];
      if (range.first >= 0x10000) {
        byCharacter_.push_back(range);
        continue;
      }
      for (uint32_t k = 0; k < range.count; ++k) {
        uint32_t& code = (*bmp_)[range.first + k];
        if (code == 0) code = PackFour(range.linear + k);
      }
    }
    std::sort(byCharacter_.begin(), byCharacter_.end(),
              [](const FourByteRange& a, const FourByteRange& b) { return a.first < b.first; });
    for (std::size_t e = 0; e < kGb18030EncodeExceptionCount; ++e) {
      const EncodeException& x = kGb18030EncodeExceptions[e];
      if (x.c == 0) continue;
      const uint32_t code = x.length == 0 ? 0 : x.bytes;
      if (x.c < 0x10000) (*bmp_)[x.c] = code;
      else exceptions_.push_back({x.c, code});
    }
    std::sort(exceptions_.begin(), exceptions_.end());
    bmpCodes_ = bmp_->data();
  }

  // The codes of the characters of the BMP by code point; 0 where GB18030 cannot write one.
  const uint32_t* BmpCodes() const { return bmpCodes_; }
  // The code of a character above ASCII; 0 when GB18030 cannot write it.
  uint32_t Code(char32_t c) const {
    if (c < 0x10000) return bmpCodes_[c];
    if (auto it = Find(exceptions_, c)) return *it;
    if (auto it = Find(supplementary_, c)) return *it;
    const auto it = std::upper_bound(byCharacter_.begin(), byCharacter_.end(), c,
                                     [](char32_t v, const FourByteRange& r) { return v < r.first; });
    if (it == byCharacter_.begin()) return 0;
    const FourByteRange& r = *(it - 1);
    if (c - r.first >= r.count) return 0;
    return PackFour(r.linear + (c - r.first));
  }

 private:
  using Pairs = std::vector<std::pair<char32_t, uint32_t>>;

  void Learn(char32_t c, uint32_t code) {
    if (c < 0x10000) {
      if ((*bmp_)[c] == 0) (*bmp_)[c] = code;
    } else {
      supplementary_.push_back({c, code});
    }
  }

  static const uint32_t* Find(const Pairs& v, char32_t c) {
    const auto it = std::lower_bound(v.begin(), v.end(), c, [](const auto& p, char32_t x) { return p.first < x; });
    return it != v.end() && it->first == c ? &it->second : nullptr;
  }

  std::unique_ptr<std::array<uint32_t, 0x10000>> bmp_;
  const uint32_t* bmpCodes_ = nullptr;
  Pairs supplementary_;  // supplementary characters with a two-byte code
  Pairs exceptions_;
  std::vector<FourByteRange> byCharacter_;  // four-byte ranges of supplementary characters
};

// The well-formed two- or three-byte character at s[i]: its length, and its code point in c; 0
// for anything else (ASCII, a four-byte character, a malformed sequence, an encoded surrogate).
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

const Encoder& TheEncoder() {
  static const Encoder encoder;
  return encoder;
}

// The character of a four-byte code; 0 when it has none.
char32_t FourByteCharacter(uint32_t linear) {
  const FourByteRange* end = kGb18030FourByte + kGb18030FourByteCount;
  const FourByteRange* it = std::upper_bound(kGb18030FourByte, end, linear,
                                             [](uint32_t v, const FourByteRange& r) { return v < r.linear; });
  if (it == kGb18030FourByte) return 0;
  --it;
  return linear - it->linear < it->count ? it->first + (linear - it->linear) : 0;
}

}  // namespace

std::string DecodeGb18030(std::string_view bytes) {
  std::size_t replaced = 0;
  return DecodeGb18030(bytes, replaced);
}

// An undecodable sequence gives one U+FFFD: a well-formed but unassigned two- or four-byte code
// as one character; anything else gives up one byte so that following ASCII (line ends) survives.
// The text goes through a small buffer, a block at a time: a project file holds millions of
// characters, and one append a byte costs several times the decoding itself.
std::string DecodeGb18030(std::string_view bytes, std::size_t& replaced) {
  replaced = 0;
  const std::size_t size = bytes.size();
  const unsigned char* const in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::string out;
  out.reserve(size + size / 2);
  // Each step writes at most eight bytes; the block is small enough to be copied out without the
  // string copy meant for long moves.
  constexpr std::ptrdiff_t kStep = 8;
  char block[2048];
  char* o = block;
  char* const limit = block + sizeof block;
  auto flush = [&] {
    out.append(block, static_cast<std::size_t>(o - block));
    o = block;
  };
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  while (i < size) {
    if (limit - o < kStep) flush();
    // ASCII eight bytes at a time; a word that ends the run is copied whole and its ASCII bytes
    // kept (the rest is written over next).
    if (i + 8 <= size) {
      uint64_t word;
      std::memcpy(&word, in + i, sizeof word);
      std::memcpy(o, &word, sizeof word);
      const uint64_t high = word & kHighBits;
      if (high == 0) {
        o += 8;
        i += 8;
        continue;
      }
      const std::size_t ascii = static_cast<std::size_t>(std::countr_zero(high)) / 8;
      o += ascii;
      i += ascii;
      // A character takes at most four bytes.
      if (limit - o < 4) continue;
    } else if (in[i] < 0x80) {
      *o++ = static_cast<char>(in[i++]);
      continue;
    }
    const unsigned char lead = in[i];
    if (lead == 0x80) {
      o = utf8::Put(kEuro, o);
      ++i;
      continue;
    }
    char32_t c = 0;
    std::size_t length = 1;
    if (lead <= 0xFE && i + 1 < size) {
      const unsigned char second = in[i + 1];
      if (InRange(second, 0x40, 0x7E) || InRange(second, 0x80, 0xFE)) {
        length = 2;
        c = kGb18030TwoByte[(lead - 0x81) * kGb18030Trails + (second - 0x40)];
      } else if (InRange(second, 0x30, 0x39) && i + 3 < size && InRange(in[i + 2], 0x81, 0xFE) &&
                 InRange(in[i + 3], 0x30, 0x39)) {
        length = 4;
        c = FourByteCharacter(((static_cast<uint32_t>(lead - 0x81) * 10 + (second - 0x30)) * 126 + (in[i + 2] - 0x81)) *
                                  10 +
                              (in[i + 3] - 0x30));
      }
    }
    if (c != 0) {
      o = utf8::Put(c, o);
    } else {
      std::memcpy(o, kReplacementUtf8.data(), kReplacementUtf8.size());
      o += kReplacementUtf8.size();
      ++replaced;
    }
    i += length;
  }
  flush();
  return out;
}

// Malformed UTF-8 and characters GB18030 cannot write become "?", one for each character as
// utf8::CharBytes steps.
std::string EncodeGb18030(std::string_view utf8) {
  std::string out;
  AppendGb18030(utf8, out);
  return out;
}

namespace {

constexpr std::size_t kGb18030Slack = 16;

// The two or four bytes of a code written at o, with room for four; gives their end.
char* PutCode(uint32_t code, char* o) {
  o[0] = static_cast<char>(code);
  o[1] = static_cast<char>(code >> 8);
  o[2] = static_cast<char>(code >> 16);
  o[3] = static_cast<char>(code >> 24);
  return o + (InRange(static_cast<unsigned char>(o[1]), '0', '9') ? 4 : 2);
}

// Encodes utf8[i, end) to o, a run of ASCII or a character begun before `end` taken whole (they
// go on past it by fifteen bytes at most); o has room for two bytes a byte of what is taken and
// kGb18030Slack more. Gives the end.
char* EncodePiece(const Encoder& encoder, std::string_view utf8, std::size_t& from, std::size_t end, char* o) {
  const std::size_t size = utf8.size();
  const unsigned char* const in = reinterpret_cast<const unsigned char*>(utf8.data());
  constexpr uint64_t kHighBits = 0x8080808080808080ULL;
  // Held here, not behind a reference or in the encoder, which the bytes written could alias.
  std::size_t i = from;
  const uint32_t* const bmp = encoder.BmpCodes();
  while (i < end) {
    if (in[i] < 0x80) {
      // ASCII sixteen or eight bytes at a time; the block that ends the run is copied whole and
      // its ASCII bytes kept (the rest is written over next).
#if defined(__SSE2__)
      if (i + 16 <= size) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
        const std::size_t ascii = high == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(high));
        o += ascii;
        i += ascii;
        continue;
      }
#endif
      if (i + 8 <= size) {
        uint64_t word;
        std::memcpy(&word, in + i, sizeof word);
        std::memcpy(o, &word, sizeof word);
        const uint64_t high = word & kHighBits;
        const std::size_t ascii = high == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(high)) / 8;
        o += ascii;
        i += ascii;
        continue;
      }
      *o++ = static_cast<char>(in[i++]);
      continue;
    }
    // A well-formed three-byte character with a code of its own: every Chinese character.
    if (i + 2 < size && (in[i] & 0xF0) == 0xE0 && (in[i + 1] & 0xC0) == 0x80 && (in[i + 2] & 0xC0) == 0x80) {
      const char32_t c = static_cast<char32_t>((in[i] & 0x0F) << 12 | (in[i + 1] & 0x3F) << 6 | (in[i + 2] & 0x3F));
      if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF) && c != kEuro) {
        if (const uint32_t code = bmp[c]) {
          o = PutCode(code, o);
          i += 3;
          continue;
        }
      }
    }
    char32_t c;
    std::size_t n = BmpCharacter(utf8, i, c);
    if (n == 0) {
      n = utf8::CharBytes(utf8, i);
      c = utf8::Decode(utf8, i, n);
      if (c == 0xFFFD && utf8.substr(i, n) != kReplacementUtf8) c = 0;  // malformed
    }
    i += n;
    if (c == kEuro) {
      *o++ = kEuroGbk;
    } else if (const uint32_t code = c == 0 ? 0 : encoder.Code(c)) {
      o = PutCode(code, o);
    } else {
      *o++ = '?';
    }
  }
  from = i;
  return o;
}

}  // namespace

char* WriteGb18030(std::string_view utf8, char* out) {
  std::size_t i = 0;
  return EncodePiece(TheEncoder(), utf8, i, utf8.size(), out);
}

// The text goes a piece at a time into room made for it at once: a project file is millions of
// characters, and an append a character costs several times the look-up.
void AppendGb18030(std::string_view utf8, std::string& out) {
  const Encoder& encoder = TheEncoder();
  const std::size_t size = utf8.size();
  constexpr std::size_t kPiece = std::size_t{16} << 10;
  constexpr std::size_t kPast = 32 + kGb18030Slack;
  // Room for text that keeps its length and the last piece's room past it, growing as a string
  // grows when pieces come one after another.
  const std::size_t want = out.size() + size + std::min(size, kPiece) + kPast;
  if (out.capacity() < want) out.reserve(std::max(want, 2 * out.capacity()));
  std::size_t i = 0;
  std::size_t used = out.size();
  while (i < size) {
    const std::size_t end = std::min(size, i + kPiece);
    // A run begun before `end` may go on past it by fifteen bytes, a character by three.
    out.resize(used + 2 * (end - i) + kPast);
    char* const first = out.data() + used;
    used += static_cast<std::size_t>(EncodePiece(encoder, utf8, i, end, first) - first);
  }
  out.resize(used);
}

}  // namespace text
