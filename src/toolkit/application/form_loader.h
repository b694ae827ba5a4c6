#pragma once

#include "stream/object_record.h"

#include "toolkit/application/load_description.h"
#include "toolkit/controls/class_registry.h"
#include "toolkit/objects/published.h"

#include <concepts>

#include <functional>
#include <set>
#include <string>

namespace tcm::toolkit {

class TContainer;
class TForm;

// Applies a window description to a window: creates the controls in stream
// order through the class registry, applies each control's stored
// properties in stored order before its children, and binds each control to
// the field of the same name that the window's class publishes, which must
// be of the control's class or a base of it. Every stored value is
// checked against its class's vocabulary first. A property stored twice is
// applied twice, so the later value wins; a handler stored twice on one
// control is refused instead, as it would run twice per click. Two controls
// of one name, and a published field no control binds, are refused too: the
// handlers use every field, so a field left null would crash on the first
// click instead of failing here. The window is finished once all is applied.
class FormLoader {
public:
    // `lifetime` is how long the description's bytes last; Process lets
    // pictures keep views of their bytes instead of copies.
    FormLoader(TForm& form, const PublishedTable& published,
               bytes::Lifetime lifetime = bytes::Lifetime::Temporary);
    // The window class's own table, `Window::Published`.
    template <std::derived_from<TForm> Window>
    explicit FormLoader(Window& form, bytes::Lifetime lifetime = bytes::Lifetime::Temporary)
        : FormLoader(form, Window::Published, lifetime)
    {
    }
    void load(const stream::ObjectRecord& root);

private:
    void applyProperties(TObject& target, const ClassInfo& cls, const stream::ObjectRecord& record);
    // Creates the record's children in `parent`, null when the record's
    // object holds no controls.
    void createChildren(TContainer* parent, const stream::ObjectRecord& record);
    void bindField(TObject& control, std::string_view name, const ClassInfo& cls);
    void checkFieldsBound(const stream::ObjectRecord& root) const;

    TForm& form_;
    const PublishedTable& published_;
    std::string formClass_;  // the window's class name, as descriptions write it
    LoadContext context_;
    std::set<std::string, std::less<>> controlNames_;  // every control created so far
};


}  // namespace tcm::toolkit
