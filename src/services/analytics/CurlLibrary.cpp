#include "services/analytics/CurlLibrary.h"

#include <mutex>

#include "platform/SharedLibrary.h"

namespace Lexora {

namespace {

struct Opened {
    CurlLibrary library;
    bool ok = false;
    std::string error;
};

Opened Open() {
    // The run-time name of the library this was built against (its ABI has been 4 since 2006).
    Platform::SharedLibrary so("libcurl.so.4");
    Opened opened;
    auto& l = opened.library;
    opened.ok = so.Resolve("curl_global_init", l.globalInit) &&
                so.Resolve("curl_easy_init", l.easyInit) &&
                so.Resolve("curl_easy_setopt", l.easySetopt) &&
                so.Resolve("curl_easy_perform", l.easyPerform) &&
                so.Resolve("curl_easy_getinfo", l.easyGetinfo) &&
                so.Resolve("curl_easy_strerror", l.easyStrerror) &&
                so.Resolve("curl_easy_cleanup", l.easyCleanup) &&
                so.Resolve("curl_slist_append", l.slistAppend) &&
                so.Resolve("curl_slist_free_all", l.slistFreeAll);
    opened.error = so.Error();
    if (opened.ok && l.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        opened.ok = false;
        opened.error = "libcurl could not initialise";
    }
    return opened;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
    static std::once_flag once;
    static Opened opened;
    std::call_once(once, [] { opened = Open(); });
    if (!opened.ok) error = opened.error;
    return opened.ok ? &opened.library : nullptr;
}

}  // namespace Lexora
