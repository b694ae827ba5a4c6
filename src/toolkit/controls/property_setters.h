#pragma once

#include "bytes/kept_bytes.h"
#include "stream/value.h"
#include "toolkit/paint/stored_colour.h"
#include "toolkit/objects/published.h"
#include "toolkit/vocabulary/stored_property.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace tcm::toolkit {

// The window a description is being applied to and what its class
// publishes, for what refers to it by name (handlers), and how long the
// description's bytes last: values that last as long as the process may be
// kept as views instead of copies.
class LoadContext {
public:
    LoadContext(TObject& window, const PublishedTable& published,
                bytes::Lifetime lifetime = bytes::Lifetime::Temporary)
        : window_(window), published_(published), lifetime_(lifetime)
    {
    }
    TObject& window() const { return window_; }
    const PublishedTable& published() const { return published_; }
    bytes::Lifetime descriptionLifetime() const { return lifetime_; }

private:
    TObject& window_;
    const PublishedTable& published_;
    bytes::Lifetime lifetime_;
};

// Applies one stored value to an object. The value has already been checked
// against `property`: its kind and any names it holds are ones it accepts.
using ApplyStored = void (*)(TObject& target, const stream::Value& value, const StoredProperty& property,
                             LoadContext& context);

// How a class applies one of the properties its vocabulary lists.
struct PropertySetter {
    std::string_view name;
    ValueKind kind;
    ApplyStored apply;
};

// Refuses a stored value: EReadError "Invalid property value".
[[noreturn]] void throwInvalidValue();

// Conversions of values already checked against their property.
// Text as UTF-8; stored 8-bit text is in the locale's character set.
std::string textValue(const stream::Value& v);
std::u16string wideChars(const stream::Value& v);
TColor colourValue(const stream::Value& v);

// ---- Row helpers: one per value kind, each taking the setter it calls. A
// setter is a member function of the class or a free function taking it.

template <class>
struct SetterTraits;
template <class C, class R, class A>
struct SetterTraits<R (C::*)(A)> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct SetterTraits<R (*)(C&, A)> {
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
};

template <auto Setter>
void callSetter(TObject& o, typename SetterTraits<decltype(Setter)>::Arg value)
{
    using C = typename SetterTraits<decltype(Setter)>::Class;
    // The loader applies a class's setters only to objects of that class.
    static_assert(std::is_base_of_v<TObject, C>);
    C* target = static_cast<C*>(&o);
    if constexpr (std::is_member_function_pointer_v<decltype(Setter)>)
        (target->*Setter)(std::move(value));
    else
        Setter(*target, std::move(value));
}

template <auto Setter>
constexpr PropertySetter integerRow(std::string_view name)
{
    return {name, ValueKind::Integer,
            [](TObject& o, const stream::Value& v, const StoredProperty&, LoadContext&) {
                callSetter<Setter>(o, v.integer);
            }};
}

template <auto Setter>
constexpr PropertySetter booleanRow(std::string_view name)
{
    return {name, ValueKind::Boolean,
            [](TObject& o, const stream::Value& v, const StoredProperty&, LoadContext&) {
                callSetter<Setter>(o, v.tag == stream::ValueTag::True);
            }};
}

template <auto Setter>
constexpr PropertySetter textRow(std::string_view name)
{
    return {name, ValueKind::Text, [](TObject& o, const stream::Value& v, const StoredProperty&, LoadContext&) {
                callSetter<Setter>(o, textValue(v));
            }};
}

template <auto Setter>
constexpr PropertySetter colourRow(std::string_view name)
{
    return {name, ValueKind::Colour,
            [](TObject& o, const stream::Value& v, const StoredProperty&, LoadContext&) {
                callSetter<Setter>(o, colourValue(v));
            }};
}

// An identifier: the enumerator at the identifier's place in the property's names.
template <auto Setter>
constexpr PropertySetter choiceRow(std::string_view name)
{
    using E = typename SetterTraits<decltype(Setter)>::Arg;
    static_assert(std::is_enum_v<E>);
    return {name, ValueKind::Identifier,
            [](TObject& o, const stream::Value& v, const StoredProperty& p, LoadContext&) {
                callSetter<Setter>(o, static_cast<E>(*nameIndex(p, v.text())));
            }};
}

// The kinds whose values each class reads in its own way (sets, byte
// blocks, lists, handlers).
constexpr PropertySetter customRow(std::string_view name, ValueKind kind, ApplyStored apply)
{
    return {name, kind, apply};
}

}  // namespace tcm::toolkit
