/*
 * Maps each property kind to the stream value tags that may carry it, and to the phrase used in
 * messages. Both switches cover every kind, so their trailing returns serve only values outside
 * the enumeration.
 */
#include "toolkit/vocabulary/value_kind.h"

namespace tcm::toolkit {

using stream::ValueTag;

bool isTextTag(ValueTag tag)
{
    // All four string encodings count as text; takesTag and the list-item check in acceptsValue
    // both rely on this.
    return tag == ValueTag::String || tag == ValueTag::LString || tag == ValueTag::Utf8String ||
           tag == ValueTag::WString;
}

namespace {

bool isIntegerTag(ValueTag tag)
{
    return tag == ValueTag::Int8 || tag == ValueTag::Int16 || tag == ValueTag::Int32;
}

}  // namespace

bool takesTag(ValueKind kind, ValueTag tag)
{
    switch (kind) {
    case ValueKind::Integer: return isIntegerTag(tag);
    case ValueKind::Boolean: return tag == ValueTag::True || tag == ValueTag::False;
    case ValueKind::Text: return isTextTag(tag);
    case ValueKind::Identifier:
    case ValueKind::Handler: return tag == ValueTag::Ident;
    // A colour is either a name or a raw integer of any stored width, so both tag families pass.
    case ValueKind::Colour: return tag == ValueTag::Ident || isIntegerTag(tag);
    case ValueKind::Set: return tag == ValueTag::Set;
    case ValueKind::Bytes: return tag == ValueTag::Binary;
    case ValueKind::TextList: return tag == ValueTag::List;
    }
    return false;
}

std::string_view describe(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Integer: return "an integer";
    case ValueKind::Boolean: return "true or false";
    case ValueKind::Text: return "a string";
    case ValueKind::Identifier: return "an identifier";
    case ValueKind::Colour: return "a colour name or an integer";
    case ValueKind::Set: return "a set";
    case ValueKind::Bytes: return "a byte block";
    case ValueKind::TextList: return "a list of strings";
    case ValueKind::Handler: return "a method name";
    }
    return "a value";
}

}  // namespace tcm::toolkit
