#pragma once

#include "toolkit/objects/object.h"

namespace tcm::toolkit {

// A handler bound to the object it runs on, as an event such as OnClick
// holds it: the window, and one of the handlers its published table lists.
// Empty until bound.
struct TNotifyEvent {
    TObject* object = nullptr;
    void (*method)(TObject& object, TObject* Sender) = nullptr;

    explicit operator bool() const { return object && method; }
    void operator()(TObject* Sender) const { method(*object, Sender); }
};

}  // namespace tcm::toolkit
