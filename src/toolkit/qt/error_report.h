#pragma once

#include "toolkit/native/startup.h"
#include "toolkit/rules/exceptions.h"

#include <cstdint>
#include <string>

class QString;

namespace tcm::toolkit {

// The module (executable or shared library) holding a code address, by file
// name without directory, and the address's offset from the module's start.
struct CodeLocation {
    std::string module;
    std::uint32_t offset = 0;
};
CodeLocation locateCode(const void* address);

// A modal error box with one OK button; returns when it is dismissed.
void showErrorBox(const QString& caption, const QString& text);

// currentExceptionReport and reportStartupFailure (toolkit/native/startup.h)
// are made here from the module table (dladdr) and shown in such a box.

}  // namespace tcm::toolkit
