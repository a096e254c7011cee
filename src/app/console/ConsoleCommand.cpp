// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/console/ConsoleCommand.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace Lexora::Console {

namespace {

// Turns one line of text into either a Command or an error, never both. ParseCommand trims the
// line, splits it into words and looks the first word up in a table of commands without arguments;
// a name not found there goes to ParseWithArguments, which checks the arguments and fills in the
// fields its command uses. The words are views into the caller's line, so text is copied into the
// Command before it is returned. Limits that depend on the running game, such as the number of
// levels, are not checked here.
std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    // Trim also removes the separator that the last remove_prefix left at the front, so a run of
    // spaces gives no empty words: "tap  1 2" becomes "tap", "1", "2".
    while (!(s = Trim(s)).empty()) {
        const auto end = s.find_first_of(" \t");
        out.push_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s.remove_prefix(end);
    }
    return out;
}

// The number must fill the whole view: "12x", "+5", an empty view and a value too large for int
// all give nothing. A minus sign is accepted, so callers check the range themselves.
std::optional<int> ToInt(std::string_view s) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<double> ToSeconds(std::string_view s) {
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars also reads "inf" and "nan". A NaN makes every comparison false, so it would slip
    // through the range test of tick if it were not stopped here.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ParsedCommand Fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

ParsedCommand Ok(Command command) {
    return {std::move(command), {}};
}

struct Simple {
    std::string_view name;
    CommandKind kind;
};

constexpr std::array kNoArguments{
    Simple{"state", CommandKind::State},
    Simple{"play", CommandKind::Play},
    Simple{"hint", CommandKind::Hint},
    Simple{"multihint", CommandKind::MultiHint},
    Simple{"targethint", CommandKind::TargetHint},
    Simple{"shuffle", CommandKind::Shuffle},
    Simple{"extra", CommandKind::Extra},
    Simple{"reward", CommandKind::Reward},
    Simple{"restart", CommandKind::Restart},
    Simple{"quit", CommandKind::Quit},
};

// Names match exactly, case included. The error text for an unknown key and the usage text of
// screen spell their lists out separately, so a name added to one of these arrays has to be added
// there too.
constexpr std::array<std::string_view, 12> kKeyNames{"Enter",     "Escape", "Backspace", "Tab",
                                                     "Shift+Tab", "Left",   "Right",     "Up",
                                                     "Down",      "Space",  "F1",        "F11"};
constexpr std::array<std::string_view, 7> kScreenIds{"main", "pack",     "level", "game",
                                                     "back", "settings", "home"};

template <std::size_t N>
bool OneOf(std::string_view s, const std::array<std::string_view, N>& names) {
    for (auto n : names)
        if (n == s) return true;
    return false;
}

/// The text after the command name: kept as given, inner spaces included.
std::string_view Rest(std::string_view line, std::string_view name) {
    // Relies on the line being trimmed and starting with the name, so cutting off the name's
    // length leaves just the text: "type a  b" gives "a  b" with both spaces, which joining the
    // split words would lose.
    return Trim(line.substr(name.size()));
}

ParsedCommand ParseWithArguments(std::string_view line, std::string_view name,
                                 const std::vector<std::string_view>& args) {
    // Gives the usage error when the argument count is wrong and nothing when it is right, so each
    // caller returns at once if it gets a value. It has to run before args is indexed.
    const auto needs = [&](std::size_t n, const char* usage) -> std::optional<ParsedCommand> {
        if (args.size() != n) return Fail(std::string("usage: ") + usage);
        return std::nullopt;
    };
    Command c;
    if (name == "start") {
        if (auto f = needs(1, "start N")) return *f;
        const auto n = ToInt(args[0]);
        // Only the lower bound is known at this point; a number above the last level is refused
        // when the command runs.
        if (!n || *n < 1) return Fail("start: the level number must be a whole number from 1");
        c.kind = CommandKind::Start;
        c.first = *n;
        return Ok(c);
    }
    if (name == "spell") {
        if (auto f = needs(1, "spell WORD")) return *f;
        c.kind = CommandKind::Spell;
        c.text = std::string(args[0]);
        return Ok(c);
    }
    if (name == "select" || name == "type" || name == "link" || name == "answer") {
        const std::string_view rest = Rest(line, name);
        if (rest.empty()) return Fail(std::string("usage: ") + std::string(name) + " TEXT");
        c.kind = name == "select" ? CommandKind::Select
                 : name == "type" ? CommandKind::Type
                 : name == "link" ? CommandKind::Link
                                  : CommandKind::Answer;
        c.text = std::string(rest);
        return Ok(c);
    }
    if (name == "key") {
        if (auto f = needs(1, "key NAME")) return *f;
        if (!OneOf(args[0], kKeyNames))
            return Fail("key: unknown key \"" + std::string(args[0]) +
                        "\" (Enter, Escape, Backspace, Tab, Shift+Tab, Left, Right, Up, Down, "
                        "Space, F1 or F11)");
        c.kind = CommandKind::Key;
        c.text = std::string(args[0]);
        return Ok(c);
    }
    if (name == "tap") {
        if (auto f = needs(2, "tap ROW COLUMN")) return *f;
        const auto r = ToInt(args[0]);
        const auto col = ToInt(args[1]);
        if (!r || !col || *r < 0 || *col < 0)
            return Fail("tap: row and column must be whole numbers from 0");
        c.kind = CommandKind::Tap;
        c.first = *r;
        c.second = *col;
        return Ok(c);
    }
    if (name == "gift") {
        if (auto f = needs(1, "gift I")) return *f;
        const auto i = ToInt(args[0]);
        if (!i || *i < 0) return Fail("gift: the box number must be a whole number from 0");
        c.kind = CommandKind::Gift;
        c.first = *i;
        return Ok(c);
    }
    if (name == "tick") {
        if (auto f = needs(1, "tick SECONDS")) return *f;
        const auto s = ToSeconds(args[0]);
        // Zero is refused and exactly 86400 is accepted. A tiny value such as 0.001 passes as well
        // and is raised to one frame when it runs.
        if (!s || *s <= 0 || *s > kMaxTickSeconds)
            return Fail("tick: seconds must be a number above 0 and at most 86400");
        c.kind = CommandKind::Tick;
        c.seconds = *s;
        return Ok(c);
    }
    if (name == "screen") {
        if (auto f = needs(1, "screen main|pack|level|game|settings|back|home")) return *f;
        if (!OneOf(args[0], kScreenIds))
            return Fail("screen: unknown screen \"" + std::string(args[0]) + "\"");
        c.kind = CommandKind::Screen;
        c.text = std::string(args[0]);
        return Ok(c);
    }
    // Short forms: "back" gives the same Command as "screen back", and "home" the same as "screen
    // home".
    if (name == "back" || name == "home") {
        if (auto f = needs(0, name == "back" ? "back" : "home")) return *f;
        c.kind = CommandKind::Screen;
        c.text = std::string(name);
        return Ok(c);
    }
    if (name == "now") {
        if (auto f = needs(1, "now YYYY-MM-DDTHH:MM:SSZ")) return *f;
        const auto ms = ParseUtcStamp(args[0]);
        if (!ms) return Fail("now: expected a UTC time as YYYY-MM-DDTHH:MM:SSZ");
        c.kind = CommandKind::Now;
        c.utcMillis = *ms;
        return Ok(c);
    }
    return Fail("unknown command \"" + std::string(name) + "\"");
}

}  // namespace

ParsedCommand ParseCommand(std::string_view line) {
    line = Trim(line);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) return Fail("empty command");
    const std::string_view name = words.front();
    const std::vector<std::string_view> args(words.begin() + 1, words.end());
    // This table is searched first, so a name listed in it never reaches ParseWithArguments.
    for (const Simple& s : kNoArguments) {
        if (s.name != name) continue;
        if (!args.empty()) return Fail(std::string(name) + " takes no arguments");
        Command c;
        c.kind = s.kind;
        return Ok(c);
    }
    return ParseWithArguments(line, name, args);
}

std::optional<std::int64_t> ParseUtcStamp(std::string_view t) {
    // YYYY-MM-DDTHH:MM:SSZ, exactly.
    if (t.size() != 20 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' ||
        t[16] != ':' || t[19] != 'Z')
        return std::nullopt;
    // Checks for digits before converting because ToInt takes a sign: without this, "-1" in a
    // two-character field would be read as minus one.
    const auto field = [&t](std::size_t at, std::size_t len) -> std::optional<int> {
        for (std::size_t i = at; i < at + len; ++i)
            if (t[i] < '0' || t[i] > '9') return std::nullopt;
        return ToInt(t.substr(at, len));
    };
    const auto y = field(0, 4), mo = field(5, 2), d = field(8, 2);
    const auto h = field(11, 2), mi = field(14, 2), s = field(17, 2);
    // Hours, minutes and seconds are checked by hand because the date check below covers only
    // year, month and day. A leap second written as 60 is refused.
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                              day{static_cast<unsigned>(*d)}};
    if (!date.ok()) return std::nullopt;  // a month 13, a 30 February
    // sys_days counts days from 1970, so 1970-01-02T00:00:01Z is 86401 seconds and returns
    // 86401000. Earlier dates give negative values.
    const auto at = sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
    return duration_cast<milliseconds>(at.time_since_epoch()).count();
}

}  // namespace Lexora::Console
