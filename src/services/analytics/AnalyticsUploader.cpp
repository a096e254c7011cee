// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/analytics/AnalyticsUploader.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/Log.h"
#include "services/analytics/CurlLibrary.h"

namespace Lexora {

namespace {

// Event lines pass through two stages, an open partial batch and a queue of closed ones, and a
// single background thread posts the front of the queue. A batch closes when it is full, when its
// flush time passes or on FlushNow. One mutex guards the queue, consent and counters, but it is
// released during the HTTP request, so callers don't wait for the network. While that request
// runs, frontInFlight_ protects the front batch from removal, because the thread returns to it
// afterwards. Failed batches stay in front with a growing delay until they run out of attempts.
size_t DiscardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

// A non-zero result makes curl give up the transfer, which lets the destructor join the thread
// without waiting for the request timeout. Curl calls this only because Send sets
// CURLOPT_NOPROGRESS to 0.
int AbortWhenStopping(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

std::string Seconds(double s) {
    char buffer[32];
    // %g drops trailing zeros: 8 is logged as "8" and 2.5 as "2.5", where std::to_string would
    // give "8.000000".
    std::snprintf(buffer, sizeof buffer, "%g", s);
    return buffer;
}

}  // namespace

AnalyticsUploader::AnalyticsUploader(UploadConfig config, Platform::Log& log)
    : config_(std::move(config)), log_(log) {
    // Started in the body, not in the initialiser list, so that the members are all constructed
    // before Run reads them.
    thread_ = std::thread([this] { Run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
    std::size_t unsent = 0;
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the thread cannot miss it between testing its loop condition and
        // starting to wait.
        stopping_ = true;
        unsent = partial_.size();
        for (const Batch& b : batches_) unsent += b.lines.size();
    }
    abort_ = true;
    wake_.notify_all();
    thread_.join();
    if (unsent > 0)
        log_.Info("[Analytics] " + std::to_string(unsent) +
                  " events not uploaded at exit (they stay in the local event log)");
}

void AnalyticsUploader::SetConsent(bool granted) {
    std::lock_guard lock(mutex_);
    consent_ = granted;
    if (granted) return;
    partial_.clear();
    // The batch being sent finishes; the rest never leaves the machine.
    while (batches_.size() > (frontInFlight_ ? 1u : 0u)) batches_.pop_back();
}

bool AnalyticsUploader::Consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

void AnalyticsUploader::Enqueue(std::string line) {
    {
        std::lock_guard lock(mutex_);
        if (!consent_ || stopping_) return;
        const bool starts = partial_.empty();
        // The flush interval runs from the oldest line of the partial batch; later lines do not
        // extend it.
        if (starts) partialSince_ = Clock::now();
        partial_.push_back(std::move(line));
        // The sender may be waiting with no deadline: a new partial batch gives it one (its
        // flush time), a full batch something to send. Other lines change neither.
        if (static_cast<int>(partial_.size()) >= config_.batchSize)
            CloseBatchLocked();
        else if (!starts)
            return;
    }
    wake_.notify_all();
}

void AnalyticsUploader::FlushNow() {
    {
        std::lock_guard lock(mutex_);
        CloseBatchLocked();
    }
    wake_.notify_all();
}

AnalyticsUploader::Stats AnalyticsUploader::GetStats() const {
    std::lock_guard lock(mutex_);
    Stats s = stats_;
    s.queuedBatches = static_cast<int>(batches_.size());
    s.sending = frontInFlight_;
    return s;
}

double AnalyticsUploader::RetryDelay(int failures, double base, double max) {
    // The first failure waits the base time and each further one doubles it, up to the maximum.
    // With base 2 and maximum 60 the waits are 2, 4, 8, 16, 32 and then 60 instead of 64.
    return std::min(max, base * std::pow(2.0, std::max(0, failures - 1)));
}

void AnalyticsUploader::CloseBatchLocked() {
    if (partial_.empty()) return;
    // A full queue gives up its oldest batch in favour of the new one. If the front is being sent,
    // the batch at index 1 goes instead; if the front is the only one, nothing is dropped and the
    // queue grows past its limit by one.
    if (static_cast<int>(batches_.size()) >= config_.maxQueuedBatches) {
        const std::size_t oldest = frontInFlight_ ? 1 : 0;
        if (oldest < batches_.size()) DropLocked(oldest, "the upload queue is full");
    }
    Batch batch;
    // The swap moves the lines out without copying and leaves partial_ empty, ready to start the
    // next batch.
    batch.lines.swap(partial_);
    batches_.push_back(std::move(batch));
}

// The caller must hold the mutex, pass a valid index and never pass the batch being sent.
void AnalyticsUploader::DropLocked(std::size_t index, const char* why) {
    const std::size_t lines = batches_[index].lines.size();
    batches_.erase(batches_.begin() + static_cast<std::ptrdiff_t>(index));
    ++stats_.droppedBatches;
    log_.Warning("[Analytics] Dropped an upload batch of " + std::to_string(lines) + " events (" +
                 why + "); " + std::to_string(stats_.droppedBatches) +
                 " batches dropped in this run");
}

void AnalyticsUploader::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto flushAt =
            partialSince_ + std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(config_.flushIntervalSeconds));
        if (!partial_.empty() && Clock::now() >= flushAt) CloseBatchLocked();

        // Only the front batch is considered, so while it waits for its retry the later ones wait
        // behind it and order is kept.
        if (batches_.empty() || Clock::now() < batches_.front().notBefore) {
            // The thread sleeps until the earlier of the partial batch's flush time and the front
            // batch's retry time, or with no deadline if there is neither. Looping back after each
            // wake re-tests everything, which also covers spurious wakes.
            Clock::time_point until = Clock::time_point::max();
            if (!partial_.empty()) until = flushAt;
            if (!batches_.empty()) until = std::min(until, batches_.front().notBefore);
            if (until == Clock::time_point::max())
                wake_.wait(lock);
            else
                wake_.wait_until(lock, until);
            continue;
        }

        std::string body;
        // The body is built while the lock is held, so Send needs nothing from the queue. Each
        // event is one newline-terminated line.
        for (const std::string& line : batches_.front().lines) body += line + "\n";
        frontInFlight_ = true;
        lock.unlock();
        std::string error;
        const long status = Send(body, error);
        lock.lock();
        frontInFlight_ = false;
        if (batches_.empty()) continue;
        // Still the batch that was sent: while it was in flight, new batches went to the back and
        // removals skipped the front.
        Batch& batch = batches_.front();
        if (status >= 200 && status < 300) {
            ++stats_.sentBatches;
            batches_.pop_front();
            continue;
        }
        if (!consent_) {  // withdrawn while it was on its way: no retry
            batches_.clear();
            continue;
        }
        // A request aborted by shutdown is not counted as a failed attempt.
        if (stopping_) break;
        ++stats_.failedAttempts;
        ++batch.failures;
        const std::string what = status > 0 ? "HTTP " + std::to_string(status) : error;
        // With maxAttempts at 3, the first two failures schedule a retry and the third drops the
        // batch.
        if (batch.failures >= config_.maxAttempts) {
            DropLocked(0,
                       ("upload failed " + std::to_string(batch.failures) + " times, last: " + what)
                           .c_str());
            continue;
        }
        const double wait =
            RetryDelay(batch.failures, config_.retryBaseSeconds, config_.retryMaxSeconds);
        batch.notBefore = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(wait));
        log_.Warning("[Analytics] Upload failed (" + what + "); retrying in " + Seconds(wait) +
                     " s");
    }
}

// Returns the HTTP status, or 0 with the reason in error when no response was obtained. Run holds
// no lock here, so this must not touch the queue.
long AnalyticsUploader::Send(const std::string& body, std::string& error) {
    const CurlLibrary* lib = CurlLibrary::Get(error);
    if (!lib) return 0;
    CURL* curl = lib->easyInit();
    if (!curl) {
        error = "the HTTP client could not start";
        return 0;
    }
    // Curl keeps a pointer to the POST body instead of copying it, so body must outlive
    // easyPerform. The connect timeout is capped at 5 s: a request timeout of 10 gives 5000 ms to
    // connect and 10000 ms in all, while 3 gives 3000 ms for both.
    const auto set = lib->easySetopt;
    curl_slist* headers = lib->slistAppend(nullptr, "Content-Type: application/x-ndjson");
    set(curl, CURLOPT_URL, config_.endpoint.c_str());
    set(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    set(curl, CURLOPT_HTTPHEADER, headers);
    set(curl, CURLOPT_POST, 1L);
    set(curl, CURLOPT_POSTFIELDS, body.data());
    set(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    set(curl, CURLOPT_USERAGENT, "Lexora");
    set(curl, CURLOPT_NOSIGNAL, 1L);
    set(curl, CURLOPT_CONNECTTIMEOUT_MS,
        static_cast<long>(std::min(5.0, config_.requestTimeoutSeconds) * 1000));
    set(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(config_.requestTimeoutSeconds * 1000));
    set(curl, CURLOPT_WRITEFUNCTION, DiscardBody);
    set(curl, CURLOPT_NOPROGRESS, 0L);
    set(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    set(curl, CURLOPT_XFERINFODATA, &abort_);
    const CURLcode code = lib->easyPerform(curl);
    long status = 0;
    // CURLE_OK means only that a response arrived. An HTTP 500 also takes this branch, and Run
    // judges the status.
    if (code == CURLE_OK)
        lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    else
        error = lib->easyStrerror(code);
    // The header list is freed only after the transfer, because curl uses it without taking a
    // copy.
    lib->slistFreeAll(headers);
    lib->easyCleanup(curl);
    return status;
}

}  // namespace Lexora
