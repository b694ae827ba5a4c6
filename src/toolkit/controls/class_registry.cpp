/*
 * Keeps the process-wide list of toolkit classes that the loader creates by name. registerClass
 * checks a class's setters against its vocabulary, and those of each base, before adding it.
 * Lookups compare names exactly and in registration order. findSetter searches a class's own
 * setters before those of its bases.
 */
#include "toolkit/controls/class_registry.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tcm::toolkit {

namespace {

std::vector<const ClassInfo*>& registry()
{
    // A function-local static is constructed on first call, so it is ready whenever registration
    // happens.
    static std::vector<const ClassInfo*> classes;
    return classes;
}

void checkSetters(const ClassInfo& info)
{
    const auto fault = [&info](const std::string& what) {
        throw std::logic_error(std::string(info.name()) + ": " + what);
    };
    // The ClassInfo base chain must follow the vocabulary's base chain, step by step.
    if ((info.base ? &info.base->vocabulary : nullptr) != info.vocabulary.base)
        fault("its base class differs from its vocabulary's");
    for (const StoredProperty& p : info.vocabulary.properties) {
        int found = 0;
        for (const PropertySetter& s : info.setters)
            if (s.name == p.name) {
                ++found;
                if (s.kind != p.kind)
                    fault("the setter of " + std::string(p.name) + " takes another kind of value");
            }
        // Both zero setters and two or more setters for one property are faults.
        if (found != 1)
            fault(std::to_string(found) + " setters for " + std::string(p.name));
    }
    for (const PropertySetter& s : info.setters) {
        bool listed = false;
        for (const StoredProperty& p : info.vocabulary.properties)
            listed = listed || p.name == s.name;
        // A setter with no matching property in the vocabulary is a fault too.
        if (!listed)
            fault("a setter for " + std::string(s.name) + ", which its vocabulary does not list");
    }
    if (info.base)
        checkSetters(*info.base);
}

}  // namespace

const PropertySetter* ClassInfo::findSetter(std::string_view property) const
{
    // A class's own setter for a name hides the setter of the same name in any base.
    for (const ClassInfo* c = this; c; c = c->base)
        for (const PropertySetter& s : c->setters)
            if (s.name == property)
                return &s;
    return nullptr;
}

void registerClass(const ClassInfo& info)
{
    // A repeated name is ignored without being checked, so the first registration stands.
    if (findClass(info.name()))
        return;
    checkSetters(info);
    registry().push_back(&info);
}

const ClassInfo* findClass(std::string_view name)
{
    for (const ClassInfo* c : registry())
        if (c->name() == name)
            return c;
    return nullptr;
}

}  // namespace tcm::toolkit
