/*
 * Checks a stored value against what a property declares, and phrases what a property accepts for
 * messages. acceptsValue first filters by tag through takesTag, then applies each kind's own
 * check: the integer range, known names, or text items.
 */
#include "toolkit/vocabulary/stored_property.h"

#include "toolkit/vocabulary/named_colours.h"

#include <algorithm>

namespace tcm::toolkit {

bool takesName(const StoredProperty& property, std::string_view name)
{
    // A colour property's own names list is not consulted; any entry of the shared colour table is
    // accepted.
    if (property.kind == ValueKind::Colour)
        return findNamedColour(name) != nullptr;
    return nameIndex(property, name).has_value();
}

std::string describeAccepted(const StoredProperty& property)
{
    if (property.kind != ValueKind::Integer)
        return std::string(describe(property.kind));
    return std::string(describe(property.kind)) + " from " + std::to_string(property.integers.minimum) + " to " +
           std::to_string(property.integers.maximum);
}

bool acceptsValue(const StoredProperty& property, const stream::Value& value)
{
    if (!takesTag(property.kind, value.tag))
        return false;
    switch (property.kind) {
    case ValueKind::Integer:
        return property.integers.contains(value.integer);
    case ValueKind::Identifier:
    case ValueKind::Colour:
        // An integer given to a colour property passes with no range check; only an identifier is
        // looked up by name.
        return value.tag != stream::ValueTag::Ident || takesName(property, value.text());
    case ValueKind::Set:
        return std::ranges::all_of(value.names, [&](std::string_view n) { return takesName(property, n); });
    case ValueKind::TextList:
        return std::ranges::all_of(value.items, [](const stream::Value& item) { return isTextTag(item.tag); });
    default:
        return true;
    }
}

std::optional<std::size_t> nameIndex(const StoredProperty& property, std::string_view name)
{
    const auto at = std::ranges::find(property.names, name);
    if (at == property.names.end())
        return std::nullopt;
    // The index follows the list's order: "wsMaximized" in windowStateNames gives 2.
    return static_cast<std::size_t>(at - property.names.begin());
}

}  // namespace tcm::toolkit
