// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/SaveManager.h"

#include <utility>

#include "platform/Clock.h"
#include "platform/DataDirectory.h"
#include "platform/Engine.h"
#include "platform/FileSystem.h"
#include "platform/JsonDocument.h"

namespace Quillfeather {

namespace FileSystem = Lexora::Platform::FileSystem;
using Lexora::Platform::Engine;

namespace {

constexpr const char* kSaveFileName = "save.json";

// The one-line format: no white space, keys in the map's order, standard JSON escapes and
// integers in decimal, which is exactly what dump() without indentation produces. A text
// that is not valid UTF-8 gets U+FFFD for its bad bytes rather than failing the whole save.
std::string SaveText(const nlohmann::ordered_json& document) {
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

bool SaveManager::Entry::Gone() const {
    if (!life) return false;
    const auto token = life->lock();
    return !token || !token->alive;
}

Engine* SaveManager::Eng() const {
    if (Engine* engine = GetEngine()) return engine;
    return Engine::Current();
}

Lexora::Platform::Log* SaveManager::LogOrNull() const {
    Engine* engine = Eng();
    return engine ? &engine->GetLog() : nullptr;
}

void SaveManager::Start() {
    if (auto* log = LogOrNull()) log->Info("Save file path: " + SaveFilePath());
}

void SaveManager::Register(ISaveable* saveable) {
    if (!saveable) return;
    Entry entry{saveable, std::nullopt};
    if (const auto* object = dynamic_cast<const Lexora::Platform::Object*>(saveable))
        entry.life = object->LifeToken();
    saveables.push_back(std::move(entry));
}

const nlohmann::json* SaveManager::LoadSave(ISaveable* saveable) {
    if (!saveable) return nullptr;
    return LoadSave(saveable->SaveId());
}

const nlohmann::json* SaveManager::LoadSave(const std::string& id) {
    if (!loadedSave) {
        nlohmann::json document;
        if (LoadSave(document)) loadedSave = std::move(document);
    }
    if (!loadedSave) return nullptr;
    const auto member = loadedSave->find(id);
    return member == loadedSave->end() ? nullptr : &*member;
}

bool SaveManager::LoadSave(nlohmann::json& out) {
    out = nullptr;
    const std::string path = SaveFilePath();
    if (path.empty()) return false;
    const FileSystem::Kind kind = FileSystem::KindOf(path);
    if (kind == FileSystem::Kind::Missing) return false;
    // A file that is there but cannot be read is treated like a damaged one: moved aside, so
    // the new player's first save cannot replace it (moving needs only the folder).
    std::string unreadable;
    std::optional<std::string> text;
    if (kind == FileSystem::Kind::Directory)
        unreadable = "it is a directory, not a file";
    else if (kind == FileSystem::Kind::Other)
        unreadable = "it is not a regular file";
    else
        text = FileSystem::ReadAll(path, &unreadable);
    if (!text) {
        QuarantineSaveFile("the file cannot be read: " + unreadable);
        return false;
    }
    std::string problem;
    out = Lexora::Platform::ParseJsonDocument(*text, nullptr, &problem);
    if (out.is_discarded()) {
        out = nullptr;
        QuarantineSaveFile(problem);
        return false;
    }
    if (!out.is_object()) {
        out = nullptr;
        QuarantineSaveFile("the document is not a JSON object");
        return false;
    }
    return true;
}

void SaveManager::Save() {
    const std::string path = SaveFilePath();
    if (path.empty()) return;
    std::erase_if(saveables, [](const Entry& e) { return e.Gone(); });

    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const Entry& entry : saveables) {
        const std::string id = entry.saveable->SaveId();
        if (document.contains(id)) {
            if (auto* log = LogOrNull())
                log->Error("[SaveManager] Two saveables share the save id \"" + id +
                           "\"; the save file was not written.");
            return;
        }
        document[id] = entry.saveable->Save();
    }
    std::string problem;
    if (Eng()->Data().MayWrite(&problem) &&
        FileSystem::WriteAllAtomic(path, SaveText(document), &problem)) {
        lastWriteError.clear();
        return;
    }
    // Saves follow every word: a lasting fault (a full disk, a read-only folder) is told
    // once, and again only when it changes or after a save has succeeded.
    const std::string line = "[SaveManager] Could not write the save file " + path + ": " + problem;
    if (line == lastWriteError) return;
    lastWriteError = line;
    if (auto* log = LogOrNull()) log->Error(line);
}

std::string SaveManager::SaveFilePath() const {
    Engine* engine = Eng();
    return engine ? engine->Data().Root() + "/" + kSaveFileName : std::string();
}

void SaveManager::QuarantineSaveFile(const std::string& reason) {
    loadedSave.reset();
    auto* log = LogOrNull();
    const std::string path = SaveFilePath();
    if (path.empty() || FileSystem::KindOf(path) == FileSystem::Kind::Missing) {
        if (log)
            log->Error("[SaveManager] The save data is unusable (" + reason +
                       "); the game starts from a new save.");
        return;
    }
    const std::string stem = Eng()->Data().Root() + "/save.corrupt-" +
                             Lexora::Platform::FormatUtcStamp(Eng()->Clock().NowUtcMillis());
    std::string problem;
    if (const auto aside = FileSystem::MoveAside(path, stem, &problem)) {
        if (log) {
            log->Error("[SaveManager] The save file could not be used (" + reason +
                       "); it was moved to " + *aside + " and the game starts from a new save.");
            if (!problem.empty()) log->Warning("[SaveManager] Moving the save file: " + problem);
        }
    } else if (log) {
        log->Error("[SaveManager] The save file could not be used (" + reason +
                   ") and could not be moved aside (" + problem +
                   "); the game starts from a new save.");
    }
}

}  // namespace Quillfeather
