#pragma once

#include "toolkit/controls/form.h"

namespace tcm::toolkit {

// The Qt window a form lives in, for the Qt side and its tests.
inline TForm& formWidget(const TForm& form)
{
    return const_cast<TForm&>(form);
}

}  // namespace tcm::toolkit
