#pragma once

#include "stream/object_record.h"

#include "toolkit/controls/class_registry.h"

#include <functional>
#include <set>
#include <string>

class QObject;
class QWidget;

namespace tcm::toolkit {

class TForm;

// Applies a window description to a window: creates the controls in stream
// order through the class registry, applies each control's stored
// properties in stored order before its children, and binds each control to
// the window's published field of the same name. Every stored value is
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
    explicit FormLoader(TForm& form, bytes::Lifetime lifetime = bytes::Lifetime::Temporary);
    void load(const stream::ObjectRecord& root);

private:
    void applyProperties(QObject& target, const ClassInfo& cls, const stream::ObjectRecord& record);
    void createChildren(QWidget& parent, const stream::ObjectRecord& record);
    void bindField(QObject& control);
    void checkFieldsBound(const stream::ObjectRecord& root) const;

    TForm& form_;
    std::string formClass_;  // the window's class name, as descriptions write it
    LoadContext context_;
    std::set<std::string, std::less<>> controlNames_;  // every control created so far
};

// Reads the description stored under the window's class name and builds the
// window from it; the resource lasts as long as the process. Throws EResNotFound when there is none.
void loadDescription(TForm& form);

// A class name without its namespace, as a description writes it.
std::string unqualifiedClassName(const QObject& object);

}  // namespace tcm::toolkit
