/*
 * Refuses to start when the process's address-space limit (RLIMIT_AS) is below addressSpaceNeeded,
 * throwing EOutOfMemory with both sizes in MiB.
 */
#include "toolkit/application/address_space.h"

#include "toolkit/rules/exceptions.h"

#include <sys/resource.h>

#include <string>

namespace tcm::toolkit {

void checkAddressSpace()
{
    rlimit limit{};
    // A failed query or an unlimited limit lets start-up go on.
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= addressSpaceNeeded)
        return;
    // Shifting by 20 gives whole MiB, rounded down: a limit of 3 GiB reads 3072.
    throw EOutOfMemory("Out of memory: the program needs " + std::to_string(addressSpaceNeeded >> 20) +
                       " MiB of address space, the limit is " + std::to_string(limit.rlim_cur >> 20) + " MiB");
}

}  // namespace tcm::toolkit
