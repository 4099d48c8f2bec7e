#pragma once
// The heap a benchmark's data hold: the bytes malloc handed out, those of the large blocks it
// maps on its own (a long worksheet's arrays) included, which mallinfo2's uordblks leaves out.
#include <malloc.h>

#include <cstddef>

namespace bench {

inline std::size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

}  // namespace bench
