// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the services on the main thread. Logging an analytics event formats one JSON
// line and queues it; the file write (and the upload) happen on the services' own threads.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticsUploader.h"
#include "services/analytics/DesktopAnalyticsService.h"
#include "services/analytics/EventLog.h"
#include "support/TestEngine.h"

namespace {

using namespace Lexora;

// One event through the desktop analytics service, as AnalyticsManager sends it; with
// consent and an endpoint, the written line also goes to the uploader's queue (here an
// address where nothing listens: the uploads fail and back off on their own thread).
void LogOneEvent(benchmark::State& state, bool uploading) {
    const std::string dir = Testing::MakeTempDir("bench-analytics");
    Platform::Log log;
    Platform::WallClock clock;
    {
        auto events = std::make_shared<EventLog>(dir + "/analytics.jsonl", 1 << 20, log);
        std::unique_ptr<AnalyticsUploader> uploader;
        if (uploading) {
            UploadConfig config;
            config.endpoint = "http://127.0.0.1:9/events";
            config.maxQueuedBatches = 4;
            uploader = std::make_unique<AnalyticsUploader>(config, log);
            uploader->SetConsent(true);
            events->SetLineListener([u = uploader.get()](const std::string& l) { u->Enqueue(l); });
        }
        DesktopAnalyticsService service(events, clock);
        for (auto _ : state) service.LogEvent("AppOpen", "app_open", 1);
        events->Flush();
        events->SetLineListener({});
    }
    std::filesystem::remove_all(dir);
}

void BM_LogAnalyticsEvent(benchmark::State& state) {
    LogOneEvent(state, false);
}
void BM_LogAnalyticsEventWhileUploading(benchmark::State& state) {
    LogOneEvent(state, true);
}

BENCHMARK(BM_LogAnalyticsEvent)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LogAnalyticsEventWhileUploading)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
