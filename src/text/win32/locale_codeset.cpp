/*
 * Names the locale's character set after the process's active Windows ANSI code page.
 */
#include "text/locale_codeset.h"

#include "text/win32/code_page.h"

#include <windows.h>

namespace tcm::text {

std::string localeCodeset()
{
    return codePageName(GetACP());
}

}  // namespace tcm::text
