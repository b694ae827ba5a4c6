/*
 * Connects the main window's code to its stored description. It holds a global window pointer and
 * tables that publish ten control fields and three click handlers of TForm1. It also sets
 * screen-reader text once the window is loaded, and has handlers that switch between the hand
 * chart, the eye chart and the face-zones panel. The handlers work directly on the fields and do
 * not test them for null, unlike loaded.
 */
#include "Unit1.h"

namespace tcm::ui {

TForm1* Form1 = nullptr;

namespace {

constexpr toolkit::PublishedField fields[] = {
    TCM_PUBLISHED_FIELD(TForm1, Panel1),
    TCM_PUBLISHED_FIELD(TForm1, SpeedButton1),
    TCM_PUBLISHED_FIELD(TForm1, SpeedButton2),
    TCM_PUBLISHED_FIELD(TForm1, Image1),
    TCM_PUBLISHED_FIELD(TForm1, Memo1),
    TCM_PUBLISHED_FIELD(TForm1, Image2),
    TCM_PUBLISHED_FIELD(TForm1, SpeedButton3),
    TCM_PUBLISHED_FIELD(TForm1, Panel2),
    TCM_PUBLISHED_FIELD(TForm1, Image3),
    TCM_PUBLISHED_FIELD(TForm1, Memo2),
};

constexpr toolkit::PublishedMethod handlers[] = {
    TCM_PUBLISHED_METHOD(TForm1, SpeedButton2Click),
    TCM_PUBLISHED_METHOD(TForm1, SpeedButton1Click),
    TCM_PUBLISHED_METHOD(TForm1, SpeedButton3Click),
};

}  // namespace

TCM_PUBLISHED_TABLE(TForm1, fields, handlers);

// What a screen reader says of each control: nothing of this shows on screen.
void TForm1::loaded()
{
    // Names and descriptions are string literals with static storage, so their pointers outlive
    // this local array.
    const struct {
        toolkit::TControl* control;
        const char* name;
        const char* description;
    } described[] = {
        {SpeedButton1, "Hand and nail chart", "Shows the chart of the palm and the fingernails"},
        {SpeedButton2, "Eye chart", "Shows the chart of the eye"},
        {SpeedButton3, "Face zones", "Shows the face zones and the article on reading the face"},
        {Image1, "Hand and nail chart", "Wall chart mapping the organs to zones of the palm, with fingernail signs"},
        {Image2, "Eye chart", "Wall chart of the five wheels of the eye and common eye signs"},
        {Image3, "Face zones", "Map of the fourteen face zones of face reading, with a legend"},
        {Memo1, "Disclaimer", "For reference only; no responsibility is taken for misuse"},
        {Memo2, "Article on reading the face", "An article in Chinese on face reading, zone by zone"},
    };
    for (const auto& d : described) {
        // A null field is skipped, and the remaining controls still receive their text.
        if (!d.control)
            continue;
        d.control->setAccessibleText(d.name, d.description);
    }
}

// Each handler shows its own view first and then hides the others, so the
// window never passes through a state with no view.

void TForm1::SpeedButton2Click(toolkit::TObject*)
{
    Image2->Show();
    // Each other view is hidden only when it is visible, so pressing the button of the view
    // already shown leaves the window as it is.
    if (Panel2->Visible())
        Panel2->Hide();
    if (Image1->Visible())
        Image1->Hide();
}

void TForm1::SpeedButton1Click(toolkit::TObject*)
{
    Image1->Show();
    if (Panel2->Visible())
        Panel2->Hide();
    if (Image2->Visible())
        Image2->Hide();
}

void TForm1::SpeedButton3Click(toolkit::TObject*)
{
    // The face view is a panel rather than an image, and it is made visible through
    // SetVisible(true) only when it is hidden.
    if (!Panel2->Visible())
        Panel2->SetVisible(true);
    if (Image2->Visible())
        Image2->Hide();
    if (Image1->Visible())
        Image1->Hide();
}

}  // namespace tcm::ui
