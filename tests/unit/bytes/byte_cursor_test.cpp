#include "bytes/byte_cursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace tcm::bytes {
namespace {

TEST(ByteCursor, ReadsLittleEndianValuesInOrder)
{
    const std::vector<std::uint8_t> data = {0x81, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12,
                                            0xFE, 0xFF, 0xFF, 0xFF, 'a',  'b',  'c'};
    ByteCursor in(data);
    EXPECT_EQ(in.u8(), 0x81);
    EXPECT_EQ(in.u16(), 0x1234);
    EXPECT_EQ(in.u32(), 0x12345678u);
    EXPECT_EQ(in.i32(), -2);
    EXPECT_EQ(in.position(), 11u);
    EXPECT_EQ(in.peek(), 'a');
    EXPECT_EQ(in.remaining(), 3u);  // peek reads nothing
    EXPECT_TRUE(in.skip(1));
    const auto run = in.take(2);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->data(), data.data() + 12);  // a view, not a copy
    EXPECT_EQ(run->size(), 2u);
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_TRUE(in.rest().empty());
    EXPECT_FALSE(in.peek());
}

// Each read one byte short of what it needs: nothing is read and the cursor
// stays put, so the caller can report the offset where the read began.
TEST(ByteCursor, ShortReadReadsNothing)
{
    const std::vector<std::uint8_t> data = {0xAA, 1, 2, 3};
    const struct {
        const char* read;
        std::size_t available;  // bytes after the first
        std::function<bool(ByteCursor&)> attempt;
    } cases[] = {
        {"u8", 0, [](ByteCursor& c) { return c.u8().has_value(); }},
        {"u16", 1, [](ByteCursor& c) { return c.u16().has_value(); }},
        {"u32", 3, [](ByteCursor& c) { return c.u32().has_value(); }},
        {"i32", 3, [](ByteCursor& c) { return c.i32().has_value(); }},
        {"take", 2, [](ByteCursor& c) { return c.take(3).has_value(); }},
        {"skip", 2, [](ByteCursor& c) { return c.skip(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        ByteCursor in(Bytes(data).first(1 + c.available));
        ASSERT_TRUE(in.skip(1));
        EXPECT_FALSE(c.attempt(in));
        EXPECT_EQ(in.position(), 1u);
        EXPECT_EQ(in.remaining(), c.available);
    }
}

// A length taken from stored data may be anything up to 2^64 - 1; it must be
// refused, not wrapped into a small one.
TEST(ByteCursor, HugeLengthIsRefused)
{
    const std::vector<std::uint8_t> data(8, 0);
    ByteCursor in(data);
    ASSERT_TRUE(in.skip(4));
    EXPECT_FALSE(in.take(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_FALSE(in.take(std::numeric_limits<std::uint64_t>::max() - 3));
    EXPECT_FALSE(in.skip(std::uint64_t{1} << 32));
    EXPECT_EQ(in.position(), 4u);
}

// A reader's own error, made only when a read comes up short.
TEST(ByteCursor, OrThrowRaisesTheReadersErrorOnlyWhenShort)
{
    const std::vector<std::uint8_t> data = {0x34, 0x12, 0x56};
    ByteCursor in(data);
    int made = 0;
    const auto shortfall = [&] {
        ++made;
        return std::out_of_range("short at " + std::to_string(in.position()));
    };
    EXPECT_EQ(orThrow(in.u16(), shortfall), 0x1234);
    EXPECT_EQ(made, 0);
    try {
        orThrow(in.u16(), shortfall);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "short at 2");
    }
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace tcm::bytes
