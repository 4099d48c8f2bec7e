#pragma once
// Finding byte values in a run of bytes (and 32-bit words in a run of them) several at a time, for
// the readers' and the writer's hot loops. The processor-specific forms live here only: code
// elsewhere asks kWideByteScan whether the sixteen-byte form is there and falls back to its own
// portable loop where it is not, or calls a whole scan below that carries both forms.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace text {

// Bytes looked at by one WideMatches call.
inline constexpr std::size_t kWideScanBytes = 16;

#if defined(__SSE2__)
// Every x86-64 processor compares sixteen bytes at once.
inline constexpr bool kWideByteScan = true;

// Bit k set where at[k] == byte, for the kWideScanBytes bytes at `at` (no alignment needed).
inline unsigned WideMatches(const char* at, char byte) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(byte))));
}
#else
inline constexpr bool kWideByteScan = false;

// The same answer a byte at a time, so that callers compile everywhere; they look at
// kWideByteScan and take their own word-at-a-time path instead.
inline unsigned WideMatches(const char* at, char byte) {
  unsigned found = 0;
  for (std::size_t k = 0; k < kWideScanBytes; ++k)
    if (at[k] == byte) found |= 1u << k;
  return found;
}
#endif

// How often `counted` stands in `s`, and whether `spotA` or `spotB` stands there at all: a
// composed line's separators and line breaks, looked at in one pass. None of the three is 0.
struct ByteCensus {
  std::size_t count = 0;
  bool spotted = false;
};

inline ByteCensus CountAndSpot(std::string_view s, char counted, char spotA, char spotB) {
  ByteCensus seen;
#if defined(__SSE2__)
  // Each match takes one from a byte lane of `counts`, summed before a lane could run over; the
  // last few bytes are looked at as sixteen with zeros after them, which no byte sought is.
  const __m128i want = _mm_set1_epi8(counted), a = _mm_set1_epi8(spotA), b = _mm_set1_epi8(spotB);
  const __m128i zero = _mm_setzero_si128();
  __m128i spots = zero;
  const char* p = s.data();
  const char* const end = p + s.size();
  while (p < end) {
    __m128i counts = zero;
    for (int chunks = 0; chunks < 255 && p < end; ++chunks, p += 16) {
      __m128i v;
      if (end - p >= 16) {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      } else {
        alignas(16) char last[16] = {};
        std::memcpy(last, p, static_cast<std::size_t>(end - p));
        v = _mm_load_si128(reinterpret_cast<const __m128i*>(last));
      }
      counts = _mm_add_epi8(counts, _mm_cmpeq_epi8(v, want));
      spots = _mm_or_si128(spots, _mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_cmpeq_epi8(v, b)));
    }
    const __m128i sums = _mm_sad_epu8(_mm_sub_epi8(zero, counts), zero);
    seen.count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                  static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
  seen.spotted = _mm_movemask_epi8(spots) != 0;
#else
  constexpr uint64_t kOnes = 0x0101010101010101ULL, kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  // The high bit of each byte of x that is 0, and of no other.
  auto zeroBytes = [](uint64_t x) { return ~(((x & kLow7) + kLow7) | x | kLow7); };
  const auto lanes = [](char c) { return kOnes * static_cast<unsigned char>(c); };
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    uint64_t v;
    std::memcpy(&v, s.data() + i, sizeof v);
    // One bit a matching byte, summed into the top byte.
    seen.count += static_cast<std::size_t>(((zeroBytes(v ^ lanes(counted)) >> 7) * kOnes) >> 56);
    if (zeroBytes(v ^ lanes(spotA)) | zeroBytes(v ^ lanes(spotB))) seen.spotted = true;
  }
  for (; i < s.size(); ++i) {
    seen.count += s[i] == counted;
    if (s[i] == spotA || s[i] == spotB) seen.spotted = true;
  }
#endif
  return seen;
}

// The `sep` bytes of the line that starts at `begin`, which ends at its first `stop` byte or at
// `end`: their offsets from `begin`, in order, into `out`, at least the first `cuts` of them where
// the line holds so many (a few more may follow: `out` has room for cuts + 16); how many, and
// the line's end in `lineEnd`. A file's line cut into fields in the same pass that finds its end;
// the bytes up to `end` may be read past the line's own.
inline std::size_t CutLine(const char* begin, const char* end, char sep, char stop, std::size_t cuts, uint32_t* out,
                           const char*& lineEnd) {
  uint32_t* o = out;
  uint32_t* const full = out + cuts;
  const char* p = begin;
#if defined(__SSE2__)
  const __m128i seps = _mm_set1_epi8(sep), stops = _mm_set1_epi8(stop);
  for (; end - p >= 16; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto stopAt = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, stops)));
    if (o < full) {
      auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, seps)));
      // Only the separators before the line's end.
      if (stopAt != 0) found &= (stopAt & (0u - stopAt)) - 1;
      const auto base = static_cast<uint32_t>(p - begin);
      for (; found != 0; found &= found - 1) *o++ = base + static_cast<uint32_t>(std::countr_zero(found));
    }
    if (stopAt != 0) {
      lineEnd = p + std::countr_zero(stopAt);
      return static_cast<std::size_t>(o - out);
    }
  }
#endif
  for (; p < end && *p != stop; ++p)
    if (*p == sep && o < full) *o++ = static_cast<uint32_t>(p - begin);
  lineEnd = p;
  return static_cast<std::size_t>(o - out);
}

// The first index of words[from, end) whose word is none of a, b and c (end when every one is):
// a row's style ids passed over where they write nothing.
inline int FirstWordNotIn(std::span<const uint32_t> words, int from, int end, uint32_t a, uint32_t b, uint32_t c) {
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi32(static_cast<int>(a)), vb = _mm_set1_epi32(static_cast<int>(b)),
                vc = _mm_set1_epi32(static_cast<int>(c));
  for (; from + 4 <= end; from += 4) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words.data() + from));
    const __m128i same = _mm_or_si128(_mm_cmpeq_epi32(v, va), _mm_or_si128(_mm_cmpeq_epi32(v, vb), _mm_cmpeq_epi32(v, vc)));
    const auto passed = static_cast<unsigned>(_mm_movemask_epi8(same));
    if (passed != 0xFFFF) return from + std::countr_zero(~passed) / 4;
  }
#endif
  while (from < end && (words[from] == a || words[from] == b || words[from] == c)) ++from;
  return from;
}

}  // namespace text
