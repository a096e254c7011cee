// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save registry: every registered saveable owns one section of "save.json", and any Save
// rewrites the whole file from all of them. The file is read once, at the first section
// request, and that document is kept for the rest of the run (a Save does not refresh it).
//
// The file is one line of JSON without white space: an object whose members are the
// sections in registration order, each section's keys in their own order.
//
// Writes go through a temporary file in the same folder that is flushed and renamed over
// "save.json", so a process killed mid-save leaves either the old or the new file. A file the
// JSON reader cannot parse, or that is there but cannot be read (permissions, a folder in
// its place), is never overwritten blindly: it is moved aside to
// "save.corrupt-<UTC timestamp>.json" and every section reads as absent, so the components
// start from their defaults. A failed write is logged with its reason and the path, once
// for as long as the same fault lasts.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ISaveable.h"
#include "foundation/SingletonComponent.h"

namespace Quillfeather {

class SaveManager : public Lexora::SingletonComponent<SaveManager> {
public:
    /// Appends the saveable to the registry (no check for duplicates; a shared id is
    /// reported at Save).
    void Register(ISaveable* saveable);

    /// The saveable's section of the file as first read, or null.
    const nlohmann::json* LoadSave(ISaveable* saveable);
    /// The section under `id` of the file as first read, or null (also when there is no
    /// file or it could not be parsed). The section stays owned by the registry and is
    /// valid until QuarantineSaveFile: read it in place rather than copying it.
    const nlohmann::json* LoadSave(const std::string& id);
    /// Reads and parses the whole file into `out` (null first). False when there is no file,
    /// it cannot be read, or it is not a JSON object; an unparsable file is quarantined.
    /// Like every document the game reads, nesting is capped (platform/JsonDocument.h).
    bool LoadSave(nlohmann::json& out);

    /// Rewrites the whole file from every registered saveable, in registration order. Two
    /// saveables with one id: an error is logged and nothing is written.
    void Save();

    /// The engine's data directory followed by "/save.json".
    std::string SaveFilePath() const;

    /// Moves the save file aside to "save.corrupt-<UTC timestamp>.json" in the same folder
    /// (never deleting anything; the move is flushed to disk), logs why, and forgets the
    /// document read so far, so later section requests give none until a Save writes a new
    /// file. Sections handed out before are no longer valid.
    void QuarantineSaveFile(const std::string& reason);

protected:
    void Start() override;

private:
    struct Entry {
        ISaveable* saveable;
        // Set when the saveable is an engine object: a destroyed one is dropped, not called.
        std::optional<std::weak_ptr<Lexora::Platform::Object::Token>> life;
        bool Gone() const;
    };
    Lexora::Platform::Engine* Eng() const;
    Lexora::Platform::Log* LogOrNull() const;

    std::vector<Entry> saveables;
    std::optional<nlohmann::json> loadedSave;
    std::string lastWriteError;
};

}  // namespace Quillfeather
