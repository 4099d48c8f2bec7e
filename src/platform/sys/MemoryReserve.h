#pragma once
// Memory held back for the moment an allocation fails. The new-handler gives it up and throws
// std::bad_alloc, so that the command that ran out can unwind and its message still be shown
// (the message needs memory too); Arm takes it again once there is room.
namespace sys {

// Takes the reserve (where there is room for it) and installs the new-handler that gives it up.
void InstallMemoryReserve();
// Takes the reserve again after it was given up; nothing when there is no room yet.
void ArmMemoryReserve();

}  // namespace sys
