// The stored properties of the window itself: its bounds while not
// maximised, caption, colours, font, state and the display it was made on.

#include "toolkit/controls/form.h"

namespace tcm::toolkit {

namespace {

// The window's stored bounds are its outer frame when it is not maximised.
template <int Bounds::*field>
void setRestoredBound(TForm& form, int value)
{
    Bounds b = form.restoredBounds();
    b.*field = value;
    form.setRestoredBounds(b);
}

void setFontColour(TForm& form, TColor colour)
{
    form.storedFont().color = colour;
}

void setFontHeight(TForm& form, int height)
{
    form.storedFont().height = height;
}

void setFontName(TForm& form, std::string name)
{
    form.storedFont().name = std::move(name);
}

// Members in the order of the property's names: bold, italic, underline, strike-out.
void setFontStyle(TObject& o, const stream::Value& v, const StoredProperty& p, LoadContext&)
{
    TFont& f = static_cast<TForm&>(o).storedFont();
    bool* const flags[] = {&f.bold, &f.italic, &f.underline, &f.strikeOut};
    for (bool* flag : flags)
        *flag = false;
    for (std::string_view member : v.names)
        *flags[*nameIndex(p, member)] = true;
}

// Values stored by the tool that made the description, which this program
// has no use for: checked like any other, then left alone.
void ignoreValue(TObject&, const stream::Value&, const StoredProperty&, LoadContext&) {}

constexpr PropertySetter formSetters[] = {
    integerRow<setRestoredBound<&Bounds::left>>("Left"),
    integerRow<setRestoredBound<&Bounds::top>>("Top"),
    integerRow<setRestoredBound<&Bounds::width>>("Width"),
    integerRow<setRestoredBound<&Bounds::height>>("Height"),
    textRow<&TForm::setCaption>("Caption"),
    colourRow<&TForm::setColor>("Color"),
    customRow("Font.Charset", ValueKind::Identifier, ignoreValue),
    colourRow<setFontColour>("Font.Color"),
    integerRow<setFontHeight>("Font.Height"),
    textRow<setFontName>("Font.Name"),
    customRow("Font.Style", ValueKind::Set, setFontStyle),
    customRow("OldCreateOrder", ValueKind::Boolean, ignoreValue),
    choiceRow<&TForm::setWindowState>("WindowState"),
    integerRow<&TForm::setPixelsPerInch>("PixelsPerInch"),
    integerRow<&TForm::setTextHeight>("TextHeight"),
};

const ClassInfo formClass{formVocabulary(), nullptr, formSetters};

}  // namespace

const ClassInfo& TForm::classInfo()
{
    return formClass;
}

}  // namespace tcm::toolkit
