#pragma once

#include "toolkit/vocabulary/stored_property.h"

#include <span>
#include <string_view>
#include <vector>

namespace tcm::toolkit {

// What a window description may store for one toolkit class: the single
// list that both the loader and the form compiler check against, so a
// description that compiles always loads.
struct ClassVocabulary {
    std::string_view name;
    const ClassVocabulary* base = nullptr;
    std::span<const StoredProperty> properties;  // its own; the base's follow
    bool holdsControls = false;  // may have child objects

    // The property of that name, here or in a base class, or null.
    const StoredProperty* find(std::string_view property) const;
};

// The window itself: the description's root object, whatever the name of the
// window's own class.
const ClassVocabulary& formVocabulary();
const ClassVocabulary& controlVocabulary();  // what every control takes
const ClassVocabulary& panelVocabulary();
const ClassVocabulary& imageVocabulary();
const ClassVocabulary& speedButtonVocabulary();
const ClassVocabulary& memoVocabulary();

// The control class of that name a description may create, or null.
const ClassVocabulary* findControlVocabulary(std::string_view className);
std::vector<std::string_view> controlClassNames();

}  // namespace tcm::toolkit
