#include "toolkit/rules/align.h"

#include <algorithm>
#include <cstdint>

namespace tcm::toolkit {

namespace {

// What is left of an extent once an item takes `taken` of it; never below 0.
int remaining(int extent, int taken)
{
    return clampToInt(std::max<std::int64_t>(0, std::int64_t{extent} - taken));
}

// Each edge is written out: the four cases differ in which coordinate
// moves and which extent shrinks, and read best as the rule they are. The
// edges are summed in 64 bits so items at the ends of the coordinate range
// stop there.
void place(Bounds& area, AlignItem& item)
{
    Bounds& b = item.bounds;
    switch (item.align) {
    case Align::Top:
        b = {area.left, area.top, area.width, b.height};
        area.top = clampToInt(std::int64_t{area.top} + b.height);
        area.height = remaining(area.height, b.height);
        break;
    case Align::Bottom:
        b = {area.left, clampToInt(std::int64_t{area.top} + area.height - b.height), area.width, b.height};
        area.height = remaining(area.height, b.height);
        break;
    case Align::Left:
        b = {area.left, area.top, b.width, area.height};
        area.left = clampToInt(std::int64_t{area.left} + b.width);
        area.width = remaining(area.width, b.width);
        break;
    case Align::Right:
        b = {clampToInt(std::int64_t{area.left} + area.width - b.width), area.top, b.width, area.height};
        area.width = remaining(area.width, b.width);
        break;
    case Align::Client:
        b = area;
        break;
    case Align::None:
        break;
    }
}

}  // namespace

void alignWithin(Bounds area, std::span<AlignItem> items)
{
    for (Align pass : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
        for (AlignItem& item : items) {
            if (item.visible && item.align == pass)
                place(area, item);
        }
    }
}

}  // namespace tcm::toolkit
