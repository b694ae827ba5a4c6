#pragma once

namespace tcm::toolkit {

// The base of every toolkit object a window description creates: the window
// and each of its controls. Handlers receive the object that raised the
// event as one (`Sender`), and the window's published fields are bound to
// objects of it, checked against each field's own class.
class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
};

}  // namespace tcm::toolkit
