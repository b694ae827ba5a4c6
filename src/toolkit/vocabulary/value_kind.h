#pragma once

#include "stream/value_tag.h"

#include <string_view>

namespace tcm::toolkit {

// What a stored property accepts.
enum class ValueKind {
    Integer,     // any integer width
    Boolean,     // true / false
    Text,        // 8-bit, long, UTF-8 or wide string
    Identifier,  // one of the property's names
    Colour,      // a colour name or a raw 0x00BBGGRR integer
    Set,         // a set whose members are among the property's names
    Bytes,       // a byte block (pictures, glyphs)
    TextList,    // a list of strings (text box lines)
    Handler,     // an identifier naming a handler method of the window
};

// Whether a value with this tag can be of this kind. Names (identifiers, set
// members, list items) are checked separately.
bool takesTag(ValueKind kind, stream::ValueTag tag);

bool isTextTag(stream::ValueTag tag);

// "an integer", "true or false", ... for messages.
std::string_view describe(ValueKind kind);

}  // namespace tcm::toolkit
