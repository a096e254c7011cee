// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a Worker on its own std::thread and owns both. Destroying it requests a stop and
// joins the thread before the job is destroyed, so the job never outlives (or is outlived
// by) the thread that uses it.

#include <memory>
#include <thread>

#include "foundation/Worker.h"

namespace Lexora {

class WorkerThread {
public:
    /// Starts a thread running job->Run(). Fill in the job's inputs before handing it over.
    explicit WorkerThread(std::unique_ptr<Worker> job);
    /// Stop(), join, then destroy the job. Blocks until the current DoWork returns.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    Worker& Job() { return *job_; }
    const Worker& Job() const { return *job_; }

private:
    std::unique_ptr<Worker> job_;
    std::thread thread_;
};

}  // namespace Lexora
