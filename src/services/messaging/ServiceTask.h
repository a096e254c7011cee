// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outcome of an asynchronous service request: still running, cancelled, faulted with a
// list of errors (which may hold errors of their own), or completed.

#include <string>
#include <vector>

namespace Lexora {

struct TaskError {
    std::string message;
    /// Set for the service's own errors: the name of its error code.
    std::string serviceErrorCode;
    bool isServiceError = false;
    std::vector<TaskError> inner;
};

struct ServiceTask {
    enum class Status { Running, Canceled, Faulted, Completed };
    Status status = Status::Running;
    std::vector<TaskError> errors;

    bool IsCanceled() const { return status == Status::Canceled; }
    bool IsFaulted() const { return status == Status::Faulted; }
    bool IsCompleted() const { return status == Status::Completed; }

    /// Every error, depth first; an error that only groups others is replaced by them.
    std::vector<const TaskError*> Flattened() const {
        std::vector<const TaskError*> out;
        for (const TaskError& e : errors) Flatten(e, out);
        return out;
    }

private:
    static void Flatten(const TaskError& e, std::vector<const TaskError*>& out) {
        if (e.inner.empty()) {
            out.push_back(&e);
            return;
        }
        for (const TaskError& i : e.inner) Flatten(i, out);
    }
};

}  // namespace Lexora
