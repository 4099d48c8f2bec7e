#include "support/SmallDisk.h"

namespace test {

// No small disk of its own can be made for a test here: Mounted() stays false.
SmallDisk::SmallDisk(const std::string&) {}
SmallDisk::~SmallDisk() = default;
void SmallDisk::FillLeaving(std::size_t) const {}

}  // namespace test
