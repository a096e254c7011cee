// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include <getopt.h>

#include <cstring>
#include <stdexcept>

namespace Lexora::Platform::CommandLine {

namespace {
// getopt_long returns kFirstLong + i for the table's row i; below it are the short names
// and getopt's own '?' and ':'.
constexpr int kFirstLong = 0x100;

// The text the user typed for the option at argv[index], without an attached value.
std::string TypedOption(const char* arg) {
    std::string typed = arg;
    if (const auto equals = typed.find('='); equals != std::string::npos) typed.resize(equals);
    return typed;
}
// getopt says only that it did not take the option: an abbreviation of two or more is named
// as such, with what it could mean.
std::string UnknownOrAmbiguous(const std::vector<OptionSpec>& table, const std::string& typed) {
    std::string candidates;
    int matches = 0;
    if (typed.rfind("--", 0) == 0 && typed.size() > 2)
        for (const OptionSpec& spec : table)
            if (spec.name.rfind(typed.substr(2), 0) == 0) {
                candidates += (matches++ ? ", --" : "--") + spec.name;
            }
    if (matches > 1) return "ambiguous option '" + typed + "' (" + candidates + ")";
    return "unknown option '" + typed + "'";
}
}  // namespace

bool Parsed::Has(const std::string& name) const {
    for (const GivenOption& given : options)
        if (given.name == name) return true;
    return false;
}

std::optional<std::string> Parsed::Value(const std::string& name) const {
    std::optional<std::string> value;
    for (const GivenOption& given : options)
        if (given.name == name) value = given.value;
    return value;
}

Parsed Parse(const std::vector<OptionSpec>& table, const std::vector<std::string>& args) {
    std::vector<option> longOptions;
    // ':' first: a missing value is reported as ':' rather than '?'.
    std::string shortOptions = ":";
    for (std::size_t i = 0; i < table.size(); ++i) {
        const OptionSpec& spec = table[i];
        const int argument = spec.takesValue ? required_argument : no_argument;
        longOptions.push_back({spec.name.c_str(), argument, nullptr, kFirstLong + int(i)});
        if (spec.shortName) {
            shortOptions += spec.shortName;
            if (spec.takesValue) shortOptions += ':';
        }
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});

    // getopt permutes its argv: it gets copies, with a program name in front.
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    storage.push_back("program");
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());

    Parsed parsed;
    opterr = 0;  // the one-line message below instead of getopt's own
    optind = 0;  // 0, not 1: glibc then forgets everything about an earlier parse
    for (;;) {
        int index = -1;
        const int found =
            getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), &index);
        if (found == -1) break;
        const std::string typed = TypedOption(argv[optind - 1]);
        if (found == '?') {
            if (optopt >= kFirstLong)
                parsed.error = "--" + table[optopt - kFirstLong].name + " takes no value";
            else if (optopt > 0)
                parsed.error = std::string("unknown option '-") + char(optopt) + "'";
            else
                parsed.error = UnknownOrAmbiguous(table, typed);
            return parsed;
        }
        if (found == ':') {
            const std::string name = optopt >= kFirstLong ? "--" + table[optopt - kFirstLong].name
                                                          : std::string("-") + char(optopt);
            parsed.error = name + " needs a value";
            return parsed;
        }
        std::size_t row = 0;
        if (found >= kFirstLong) {
            row = static_cast<std::size_t>(found - kFirstLong);
        } else {
            while (row < table.size() && table[row].shortName != found) ++row;
        }
        const OptionSpec& spec = table[row];
        GivenOption given{spec.name, optarg ? optarg : ""};
        // A value in its own argument (optarg is that argument, not text after '=').
        const bool separate = optarg && optarg == argv[optind - 1];
        if (separate && std::strncmp(optarg, "--", 2) == 0) {
            parsed.error = "--" + spec.name + " needs a value";
            return parsed;
        }
        parsed.options.push_back(std::move(given));
    }
    for (int i = optind; i < argc; ++i) parsed.positional.emplace_back(argv[i]);
    return parsed;
}

std::string VersionText(const std::string& program) {
    return program + " " LEXORA_VERSION
                     "\n"
                     "Copyright (C) 2026 The Lexora developers\n"
                     "License GPL-3.0-or-later: GNU GPL version 3 or later.\n"
                     "This is free software: you are free to change and redistribute it.\n"
                     "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::optional<long long> IntegerValue(const std::string& text) {
    try {
        size_t used = 0;
        const long long value = std::stoll(text, &used, 10);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::string UsageErrorLine(const std::string& program, const std::string& error,
                           const std::string& help) {
    return program + ": " + error + " (see " + help + ")";
}

}  // namespace Lexora::Platform::CommandLine
