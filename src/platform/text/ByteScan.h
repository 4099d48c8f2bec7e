#pragma once
// Finding one byte value in a run of bytes several at a time, for the readers' hot loops. The
// processor-specific form lives here only: code elsewhere asks kWideByteScan whether the
// sixteen-byte form is there, and falls back to its own portable loop where it is not.
#include <cstddef>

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

}  // namespace text
