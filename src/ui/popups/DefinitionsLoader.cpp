// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/popups/DefinitionsLoader.h"

#include <exception>

#include "content/LoadDefinitionsWorker.h"
#include "platform/Log.h"

namespace Lexora {

void DefinitionsLoader::Request(const std::string& path, Platform::Log* log) {
    if (state != State::NotRequested) return;
    if (path.empty()) {
        // This failure goes straight to Unavailable without passing through Loading, so Poll will
        // not report it; a caller has to read GetState after Request.
        Fail("the file lies outside the assets folder", log);
        return;
    }
    if (log) log->Info("[DefinitionPopup] Loading the definitions from " + path);
    auto job = std::make_unique<LoadDefinitionsWorker>();
    job->filePath = path;
    state = State::Loading;
    worker = std::make_unique<WorkerThread>(std::move(job));
}

// Never waits for the worker: it returns false until the job has stopped, and only then reads its
// result. Each load therefore gives a single true.
bool DefinitionsLoader::Poll(Platform::Log* log) {
    if (state != State::Loading || !worker || !worker->Job().Stopped()) return false;
    auto& job = static_cast<LoadDefinitionsWorker&>(worker->Job());
    if (const std::exception_ptr error = job.Error()) {
        std::string reason = "unknown error";
        try {
            // Rethrowing is how the text is read out of the stored exception; one not derived from
            // std::exception keeps "unknown error".
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            reason = e.what();
        } catch (...) {
        }
        Fail(reason, log);
    } else if ((definitions = job.TakeDefinitions())) {
        state = State::Ready;
    } else {
        Fail("the worker ended without them", log);
    }
    // The job reference points into the worker, so the worker is released only after the job's
    // last use.
    worker.reset();
    return true;
}

void DefinitionsLoader::Fail(const std::string& reason, Platform::Log* log) {
    state = State::Unavailable;
    if (log) log->Error("[DefinitionPopup] Definitions are not available: " + reason);
}

}  // namespace Lexora
