#pragma once

#include "object_record.h"

#include <cstddef>

namespace tcm::stream {

// Bounds that keep a hostile stream from exhausting the stack or memory. A
// stream over any of them is refused with a StreamError at the offset where
// it went over. docs/limits.md lists every bound the readers apply.
struct ReadLimits {
    // Nesting of object records and of list values together. The reader
    // recurses once per level; 64 keeps its stack far below a thread's, and a
    // window nests three deep.
    std::size_t maxDepth = 64;
    // Object records in one stream. Each becomes a control; a window has tens,
    // and a million empty records in a few megabytes would otherwise build a
    // million widgets.
    std::size_t maxObjects = 10'000;
    // Values in one stream, list items and set names included, so that a
    // shallow but huge list cannot fill memory one small value at a time.
    std::size_t maxValues = 1'000'000;
};

// Reads a whole stream: the signature "TPF0" followed by exactly one object
// record. Trailing bytes after the record are an error. Every view in the
// result points into `bytes`, which must outlive it. Throws StreamError.
//
// Properties are kept exactly as stored, duplicates included: if a record
// names the same property twice, both entries appear in stored order, and the
// loader applies them in that order, so the last one wins.
ObjectRecord readComponentStream(Bytes bytes, const ReadLimits& limits = {});

}  // namespace tcm::stream
