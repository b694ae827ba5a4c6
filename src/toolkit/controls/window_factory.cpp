/*
 * Keeps one process-wide window factory that the platform installs and every control constructor
 * asks for; asking before it is set throws std::logic_error.
 */
#include "toolkit/native/window_factory.h"

#include <stdexcept>

namespace tcm::toolkit::native {

namespace {

WindowFactory* current = nullptr;

}  // namespace

WindowFactory& windowFactory()
{
    if (!current)
        throw std::logic_error("a control was created before the platform came up");
    return *current;
}

void setWindowFactory(WindowFactory* factory)
{
    current = factory;
}

}  // namespace tcm::toolkit::native
