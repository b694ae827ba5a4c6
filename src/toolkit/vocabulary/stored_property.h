#pragma once

#include "stream/value.h"
#include "toolkit/vocabulary/value_kind.h"

#include <optional>
#include <span>
#include <string_view>

namespace tcm::toolkit {

// One property a class takes from a window description.
struct StoredProperty {
    std::string_view name;  // as stored, dotted for sub-objects ("Font.Height")
    ValueKind kind;
    // Identifier: the names it may hold, in the order of the enumeration they
    // stand for. Set: the members it may hold. Colour: see namedColours().
    std::span<const std::string_view> names = {};
};

// Whether `name` is a value (Identifier, Colour) or a member (Set) the
// property accepts.
bool takesName(const StoredProperty& property, std::string_view name);

// Whether a stored value is one the property accepts: of its kind, and
// holding only names it accepts.
bool acceptsValue(const StoredProperty& property, const stream::Value& value);

// The position of an identifier among the property's names.
std::optional<std::size_t> nameIndex(const StoredProperty& property, std::string_view name);

}  // namespace tcm::toolkit
