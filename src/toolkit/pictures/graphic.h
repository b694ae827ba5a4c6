#pragma once

#include "bytes/bytes.h"
#include "bytes/kept_bytes.h"
#include "graphics/graphic_error.h"
#include "toolkit/paint/canvas.h"
#include "toolkit/rules/exceptions.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tcm::toolkit {

// A picture of some stored format, as a picture control holds it.
class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    bool empty() const { return width() <= 0 || height() <= 0; }
    // Draws the picture into `dest`, touching only the part inside `clip`.
    virtual void draw(Canvas& canvas, Bounds dest, Bounds clip) = 0;
    // The picture is about to be drawn for the first time: work its first
    // draw needs may start now, in the background. The first draw still
    // reports whatever that work found.
    virtual void prepareDraw() {}
};

// Raised for a picture file its reader cannot take.
TCM_EXCEPTION_CLASS(EJPEG, EInvalidGraphic);

// Makes a picture of the class named in a stored picture value from the
// picture file's bytes; throws EInvalidGraphic (or EJPEG) for a bad file.
// `lifetime` says whether the picture may keep a view of the bytes.
using GraphicFactory = std::function<std::unique_ptr<TGraphic>(bytes::Bytes file, bytes::Lifetime lifetime)>;

// Runs a reader of stored picture bytes; a fault it finds in them becomes
// the toolkit exception E with the reader's message.
template <class E = EInvalidGraphic, class Read>
auto readStoredPicture(Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (const graphics::GraphicError& e) {
        throw E(e.what());
    }
}

// Registers a picture class under its class name.
void registerPictureFormat(std::string_view className, GraphicFactory factory);

struct PictureFormat {
    std::string className;
    GraphicFactory create;
};
// The registered format whose class has that name, or null.
const PictureFormat* findPictureClass(std::string_view className);

}  // namespace tcm::toolkit
