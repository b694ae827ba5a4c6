/*
 * Saves an environment variable as an optional string and restores it: a held value is set,
 * overwriting, and an absent one unsets it.
 */
#include "toolkit/qt/environment.h"

#include <cstdlib>

namespace tcm::toolkit {

std::optional<std::string> environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

void restoreEnvironment(const char* name, const std::optional<std::string>& value)
{
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

}  // namespace tcm::toolkit
