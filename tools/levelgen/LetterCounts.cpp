/*
 * Builds a word's letter signature in one pass, keeping counts, mask and total in step.
 */
#include "levelgen/LetterCounts.h"

namespace Lexora::Tools {

std::optional<LetterCounts> LetterCounts::Of(std::string_view word) {
    LetterCounts result;
    for (char c : word) {
        int letter = LetterIndex(c);
        // A 256th copy of one letter would wrap its 8-bit count to 0.
        if (letter < 0 || result.counts[letter] == UINT8_MAX) {
            return std::nullopt;
        }
        ++result.counts[letter];
        result.mask |= 1u << letter;
        ++result.total;
    }
    return result;
}

}  // namespace Lexora::Tools
