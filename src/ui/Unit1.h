#pragma once

#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/memo.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/speed_button.h"
#include "toolkit/objects/published.h"

namespace tcm::ui {

// The main window. Its controls and settings come from its stored
// description; the fields are bound to the controls by name, and the
// buttons' OnClick values name the three handlers, all as Published lists
// them.
class TForm1 : public toolkit::TForm {
public:
    // The fields and handlers below, by name, in declaration order.
    static const toolkit::PublishedTable Published;

    toolkit::TPanel* Panel1 = nullptr;
    toolkit::TSpeedButton* SpeedButton1 = nullptr;
    toolkit::TSpeedButton* SpeedButton2 = nullptr;
    toolkit::TImage* Image1 = nullptr;
    toolkit::TMemo* Memo1 = nullptr;
    toolkit::TImage* Image2 = nullptr;
    toolkit::TSpeedButton* SpeedButton3 = nullptr;
    toolkit::TPanel* Panel2 = nullptr;
    toolkit::TImage* Image3 = nullptr;
    toolkit::TMemo* Memo2 = nullptr;

    void SpeedButton2Click(toolkit::TObject* Sender);
    void SpeedButton1Click(toolkit::TObject* Sender);
    void SpeedButton3Click(toolkit::TObject* Sender);

protected:
    void loaded() override;
};

// The main window, set as soon as it is allocated.
extern TForm1* Form1;

}  // namespace tcm::ui
