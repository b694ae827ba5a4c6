// The memory source as the decoder sees it: what each fill and skip leaves in
// libjpeg's input buffer. The calls run inside a real JpegSession, so a fatal
// error and the warning count are the decoder's own.
#include "graphics/jpeg_session.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace tcm::graphics {
namespace {

// Larger than any block a source might hand out piecewise.
std::vector<std::uint8_t> bigFile()
{
    std::vector<std::uint8_t> file(300000);
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<std::uint8_t>(i * 7);
    return file;
}

// What libjpeg's input buffer holds after a call.
struct Buffer {
    const JOCTET* next = nullptr;
    std::size_t count = 0;
    long warnings = 0;
};

Buffer bufferOf(j_decompress_ptr cinfo)
{
    return {cinfo->src->next_input_byte, cinfo->src->bytes_in_buffer, cinfo->err->num_warnings};
}

bool holdsEndOfImage(const Buffer& b)
{
    return b.count == 2 && b.next[0] == 0xFF && b.next[1] == JPEG_EOI;
}

// The decoder's fast path needs the whole file in its buffer: the first fill
// hands over every byte in place. After the decoder has used them all, each
// further fill gets an end-of-image marker and a warning.
TEST(JpegSourceTest, FirstFillHandsOverTheWholeFileThenEndOfImage)
{
    const std::vector<std::uint8_t> file = bigFile();
    JpegSession session(file, JpegLimits{});
    Buffer fills[3];
    session.run(
        [](j_decompress_ptr cinfo, void* context) noexcept {
            auto* out = static_cast<Buffer*>(context);
            cinfo->src->init_source(cinfo);
            for (int i = 0; i < 3; ++i) {
                cinfo->src->fill_input_buffer(cinfo);
                out[i] = bufferOf(cinfo);
                cinfo->src->next_input_byte += cinfo->src->bytes_in_buffer;  // the decoder reads them all
                cinfo->src->bytes_in_buffer = 0;
            }
        },
        fills);
    EXPECT_EQ(fills[0].next, file.data());
    EXPECT_EQ(fills[0].count, file.size());
    EXPECT_EQ(fills[0].warnings, 0);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(holdsEndOfImage(fills[i]));
        EXPECT_EQ(fills[i].warnings, i);
    }
}

// A segment's length comes from the file and may point anywhere. A skip stays
// inside the file or stops at its end; past the end the end-of-image marker
// follows, with a warning.
TEST(JpegSourceTest, SkipsStopAtTheEndOfTheFile)
{
    const std::vector<std::uint8_t> file = bigFile();
    const long size = static_cast<long>(file.size());
    struct Case {
        const char* label;
        long skip;
        long offset;  // where the buffer then starts in the file; -1: the end-of-image marker
        long warnings;
    };
    const Case cases[] = {
        {"inside the file", 70000, 70000, 0},
        {"to the last byte", size - 1, size - 1, 0},
        {"to the end exactly", size, size, 0},
        {"one past the end", size + 1, -1, 1},
        {"the largest length", LONG_MAX, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        JpegSession session(file, JpegLimits{});
        struct Context {
            long skip;
            Buffer after;
        } context{c.skip, {}};
        session.run(
            [](j_decompress_ptr cinfo, void* p) noexcept {
                auto* context = static_cast<Context*>(p);
                cinfo->src->init_source(cinfo);
                cinfo->src->fill_input_buffer(cinfo);
                cinfo->src->skip_input_data(cinfo, context->skip);
                context->after = bufferOf(cinfo);
            },
            &context);
        if (c.offset < 0) {
            EXPECT_TRUE(holdsEndOfImage(context.after));
        } else {
            EXPECT_EQ(context.after.next, file.data() + c.offset);
            EXPECT_EQ(context.after.count, file.size() - static_cast<std::size_t>(c.offset));
        }
        EXPECT_EQ(context.after.warnings, c.warnings);
    }
}

}  // namespace
}  // namespace tcm::graphics
