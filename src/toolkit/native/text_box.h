#pragma once

#include <string>

namespace tcm::toolkit::native {

// The platform's multi-line text box, as the shared TMemo drives it: the
// platform edits the text (keys, clipboard and the paste rule, selection,
// caret, focus); the memo keeps the held text and its character set.
class TextBox {
public:
    virtual ~TextBox() = default;

    // Shows `utf8` (lines separated by LF) from its first line, with the
    // insertion point at the start and nothing selected.
    virtual void setText(const std::string& utf8) = 0;
    // Whether the user has changed the text since it was last set.
    virtual bool edited() const = 0;
    // The text as edited, every line but the last followed by CR LF.
    virtual std::u16string editedText() const = 0;
};

}  // namespace tcm::toolkit::native
