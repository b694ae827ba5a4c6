#include "bytes/kept_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace tcm::bytes {
namespace {

// Copies and moves of kept bytes keep pointing at bytes that are still
// there: a view at the lasting bytes, a copy at its own buffer.
TEST(KeptBytesTest, AViewStaysAViewAndACopyFollowsItsOwner)
{
    const std::vector<std::uint8_t> source{1, 2, 3, 4};
    for (const Lifetime lifetime : {Lifetime::Process, Lifetime::Temporary}) {
        const bool view = lifetime == Lifetime::Process;
        SCOPED_TRACE(view ? "view" : "copy");
        KeptBytes kept(source, lifetime);
        EXPECT_EQ(kept.owns(), !view);
        EXPECT_EQ(kept.bytes().data() == source.data(), view);

        KeptBytes copied = kept;
        KeptBytes moved = std::move(kept);
        KeptBytes assigned;
        assigned = copied;
        for (const KeptBytes* k : {&copied, &moved, &assigned}) {
            ASSERT_EQ(k->bytes().size(), source.size());
            EXPECT_TRUE(std::equal(source.begin(), source.end(), k->bytes().begin()));
            EXPECT_EQ(k->bytes().data() == source.data(), view);
        }
        if (!view) {
            // Each copy points into its own buffer, none into another's.
            EXPECT_NE(copied.bytes().data(), moved.bytes().data());
            EXPECT_NE(copied.bytes().data(), assigned.bytes().data());
        }
    }
}

}  // namespace
}  // namespace tcm::bytes
