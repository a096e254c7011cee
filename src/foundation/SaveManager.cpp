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
    if (path.empty() || !FileSystem::Exists(path)) return false;
    const auto text = FileSystem::ReadAll(path);
    if (!text) {
        if (auto* log = LogOrNull()) log->Error("[SaveManager] Cannot read the save file " + path);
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
    if (!FileSystem::WriteAllAtomic(path, SaveText(document)))
        if (auto* log = LogOrNull())
            log->Error("[SaveManager] Could not write the save file " + path);
}

std::string SaveManager::SaveFilePath() const {
    Engine* engine = Eng();
    return engine ? engine->Data().Root() + "/" + kSaveFileName : std::string();
}

std::string SaveManager::QuarantinePath() const {
    const std::string folder = Eng()->Data().Root() + "/";
    const std::string stem =
        "save.corrupt-" + Lexora::Platform::FormatUtcStamp(Eng()->Clock().NowUtcMillis());
    // Two quarantines within one second must not overwrite each other.
    std::string candidate = folder + stem + ".json";
    for (int n = 2; FileSystem::Exists(candidate); ++n)
        candidate = folder + stem + "-" + std::to_string(n) + ".json";
    return candidate;
}

void SaveManager::QuarantineSaveFile(const std::string& reason) {
    loadedSave.reset();
    auto* log = LogOrNull();
    const std::string path = SaveFilePath();
    if (path.empty() || !FileSystem::Exists(path)) {
        if (log)
            log->Error("[SaveManager] The save data is unusable (" + reason +
                       "); the game starts from a new save.");
        return;
    }
    const std::string aside = QuarantinePath();
    if (FileSystem::Rename(path, aside)) {
        if (log)
            log->Error("[SaveManager] The save file could not be used (" + reason +
                       "); it was moved to " + aside + " and the game starts from a new save.");
    } else if (log) {
        log->Error("[SaveManager] The save file could not be used (" + reason +
                   ") and could not be moved to " + aside + "; the game starts from a new save.");
    }
}

}  // namespace Quillfeather
