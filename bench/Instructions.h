#pragma once
// Instruction counts beside the times. Times of one binary spread widely on a shared machine;
// the instruction count of the same work does not. scripts/bench runs every benchmark once more
// under valgrind's callgrind with instrumentation off at the start: only what runs between a
// Counted's construction and its end (or between Pause and Resume's counterparts) is counted.
// Outside valgrind these are a handful of instructions each.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

namespace bench {

// Counts its scope: put one at the top of a benchmark's loop body.
class Counted {
 public:
  Counted() { CALLGRIND_START_INSTRUMENTATION; }
  ~Counted() { CALLGRIND_STOP_INSTRUMENTATION; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};

// PauseTiming / ResumeTiming that also leave the paused part out of the count.
inline void Pause(benchmark::State& state) {
  CALLGRIND_STOP_INSTRUMENTATION;
  state.PauseTiming();
}
inline void Resume(benchmark::State& state) {
  state.ResumeTiming();
  CALLGRIND_START_INSTRUMENTATION;
}

}  // namespace bench
