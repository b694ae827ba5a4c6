/*
 * Holds a multi-line box's text twice: as held text in the locale's 8-bit character set with CR LF
 * line ends, and as UTF-8 with LF shown in the native box. setHeldText converts the first into the
 * second. heldText gives back the stored copy until the user edits, then encodes the box's text.
 * The loader reaches the box through Lines(), whose readStrings builds held text from a stored
 * list and sets it in one step.
 */
#include "toolkit/controls/memo.h"

#include "text/held_text.h"
#include "text/locale_codeset.h"
#include "toolkit/controls/property_setters.h"
#include "toolkit/rules/display_scaling.h"
#include "toolkit/native/window_factory.h"


#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace tcm::toolkit {

using stream::ValueTag;

void TMemoLines::readStrings(const stream::Value& list)
{
    // Anything but a list refuses the value with EReadError.
    if (list.tag != ValueTag::List)
        throwInvalidValue();
    std::string held;
    for (const stream::Value& item : list.items) {
        switch (item.tag) {
        case ValueTag::String:
        case ValueTag::LString:
            text::appendHeldLine(held, item.text());
            break;
        case ValueTag::Utf8String:
            text::appendHeldLine(held, text::heldFromUtf8(item.text(), memo_.codeset()));
            break;
        case ValueTag::WString:
            text::appendHeldLine(held, text::heldFromUtf16(wideChars(item), memo_.codeset()));
            break;
        // Any other tag refuses the whole list, and the box keeps its old text, since nothing is
        // set until the loop ends.
        default:
            throwInvalidValue();
        }
    }
    // The box takes the whole list in one step.
    memo_.setHeldText(std::move(held));
}

TMemo::TMemo(TContainer& parent) : TMemo(native::windowFactory().createTextBoxWindow(*this, parent)) {}

TMemo::TMemo(native::TextBoxWindow made)
    : TControl(std::move(made.window), Kind::Windowed), box_(*made.box), codeset_(text::localeCodeset())
{
    // Starts with empty held text, so held_ and the box agree from the beginning.
    setHeldText({});
}

std::string TMemo::heldText() const
{
    // Unedited text is returned as it was set, with no round trip through the box's UTF-16 text.
    if (!box_.edited())
        return held_;
    return text::heldFromUtf16(box_.editedText(), codeset_);
}

void TMemo::setHeldText(std::string held)
{
    held_ = std::move(held);
    // Held lines end in CR LF, shown ones in LF.
    const std::string utf8 = text::heldToUtf8(held_, codeset_);
    std::string shown;
    shown.reserve(utf8.size());
    // Drops a CR only when an LF follows. For example, "a\r\nb\r" shows as "a\nb\r": the final
    // lone CR is kept.
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n'))
            shown += utf8[i];
    box_.setText(shown);
}

void TMemo::scaleLayout(int measured, int stored)
{
    // ScaleKeep::Height keeps the stored height while the rest of the bounds scale.
    setBounds(scaleBounds(bounds(), measured, stored, ScaleKeep::Height));
}

namespace {

// "Lines.Strings" in two steps: the box's line list, then that list's own
// stored value "Strings".
void setLines(TObject& o, const stream::Value& v, const StoredProperty&, LoadContext&)
{
    static_cast<TMemo&>(o).Lines().readStrings(v);
}

constexpr PropertySetter memoSetters[] = {
    customRow("Lines.Strings", ValueKind::TextList, setLines),
};

const ClassInfo memoClass{memoVocabulary(), &TControl::classInfo(), memoSetters,
                          [](TContainer& parent) -> TControl* { return new TMemo(parent); }};

}  // namespace

const ClassInfo& TMemo::classInfo()
{
    return memoClass;
}

}  // namespace tcm::toolkit
