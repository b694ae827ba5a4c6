// The integers a description may store are ones a window can have: every
// integer property's range lies inside 16 bits, which the layout's sums
// (far edges, scroll ranges, scaling) rely on to stay far inside int. A
// property added without a range of its own would take any int32.

#include "toolkit/vocabulary/class_vocabulary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tcm::toolkit {
namespace {

TEST(ClassVocabulary, EveryIntegerPropertyHasASixteenBitRange)
{
    std::vector<const ClassVocabulary*> classes{&formVocabulary()};
    for (std::string_view name : controlClassNames())
        classes.push_back(findControlVocabulary(name));
    int integers = 0;
    for (const ClassVocabulary* c : classes) {
        for (const ClassVocabulary* v = c; v; v = v->base) {
            for (const StoredProperty& p : v->properties) {
                if (p.kind != ValueKind::Integer)
                    continue;
                ++integers;
                EXPECT_GE(p.integers.minimum, INT16_MIN) << c->name << "." << p.name;
                EXPECT_LE(p.integers.maximum, INT16_MAX) << c->name << "." << p.name;
                EXPECT_LE(p.integers.minimum, p.integers.maximum) << c->name << "." << p.name;
            }
        }
    }
    EXPECT_GT(integers, 0);
}

}  // namespace
}  // namespace tcm::toolkit
