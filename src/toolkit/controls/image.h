#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/pictures/graphic.h"
#include "toolkit/rules/picture_placement.h"

#include <memory>

namespace tcm::toolkit {

// A picture control, a graphic control painted in its parent's area. Where
// it has no picture, or its picture does not cover it, it draws nothing and
// its parent shows through.
class TImage : public TControl {
public:
    // Creates the control's area on `parent`, which owns the control from then on.
    explicit TImage(TContainer& parent);
    ~TImage() override;

    TGraphic* picture() const { return picture_.get(); }
    // Takes a new picture (or none): resizes to it under AutoSize, repaints.
    void setPicture(std::unique_ptr<TGraphic> picture);
    // The control is about to be painted for the first time: its picture may
    // start what its first draw needs (see TGraphic::prepareDraw).
    void preparePaint();

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool stretch() const { return settings_.stretch; }
    void setStretch(bool on);
    bool center() const { return settings_.center; }
    void setCenter(bool on);
    bool proportional() const { return settings_.proportional; }
    void setProportional(bool on);
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

    // Under AutoSize a picture control keeps its picture's size; only its
    // position follows.
    void setBounds(Bounds b) override;
    // Where the picture is drawn, in the control's coordinates.
    Bounds destination() const;

    // The picture in its destination, only where `exposed` is. An empty
    // picture draws too: an empty JPEG's first draw is its decode, which fails
    // and is reported.
    void paint(Canvas& canvas, Bounds exposed, const SystemColours& colours) override;

    static const ClassInfo& classInfo();

private:
    void pictureChanged();

    std::unique_ptr<TGraphic> picture_;
    bool autoSize_ = false;
    bool transparent_ = false;
    PictureSettings settings_;
};

}  // namespace tcm::toolkit
