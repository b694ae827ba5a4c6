#pragma once

#include "toolkit/objects/object.h"

#include <span>
#include <string_view>

namespace tcm::toolkit {

// One field of a window class that a description binds to the control of
// the same name.
struct PublishedField {
    std::string_view name;
    // The field's class as descriptions name it ("TPanel").
    std::string_view (*className)();
    // Stores `control` in the field of `window` when it is of the field's
    // class or derives from it; otherwise stores nothing and returns false.
    bool (*bind)(TObject& window, TObject& control);
    // What the field of `window` holds now (null before it is bound).
    TObject* (*read)(const TObject& window);
};

// One handler of a window class, which a stored event (OnClick) names.
struct PublishedMethod {
    std::string_view name;
    void (*invoke)(TObject& window, TObject* Sender);
};

// What a window class publishes: its class name, under which its description
// is stored, and its fields and handlers in declaration order. The loader
// binds through it at start-up, and the form compiler checks descriptions
// against its listing at build time.
struct PublishedTable {
    std::string_view className;
    std::span<const PublishedField> fields;
    std::span<const PublishedMethod> methods;

    // The field or handler of that name, or null.
    const PublishedField* findField(std::string_view name) const;
    const PublishedMethod* findMethod(std::string_view name) const;
};

// ---- Rows of a table, from pointers to members. A field's class names
// itself through its ClassInfo (`T::classInfo().name()`).

template <class>
struct PublishedMember;
template <class Window, class Control>
struct PublishedMember<Control* Window::*> {
    using Class = Window;
    using Field = Control;
};
template <class Window>
struct PublishedMember<void (Window::*)(TObject*)> {
    using Class = Window;
};

template <auto Field>
constexpr PublishedField publishedField(std::string_view name)
{
    using Window = typename PublishedMember<decltype(Field)>::Class;
    using Control = typename PublishedMember<decltype(Field)>::Field;
    return {name, [] { return Control::classInfo().name(); },
            [](TObject& window, TObject& control) {
                auto* typed = dynamic_cast<Control*>(&control);
                if (typed)
                    static_cast<Window&>(window).*Field = typed;
                return typed != nullptr;
            },
            [](const TObject& window) -> TObject* { return static_cast<const Window&>(window).*Field; }};
}

template <auto Method>
constexpr PublishedMethod publishedMethod(std::string_view name)
{
    using Window = typename PublishedMember<decltype(Method)>::Class;
    return {name, [](TObject& window, TObject* Sender) { (static_cast<Window&>(window).*Method)(Sender); }};
}

}  // namespace tcm::toolkit

// Each name is written once: the member it points to and the name it is
// published under are one.
#define TCM_PUBLISHED_FIELD(Window, Name) ::tcm::toolkit::publishedField<&Window::Name>(#Name)
#define TCM_PUBLISHED_METHOD(Window, Name) ::tcm::toolkit::publishedMethod<&Window::Name>(#Name)
// Defines Window::Published from arrays of rows; the class publishes its own name.
#define TCM_PUBLISHED_TABLE(Window, fields, methods) \
    const ::tcm::toolkit::PublishedTable Window::Published{#Window, fields, methods}
