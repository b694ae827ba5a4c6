#pragma once

#include "stream/value.h"
#include "toolkit/vocabulary/value_kind.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tcm::toolkit {

// The integers an integer property accepts, both ends included.
struct IntegerRange {
    std::int32_t minimum = std::numeric_limits<std::int32_t>::min();
    std::int32_t maximum = std::numeric_limits<std::int32_t>::max();

    constexpr bool contains(std::int32_t value) const { return minimum <= value && value <= maximum; }
};

// One property a class takes from a window description.
struct StoredProperty {
    std::string_view name;  // as stored, dotted for sub-objects ("Font.Height")
    ValueKind kind;
    // Identifier: the names it may hold, in the order of the enumeration they
    // stand for. Set: the members it may hold. Colour: see namedColours().
    std::span<const std::string_view> names = {};
    // Integer: the values it may hold.
    IntegerRange integers = {};
};

// What the property takes, for messages: "an integer from 0 to 32767",
// "a string", ...
std::string describeAccepted(const StoredProperty& property);

// Whether `name` is a value (Identifier, Colour) or a member (Set) the
// property accepts.
bool takesName(const StoredProperty& property, std::string_view name);

// Whether a stored value is one the property accepts: of its kind, inside
// its range (integers), and holding only names it accepts.
bool acceptsValue(const StoredProperty& property, const stream::Value& value);

// The position of an identifier among the property's names.
std::optional<std::size_t> nameIndex(const StoredProperty& property, std::string_view name);

}  // namespace tcm::toolkit
