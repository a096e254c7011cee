// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line reader both programs share: getopt_long over a table of long options,
// so `--name value`, `--name=value`, unambiguous abbreviations and `--` behave as in every
// GNU program. It only splits the arguments; what a value means is up to the caller.

#include <optional>
#include <string>
#include <vector>

namespace Lexora::Platform::CommandLine {

struct OptionSpec {
    std::string name;  // without the dashes: "data-dir"
    bool takesValue = false;
    char shortName = 0;  // 'h' for -h; 0 for none
};

struct GivenOption {
    std::string name;  // the table's name, also when abbreviated or given by its short form
    std::string value;
};

struct Parsed {
    std::vector<GivenOption> options;  // in the order given
    std::vector<std::string> positional;
    std::string error;  // one line, empty when every argument was understood

    bool Has(const std::string& name) const;
    /// The value given last for the option (options may repeat; the last one counts).
    std::optional<std::string> Value(const std::string& name) const;
};

/// Reads the arguments after the program's name (or after a command's name).
/// A value option followed by a separate argument that starts with "--" is refused
/// ("--data-dir --headless" is a forgotten value far more often than a folder's name);
/// `--data-dir=--odd` still passes such a value on purpose.
Parsed Parse(const std::vector<OptionSpec>& table, const std::vector<std::string>& args);

/// An option's value read as a whole decimal number (all of it: "12x" is none); none when it
/// is not one or does not fit.
std::optional<long long> IntegerValue(const std::string& text);

/// The one line a program answers a bad command line with: "PROGRAM: ERROR (see HELP)",
/// where HELP is how to ask for the help, e.g. "lexora --help".
std::string UsageErrorLine(const std::string& program, const std::string& error,
                           const std::string& help);

/// The --version text of a program of this project: "PROGRAM VERSION", the copyright and
/// the licence, as GNU programs print them. The version is the build's (the project's).
std::string VersionText(const std::string& program);

/// Exit status of a command line that could not be understood.
inline constexpr int kUsageExitCode = 2;

}  // namespace Lexora::Platform::CommandLine
