// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The definitions file, read on the background worker the first time a definition is asked
// for: the game starts without the file's five megabytes, and the first popup shows a short
// loading state instead of holding up a frame. The file is read at most once; a file that
// cannot be read or is damaged leaves the definitions unavailable for the rest of the game,
// with the reason logged once.
//
//   loader.Request(assets.PathOf(Definitions::kAssetPath), &log);   // the first popup
//   ...every frame while Loading: if (loader.Poll(&log)) refresh the popup;

#include <memory>
#include <string>

#include "content/Definitions.h"
#include "foundation/WorkerThread.h"

namespace Lexora::Platform {
class Log;
}

namespace Lexora {

class DefinitionsLoader {
public:
    enum class State { NotRequested, Loading, Ready, Unavailable };

    /// Starts reading the file at the full path on the worker; nothing after the first call.
    /// An empty path (the file would lie outside the assets) makes them unavailable at once.
    void Request(const std::string& path, Platform::Log* log);
    /// While Loading: once the worker has stopped, takes the definitions over (Ready) or logs
    /// why they cannot be had (Unavailable). True when the state changed.
    bool Poll(Platform::Log* log);

    State GetState() const { return state; }
    /// The loaded definitions; null unless Ready.
    const Definitions* Get() const { return definitions.get(); }

private:
    void Fail(const std::string& reason, Platform::Log* log);

    State state = State::NotRequested;
    std::unique_ptr<WorkerThread> worker;
    std::unique_ptr<Definitions> definitions;
};

}  // namespace Lexora
