// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LoadDefinitionsWorker.h"

#include <stdexcept>

namespace Lexora {

// Requests the stop before loading, so the job stays one unit even when a failed load throws.
void LoadDefinitionsWorker::DoWork() {
    Stop();
    std::string reason;
    definitions = Definitions::Load(filePath, &reason);
    if (!definitions) throw std::runtime_error(reason);
}

}  // namespace Lexora
