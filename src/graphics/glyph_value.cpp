/*
 * Takes the bitmap file out of a stored glyph value through readSizedFile, passing "Glyph".
 */
#include "glyph_value.h"

#include "picture_value.h"

namespace tcm::graphics {

bytes::Bytes readGlyphValue(bytes::Bytes value)
{
    return readSizedFile(value, "Glyph");
}

}  // namespace tcm::graphics
