/*
 * Looks up a table's rows by name with a linear search: the first row with that name is returned,
 * and a name not found gives null.
 */
#include "toolkit/objects/published.h"

#include <algorithm>

namespace tcm::toolkit {

const PublishedField* PublishedTable::findField(std::string_view name) const
{
    const auto it = std::ranges::find(fields, name, &PublishedField::name);
    return it == fields.end() ? nullptr : &*it;
}

const PublishedMethod* PublishedTable::findMethod(std::string_view name) const
{
    const auto it = std::ranges::find(methods, name, &PublishedMethod::name);
    return it == methods.end() ? nullptr : &*it;
}

}  // namespace tcm::toolkit
