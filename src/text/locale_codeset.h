#pragma once

#include <string>

namespace tcm::text {

// The character set of the user's locale, named as held_text.h takes it.
//
// POSIX systems: the codeset of the user's LC_CTYPE (from LC_ALL, LC_CTYPE
// or LANG) as iconv names it: "UTF-8", "GBK", "ISO-8859-1",
// "ANSI_X3.4-1968"... When the locale the environment names is not
// installed, the C library runs in the "C" locale, and so do we.
//
// Windows: the process's ANSI code page (GetACP), "CP" and its number:
// "CP936" under a Simplified Chinese system locale, "CP1252" under a Western
// one; "UTF-8" where the ANSI code page is UTF-8.
std::string localeCodeset();

}  // namespace tcm::text
