/*
 * Checks at startup that the process's address-space limit leaves room for addressSpaceNeeded.
 */
#include "toolkit/qt/address_space.h"

#include "toolkit/rules/exceptions.h"

#include <sys/resource.h>

#include <string>

namespace tcm::toolkit {

void requireAddressSpace(std::uint64_t limitBytes)
{
    // A limit equal to the need passes; e.g. a 256 MiB limit throws naming 512 MiB and 256 MiB,
    // both rounded down to whole MiB.
    if (limitBytes >= addressSpaceNeeded)
        return;
    throw EOutOfMemory("Out of memory: the program needs " + std::to_string(addressSpaceNeeded >> 20) +
                       " MiB of address space, the limit is " + std::to_string(limitBytes >> 20) + " MiB");
}

void checkAddressSpace()
{
    rlimit limit{};
    // No limit, or no answer from getrlimit, means nothing to check.
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    requireAddressSpace(limit.rlim_cur);
}

}  // namespace tcm::toolkit
