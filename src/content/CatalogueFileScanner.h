// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quick scanner for the plain JSON a catalogue is written in: it feeds a parse-event
// handler the same events nlohmann's parser would, at a fraction of the cost a byte (the
// catalogue of a large game is megabytes of short paths). It gives up on whatever it does
// not handle itself, good JSON or not (a \u escape, a byte-order mark, a number outside
// the exactly convertible forms, any error): the caller then reads the text again with the
// full parser and a fresh handler, which also gives the error.

#include <nlohmann/json.hpp>
#include <string_view>

namespace Lexora {

/// A handler that takes a string value of plain characters as it lies in the text, before
/// any copy: the same event as string(), which it stands for.
class PlainStringHandler : public nlohmann::json_sax<nlohmann::json> {
public:
    virtual bool plain_string(std::string_view value) = 0;
};

/// Feeds the text's events to the handler; false when the scanner gave up, the handler
/// having seen the events up to that point.
bool ScanPlainJson(std::string_view text, nlohmann::json_sax<nlohmann::json>& handler);
/// The same, handing each plain string value to plain_string().
bool ScanPlainJson(std::string_view text, PlainStringHandler& handler);

}  // namespace Lexora
