#pragma once

#include "toolkit/objects/published.h"

#include <concepts>

namespace tcm::toolkit {

class TForm;

// Reads the description stored under the window's class name and builds the
// window from it; the resource lasts as long as the process. Throws
// EResNotFound when there is none.
void loadDescription(TForm& form, const PublishedTable& published);
template <std::derived_from<TForm> Window>
void loadDescription(Window& form)
{
    loadDescription(form, Window::Published);
}

}  // namespace tcm::toolkit
