// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line of the console's input, parsed and checked before anything acts on it: a bad
// line is refused whole, with an error that names what was wrong, so a script never half
// runs a command.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lexora::Console {

enum class CommandKind {
    State,
    Play,
    Start,
    Spell,
    Select,
    Type,
    Key,
    Hint,
    MultiHint,
    TargetHint,
    Tap,
    Shuffle,
    Extra,
    Gift,
    Reward,
    Link,
    Tick,
    Answer,
    Screen,
    Restart,
    Now,
    Quit,
};

struct Command {
    CommandKind kind = CommandKind::State;
    /// The word, text, key name, link, popup answer or screen id.
    std::string text;
    /// Level number, gift box, or the row and column (word and letter) of a tap.
    int first = 0;
    int second = 0;
    /// For tick: game seconds to advance.
    double seconds = 0;
    /// For now: the wall clock to set, UTC milliseconds since 1970.
    std::int64_t utcMillis = 0;
};

struct ParsedCommand {
    std::optional<Command> command;
    std::string error;  // set when command is empty
};

/// Parses one input line (surrounding white space ignored).
ParsedCommand ParseCommand(std::string_view line);

/// "YYYY-MM-DDTHH:MM:SSZ" as UTC milliseconds since 1970; empty for anything else (a
/// month 13, a 30 February, a missing Z).
std::optional<std::int64_t> ParseUtcStamp(std::string_view text);

/// The longest a single `tick` may run: a typo of a few zeros must not hang a script.
inline constexpr double kMaxTickSeconds = 24 * 60 * 60;

}  // namespace Lexora::Console
