/*
 * Holds 32 MiB aside and frees it when operator new fails, before bad_alloc is thrown, so that
 * handling the error has memory to work with.
 */
#include "platform/sys/MemoryReserve.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace sys {

namespace {

constexpr std::size_t kReserveBytes = std::size_t{32} << 20;
void* reserve = nullptr;

void OnAllocationFailure() {
  std::free(reserve);
  reserve = nullptr;
  throw std::bad_alloc();
}

}  // namespace

void ArmMemoryReserve() {
  // Once spent, the reserve stays empty until this runs again.
  if (!reserve) reserve = std::malloc(kReserveBytes);
}

void InstallMemoryReserve() {
  ArmMemoryReserve();
  std::set_new_handler(OnAllocationFailure);
}

}  // namespace sys
