// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads and indexes the definitions file on the background worker, so the first
// definitions popup does not hold up a frame while five megabytes load. The popup sets
// filePath (the full path, the assets' PathOf(Definitions::kAssetPath)) before the thread
// starts and takes the definitions once it has seen Stopped(); the worker's lock orders
// the accesses.
//
// A file that cannot be read or is damaged ends the job with a std::runtime_error in
// Error() that names the path and the reason (the line at fault for a damaged file).

#include <memory>
#include <string>

#include "content/Definitions.h"
#include "foundation/Worker.h"

namespace Lexora {

class LoadDefinitionsWorker : public Worker {
public:
    /// The definitions file; set on the main thread before the thread starts.
    std::string filePath;

    /// The loaded definitions. Call only after Stopped() reads true; none when the job
    /// failed (see Error()). Leaves the worker empty.
    std::unique_ptr<Definitions> TakeDefinitions() { return std::move(definitions); }

protected:
    void Begin() override {}
    /// Loads the whole file, then stops itself: the job runs a single unit.
    void DoWork() override;

private:
    std::unique_ptr<Definitions> definitions;
};

}  // namespace Lexora
