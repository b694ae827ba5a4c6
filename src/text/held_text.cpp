#include "held_text.h"

// The conversions are the platform's: posix/held_conversion.cpp and
// win32/held_conversion.cpp.

namespace tcm::text {

void appendHeldLine(std::string& held, std::string_view line)
{
    held += line;
    held += "\r\n";
}

}  // namespace tcm::text
