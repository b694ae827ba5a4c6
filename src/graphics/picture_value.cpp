/*
 * Takes a stored picture value apart with a ByteCursor. readPictureClassName reads the
 * length-prefixed name, and readPictureValue passes everything after it to readSizedFile, which
 * reads the length-prefixed file and requires it to end the value exactly. Results are views into
 * the input, and each failure becomes a GraphicError that gives the counts involved.
 */
#include "picture_value.h"

#include "graphic_error.h"

#include "bytes/byte_cursor.h"

#include <cstdint>
#include <string>

namespace tcm::graphics {

namespace {

std::string byteCount(std::uint64_t n)
{
    // 1 gives "1 byte"; 0 and 7 give "0 bytes" and "7 bytes".
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

}  // namespace

bytes::Bytes readSizedFile(bytes::Bytes block, std::string_view owner)
{
    const std::string name(owner);
    bytes::ByteCursor in(block);
    const auto length = in.u32();
    if (!length)
        throw GraphicError(name + " value ends inside its file length (" + std::to_string(block.size()) +
                           " of 4 bytes)");
    // Taken before take(), so the message reports what was left after the length field.
    const std::size_t left = in.remaining();
    const auto file = in.take(*length);
    if (!file)
        throw GraphicError(name + " file of " + byteCount(*length) + " runs past the end (" + byteCount(left) +
                           " left)");
    if (in.remaining() != 0)
        throw GraphicError(name + " value has " + byteCount(in.remaining()) + " of unexpected data after its file");
    return *file;
}

std::string_view readPictureClassName(bytes::Bytes value)
{
    bytes::ByteCursor in(value);
    const auto nameLength = in.u8();
    if (!nameLength)
        throw GraphicError("Picture value is empty");
    const auto name = in.take(*nameLength);
    if (!name)
        throw GraphicError("Picture class name of " + byteCount(*nameLength) + " runs past the end (" +
                           byteCount(in.remaining()) + " left)");
    return {reinterpret_cast<const char*>(name->data()), name->size()};
}

PictureValue readPictureValue(bytes::Bytes value)
{
    PictureValue result;
    result.className = readPictureClassName(value);
    // Skips the name's length byte and its n bytes, so with n = 4 the file block starts at offset
    // 5. The name was read in range, so this subspan is too.
    result.file = readSizedFile(value.subspan(1 + result.className.size()), "Picture");
    return result;
}

}  // namespace tcm::graphics
