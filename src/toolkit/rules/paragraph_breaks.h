#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tcm::toolkit {

// The longest paragraph a paste makes in a text box, in UTF-16 code units.
// Qt lays a paragraph out whole, shaping every character, on each change to
// it: a pasted line of 50 MB with no break cost a minute, gigabytes of glyph
// data, and then tens of seconds for every key typed into it. 10,000
// characters are about a box-full of the article's lines and lay out in a few
// milliseconds.
inline constexpr std::size_t pastedParagraphLimit = 10'000;

// Where pasted text gets a line break so that no paragraph it makes runs past
// `limit` code units: the offsets in `text` before which a break goes, in
// increasing order. `column` is how much of the paragraph lies before the
// insertion point and `after` how much of it follows the insertion point (or
// the end of the selection the paste replaces): both join the paste's first
// and last paragraphs. A paragraph that would run past the limit breaks after
// its last blank (space or tab), where the box would most likely have wrapped
// it, or at the limit itself when its last blank lies in an earlier break's
// line or before the paste; never between the halves of a surrogate pair.
// Line feed, carriage return and the paragraph separator U+2029 end a
// paragraph, as they do when Qt inserts the text. Where the paste's last
// paragraph and the text after it would run past the limit together, the
// break goes after its last blank if the rest then fits, else at the end of
// the paste, so that the text after it starts a line of its own (an offset
// equal to the size of `text`).
std::vector<std::size_t> pastedParagraphBreaks(std::u16string_view text, std::size_t column, std::size_t after,
                                               std::size_t limit = pastedParagraphLimit);

}  // namespace tcm::toolkit
