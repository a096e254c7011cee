// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/WorkerThread.h"

#include <utility>

namespace Lexora {

// Ties a job to its thread; job_ is declared before thread_, so the pointer is set before the
// lambda captures it.
WorkerThread::WorkerThread(std::unique_ptr<Worker> job)
    : job_(std::move(job)), thread_([worker = job_.get()] { worker->Run(); }) {}

WorkerThread::~WorkerThread() {
    job_->Stop();
    if (thread_.joinable()) thread_.join();
    job_.reset();
}

}  // namespace Lexora
