#pragma once

#include <optional>
#include <string>

namespace tcm::toolkit {

// An environment variable's value, or nothing when it is unset.
std::optional<std::string> environmentValue(const char* name);

// Puts a variable back as `environmentValue` read it: set, or unset.
void restoreEnvironment(const char* name, const std::optional<std::string>& value);

}  // namespace tcm::toolkit
