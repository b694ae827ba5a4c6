// libFuzzer entry for the conversion of stored strings to held text and back:
// the input's first byte picks the locale's character set, the rest is read
// as a stored UTF-8 string, as a stored UTF-16 string and as held 8-bit text.
// No conversion may fail or stop; text back from a set is well-formed UTF-8;
// ASCII comes through unchanged; and a set that holds every character gives
// back what was stored.
#include "text/held_text.h"
#include "text/unicode.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace tcm::text;

[[noreturn]] void die(const char* why)
{
    std::fprintf(stderr, "text_fuzz: %s\n", why);
    std::abort();
}

struct Codeset {
    const char* name;
    bool holdsAllOfUnicode;
};

// The sets the program meets under the locales it is used in, and one that
// iconv does not know (treated as ASCII). GB18030 covers Unicode too, but
// glibc maps a few private-use characters of it to other ones, so only UTF-8
// is held to giving back every character.
constexpr Codeset kCodesets[] = {
    {"UTF-8", true},       {"GB18030", false},       {"GBK", false},
    {"ISO-8859-1", false}, {"ANSI_X3.4-1968", false}, {"NO-SUCH-SET", false},
};

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void checkWellFormed(std::string_view utf8, const char* what)
{
    if (firstInvalidUtf8(utf8) != std::string_view::npos)
        die(what);
}

// Whole little-endian code units; an odd last byte is left out.
std::u16string fromLittleEndian(std::string_view bytes)
{
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Codeset& set = kCodesets[data[0] % std::size(kCodesets)];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    // A stored UTF-8 string.
    const std::string repaired = repairUtf8(bytes);
    checkWellFormed(repaired, "repaired UTF-8 is not well formed");
    if (repairUtf8(repaired) != repaired)
        die("repairing well-formed UTF-8 changed it");
    const std::string held = heldFromUtf8(bytes, set.name);
    if (isAscii(bytes) && held != bytes)
        die("ASCII did not come through unchanged");
    const std::string back = heldToUtf8(held, set.name);
    checkWellFormed(back, "held text back from the set is not well-formed UTF-8");
    if (set.holdsAllOfUnicode && back != repaired)
        die("a set that holds every character did not give back the stored text");

    // A stored UTF-16 string: the bytes as little-endian code units.
    const std::u16string units = fromLittleEndian(bytes);
    const std::string wide = utf16ToUtf8(units);
    checkWellFormed(wide, "UTF-16 read as UTF-8 is not well formed");
    if (utf16ToUtf8(fromLittleEndian(utf8ToUtf16le(wide))) != wide)
        die("well-formed text did not survive UTF-16 and back");
    const std::string heldWide = heldFromUtf16(units, set.name);
    if (set.holdsAllOfUnicode && heldToUtf8(heldWide, set.name) != wide)
        die("a set that holds every character did not give back the stored wide text");

    // The bytes as held text of the set, as a text box gives them back.
    const std::string shown = heldToUtf8(bytes, set.name);
    checkWellFormed(shown, "held text shown is not well-formed UTF-8");
    if (isAscii(bytes) && shown != bytes)
        die("held ASCII did not show unchanged");
    return 0;
}
