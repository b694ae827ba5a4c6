#pragma once

#include "toolkit/controls/property_setters.h"
#include "toolkit/vocabulary/class_vocabulary.h"

#include <span>
#include <string_view>


namespace tcm::toolkit {

class TContainer;
class TControl;

// A toolkit class as the loader meets it: the properties its vocabulary
// lists, how it applies each, and how to create one.
struct ClassInfo {
    const ClassVocabulary& vocabulary;
    const ClassInfo* base = nullptr;
    std::span<const PropertySetter> setters;  // its own; the base's follow
    TControl* (*create)(TContainer& parent) = nullptr;  // null for classes never created by name

    std::string_view name() const { return vocabulary.name; }
    const PropertySetter* findSetter(std::string_view property) const;
};

// Makes a class known by name. Its setters must match its vocabulary one to
// one, name and kind, in the class and each base: a mismatch is a fault of
// the program and throws std::logic_error naming it.
void registerClass(const ClassInfo& info);
// The registered class of that name, or null.
const ClassInfo* findClass(std::string_view name);

}  // namespace tcm::toolkit
