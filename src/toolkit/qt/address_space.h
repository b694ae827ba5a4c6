#pragma once

#include "toolkit/native/startup.h"

#include <cstdint>

namespace tcm::toolkit {

// The address space the program needs: Qt's threads and shared-memory
// images, the font caches and the decoded charts, with room to spare.
inline constexpr std::uint64_t addressSpaceNeeded = std::uint64_t{512} << 20;

// Throws EOutOfMemory, naming both figures, when an address-space limit of
// `limitBytes` is below addressSpaceNeeded.
void requireAddressSpace(std::uint64_t limitBytes);

// checkAddressSpace (toolkit/native/startup.h) throws EOutOfMemory when the
// process's address-space limit (ulimit -v) is below addressSpaceNeeded.
// Below it the libraries Qt stands on fail in ways no caller can recover
// from (fontconfig crashes, GLib aborts, Qt waits for a thread that never
// started), so the program refuses to start.

}  // namespace tcm::toolkit
