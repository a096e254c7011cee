// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/CatalogueFileScanner.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace Lexora {
namespace {

using Sax = nlohmann::json_sax<nlohmann::json>;

// Per byte: white space between tokens, and the characters a string takes as they are
// (printable ASCII but the quote and the backslash). One lookup a byte: a large catalogue
// is mostly indentation and paths.
struct ByteKinds {
    bool space[256] = {};
    bool plain[256] = {};
    constexpr ByteKinds() {
        for (const char c : {' ', '\n', '\r', '\t'}) space[static_cast<unsigned char>(c)] = true;
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    }
};
constexpr ByteKinds kBytes;

bool IsSpace(char c) {
    return kBytes.space[static_cast<unsigned char>(c)];
}
bool IsPlain(char c) {
    return kBytes.plain[static_cast<unsigned char>(c)];
}

// Eight bytes at a time over the long runs: indentation, and the plain characters of a path.
// The word's first byte is the one at the lowest address, so the first byte of interest is
// found by counting the word's trailing zero bits.
constexpr bool kEightAtATime = std::endian::native == std::endian::little;
constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;

std::uint64_t Load8(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

/// The high bit set in the bytes of the word below `limit` (at most 0x80): exact in the
/// lowest such byte; a byte above it may be marked wrongly.
constexpr std::uint64_t BytesBelow(std::uint64_t word, unsigned limit) {
    return (word - kOnes * limit) & ~word & kHighs;
}

/// The first byte of the word that is not plain, or 8.
std::size_t FirstSpecial(std::uint64_t word) {
    const std::uint64_t special = BytesBelow(word, 0x20) | BytesBelow(word ^ (kOnes * '"'), 1) |
                                  BytesBelow(word ^ (kOnes * '\\'), 1) | (word & kHighs);
    return special == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(special)) / 8;
}

/// The first byte of the word that is not a space, or 8.
std::size_t FirstNotSpace(std::uint64_t word) {
    const std::uint64_t other = word ^ (kOnes * ' ');
    return other == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(other)) / 8;
}

/// The end of the run of plain characters from `at`.
const char* PlainRunEnd(const char* at, const char* end) {
    if constexpr (kEightAtATime)
        while (end - at >= 8) {
            const std::size_t plain = FirstSpecial(Load8(at));
            at += plain;
            if (plain < 8) return at;
        }
    while (at < end && IsPlain(*at)) ++at;
    return at;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

/// The length of the well-formed UTF-8 sequence of two or more bytes at `at`, or 0: the
/// same sequences the full parser accepts (no overlong forms, no surrogates, nothing past
/// U+10FFFF).
std::size_t Utf8SequenceLength(const char* at, const char* end) {
    const auto byte = [&](std::size_t i) {
        return at + i < end ? static_cast<unsigned char>(at[i]) : 0;
    };
    const unsigned char lead = byte(0);
    const auto tail = [&](std::size_t i) { return InRange(byte(i), 0x80, 0xBF); };
    if (InRange(lead, 0xC2, 0xDF)) return tail(1) ? 2 : 0;
    if (InRange(lead, 0xE0, 0xEF)) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return InRange(byte(1), low, high) && tail(2) ? 3 : 0;
    }
    if (InRange(lead, 0xF0, 0xF4)) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return InRange(byte(1), low, high) && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

class Scanner {
public:
    Scanner(std::string_view text, Sax& sax, PlainStringHandler* plain = nullptr)
        : at_(text.data()), end_(text.data() + text.size()), sax_(sax), plain_(plain) {}

    // Iterative, so a deeply nested text costs a byte of stack a level, not a call frame.
    bool Run() {
        bool valueDue = true;
        while (true) {
            SkipSpace();
            if (valueDue) {
                if (at_ == end_) return false;
                if (*at_ == '{' || *at_ == '[') {
                    if (!Open(valueDue)) return false;
                } else {
                    if (!Scalar()) return false;
                    if (plain_ && !open_.empty() && open_.back() == '[' && !MorePlainStrings())
                        return false;
                    valueDue = false;
                }
                continue;
            }
            if (open_.empty()) return at_ == end_;
            if (at_ == end_) return false;
            const char c = *at_++;
            const bool inObject = open_.back() == '{';
            if (c == ',') {
                if (inObject && !Key()) return false;
                valueDue = true;
            } else if (c == (inObject ? '}' : ']')) {
                open_.pop_back();
                if (!(inObject ? sax_.end_object() : sax_.end_array())) return false;
            } else {
                return false;
            }
        }
    }

private:
    void SkipSpace() {
        while (true) {
            if constexpr (kEightAtATime)
                if (end_ - at_ >= 8) {
                    const std::size_t spaces = FirstNotSpace(Load8(at_));
                    at_ += spaces;
                    if (spaces == 8) continue;
                }
            if (at_ == end_ || !IsSpace(*at_)) return;
            ++at_;
        }
    }

    /// Opens the container at `at_`; valueDue tells whether its first element is due.
    bool Open(bool& valueDue) {
        const bool object = *at_++ == '{';
        const auto unknown = static_cast<std::size_t>(-1);
        if (!(object ? sax_.start_object(unknown) : sax_.start_array(unknown))) return false;
        SkipSpace();
        if (at_ < end_ && *at_ == (object ? '}' : ']')) {
            ++at_;
            valueDue = false;
            return object ? sax_.end_object() : sax_.end_array();
        }
        open_.push_back(object ? '{' : '[');
        valueDue = true;
        return !object || Key();
    }

    /// A member's key and its colon.
    bool Key() {
        SkipSpace();
        if (!String() || !sax_.key(text_)) return false;
        SkipSpace();
        if (at_ == end_ || *at_ != ':') return false;
        ++at_;
        return true;
    }

    bool Scalar() {
        switch (*at_) {
            case '"':
                if (plain_)
                    if (const auto plain = PlainString()) return plain_->plain_string(*plain);
                return String() && sax_.string(text_);
            case 't':
                return Word("true") && sax_.boolean(true);
            case 'f':
                return Word("false") && sax_.boolean(false);
            case 'n':
                return Word("null") && sax_.null();
            default:
                return Number();
        }
    }

    bool Word(std::string_view word) {
        if (std::string_view(at_, static_cast<std::size_t>(end_ - at_)).substr(0, word.size()) !=
            word)
            return false;
        at_ += word.size();
        return true;
    }

    /// The plain strings that follow in a list (a category's level files), in a loop of
    /// their own; `at_` is left after the last, before anything else.
    bool MorePlainStrings() {
        while (true) {
            const char* const last = at_;
            SkipSpace();
            if (at_ < end_ && *at_ == ',') {
                ++at_;
                SkipSpace();
                if (at_ < end_ && *at_ == '"')
                    if (const auto plain = PlainString()) {
                        if (!plain_->plain_string(*plain)) return false;
                        continue;
                    }
            }
            at_ = last;
            return true;
        }
    }

    /// The string at `at_` when it holds plain characters only, and `at_` past it; none
    /// (and `at_` left alone) otherwise.
    std::optional<std::string_view> PlainString() {
        const char* const start = at_ + 1;
        const char* const at = PlainRunEnd(start, end_);
        if (at == end_ || *at != '"') return std::nullopt;
        at_ = at + 1;
        return std::string_view(start, static_cast<std::size_t>(at - start));
    }

    /// The string at `at_` into text_: plain characters, UTF-8 and the one-letter escapes.
    bool String() {
        if (at_ == end_ || *at_ != '"') return false;
        ++at_;
        text_.clear();
        while (true) {
            const char* run = at_;
            at_ = PlainRunEnd(at_, end_);
            text_.append(run, static_cast<std::size_t>(at_ - run));
            if (at_ == end_) return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                if (!Escape()) return false;
            } else if (c >= 0x80) {
                const std::size_t length = Utf8SequenceLength(at_, end_);
                if (length == 0) return false;
                text_.append(at_, length);
                at_ += length;
            } else {
                return false;  // a control character
            }
        }
    }

    bool Escape() {
        if (end_ - at_ < 2) return false;
        const char* const kEscapes = "\"\"\\\\//b\bf\fn\nr\rt\t";
        for (const char* e = kEscapes; *e; e += 2)
            if (at_[1] == e[0]) {
                text_ += e[1];
                at_ += 2;
                return true;
            }
        return false;
    }

    bool Digits() {
        if (at_ == end_ || !IsDigit(*at_)) return false;
        while (at_ < end_ && IsDigit(*at_)) ++at_;
        return true;
    }

    /// A number as the full parser reads it: a negative integer as a signed one, any other
    /// as unsigned, a fraction or exponent as a double. Past those ranges it gives up.
    bool Number() {
        const char* start = at_;
        const bool negative = *at_ == '-';
        if (negative) ++at_;
        if (at_ < end_ && *at_ == '0')
            ++at_;
        else if (!Digits())
            return false;
        bool integer = true;
        if (at_ < end_ && *at_ == '.') {
            ++at_;
            integer = false;
            if (!Digits()) return false;
        }
        if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            integer = false;
            if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (!Digits()) return false;
        }
        if (integer && negative) {
            std::int64_t value = 0;
            return Converted(start, value) && sax_.number_integer(value);
        }
        if (integer) {
            std::uint64_t value = 0;
            return Converted(start, value) && sax_.number_unsigned(value);
        }
        double value = 0;
        if (!Converted(start, value) || !std::isfinite(value)) return false;
        text_.assign(start, at_);
        return sax_.number_float(value, text_);
    }

    template <class T>
    bool Converted(const char* start, T& value) const {
        const auto [end, error] = std::from_chars(start, at_, value);
        return error == std::errc() && end == at_;
    }

    const char* at_;
    const char* const end_;
    Sax& sax_;
    PlainStringHandler* const plain_;
    std::vector<char> open_;  // '{' or '[' for each container open
    std::string text_;        // the last string, key or number read
};

}  // namespace

bool ScanPlainJson(std::string_view text, nlohmann::json_sax<nlohmann::json>& handler) {
    return Scanner(text, handler).Run();
}

bool ScanPlainJson(std::string_view text, PlainStringHandler& handler) {
    return Scanner(text, handler, &handler).Run();
}

}  // namespace Lexora
