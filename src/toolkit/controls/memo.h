#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/native/window_factory.h"

#include "stream/value.h"

#include <string>

namespace tcm::toolkit {

class TMemo;

// The line list of a text box: what the description's "Lines" names.
class TMemoLines {
public:
    explicit TMemoLines(TMemo& memo) : memo_(memo) {}

    // The list's own stored value "Strings": empties the box, then appends
    // each string value as the next line until the list ends. 8-bit strings
    // are taken byte for byte, UTF-8 and wide strings converted to the
    // locale's character set.
    void readStrings(const stream::Value& list);

private:
    TMemo& memo_;
};

// A multi-line text box in the platform's own text box: word-wrapped, no
// scroll bars, Tab moves the focus, a sunken classic border inside its size.
//
// The box holds its text as 8-bit characters of the user's locale character
// set, every line followed by CR LF, and shows that text decoded back; the
// user edits the platform's text, from which the held text follows.
class TMemo : public TControl {
public:
    // Creates the box's window on `parent`, which owns the memo from then on.
    explicit TMemo(TContainer& parent);

    TMemoLines& Lines() { return lines_; }

    // The held text, and replacing it (which also replaces what the box shows).
    std::string heldText() const;
    void setHeldText(std::string held);
    // The character set of the held text (an iconv name).
    const std::string& codeset() const { return codeset_; }

    // A text box keeps its stored height when the layout is scaled.
    void scaleLayout(int measured, int stored) override;

    static const ClassInfo& classInfo();

private:
    explicit TMemo(native::TextBoxWindow made);

    native::TextBox& box_;
    TMemoLines lines_{*this};
    std::string codeset_;
    // The text as last set, which stays the held text until the user edits
    // it; edited text is encoded from the box when asked for.
    std::string held_;
};

}  // namespace tcm::toolkit
