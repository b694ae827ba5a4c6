#pragma once

#include "form_compiler/form_document.h"
#include "form_compiler/published_listing.h"

#include <optional>
#include <string>
#include <vector>

namespace tcm::tools {

struct ValidationOptions {
    // Check classes, properties and values against the toolkit's vocabulary. Off,
    // any class and property is accepted (for streams made elsewhere).
    bool useVocabulary = true;
    // Handler methods the form defines. When given, every handler property
    // must name one of them.
    std::optional<std::vector<std::string>> methods;
    // What the window class publishes. When given, the root must be of its
    // class, each control must have a field of its name whose class is its
    // own or a base of it, every field must have its control, and handler
    // properties must name its handlers (`methods` is then not used).
    std::optional<PublishedListing> published;
};

// Checks a parsed form before it is written: object names are unique in the
// whole tree, and (with the vocabulary) every class is known, every property
// belongs to its class, is set once and holds a value it accepts (an integer
// inside the property's range, names it takes), and (with the published
// listing) the controls and the window's fields match one to one. Throws
// FormError at the first fault.
void validateForm(const FormObject& root, const std::string& fileName, const ValidationOptions& options);

}  // namespace tcm::tools
