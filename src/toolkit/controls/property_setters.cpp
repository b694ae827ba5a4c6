/*
 * Turns stored values that have already been checked into the toolkit's own types: text as UTF-8,
 * wide text as UTF-16, and colours from integers or names. The row helpers pass their results to
 * setters, and throwInvalidValue refuses a value.
 */
#include "toolkit/controls/property_setters.h"

#include "toolkit/rules/exceptions.h"

#include "text/held_text.h"
#include "text/locale_codeset.h"
#include "text/unicode.h"
#include "toolkit/vocabulary/named_colours.h"

namespace tcm::toolkit {

using stream::ValueTag;

void throwInvalidValue()
{
    throw EReadError("Invalid property value");
}

std::u16string wideChars(const stream::Value& v)
{
    // Wide strings are read one UTF-16 unit at a time through wideAt.
    std::u16string wide(v.wideCount(), u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = v.wideAt(i);
    return wide;
}

std::string textValue(const stream::Value& v)
{
    switch (v.tag) {
    case ValueTag::String:
    case ValueTag::LString:
        // Stored 8-bit text is in the locale's character set.
        return text::heldToUtf8(v.text(), text::localeCodeset());
    case ValueTag::Utf8String:
        return std::string(v.text());
    case ValueTag::WString:
        return text::utf16ToUtf8(wideChars(v));
    default:
        // Other tags give empty text.
        return {};
    }
}

TColor colourValue(const stream::Value& v)
{
    if (v.isInteger())
        return TColor::rgb(static_cast<std::uint32_t>(v.integer));
    const NamedColour* named = findNamedColour(v.text());
    // A name with no named colour falls back to rgb(0).
    return named ? TColor::named(*named) : TColor::rgb(0);
}

}  // namespace tcm::toolkit
