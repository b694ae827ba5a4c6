/*
 * Keeps one process-wide list of picture formats, each a class name with its factory, found by a
 * scan in registration order.
 */
#include "toolkit/pictures/graphic.h"

#include <vector>

namespace tcm::toolkit {

namespace {

std::vector<PictureFormat>& formats()
{
    static std::vector<PictureFormat> registered;
    return registered;
}

}  // namespace

void registerPictureFormat(std::string_view className, GraphicFactory factory)
{
    // The first registration of a name wins; a later one under the same name is dropped.
    if (findPictureClass(className))
        return;
    formats().push_back({std::string(className), std::move(factory)});
}

const PictureFormat* findPictureClass(std::string_view className)
{
    for (const PictureFormat& f : formats())
        if (f.className == className)
            return &f;
    return nullptr;
}

}  // namespace tcm::toolkit
