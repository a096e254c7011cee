#include "services/analytics/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace Lexora {

namespace {

struct Opened {
    CurlLibrary library;
    bool ok = false;
    std::string error;
};

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function) error = std::string("libcurl has no ") + name;
    return function != nullptr;
}

Opened Open() {
    Opened opened;
    // The run-time name of the library this was built against (its ABI has been 4 since 2006).
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        opened.error = std::string("libcurl could not be loaded: ") + (why ? why : "unknown");
        return opened;
    }
    auto& l = opened.library;
    std::string& e = opened.error;
    opened.ok = Resolve(handle, "curl_global_init", l.globalInit, e) &&
                Resolve(handle, "curl_easy_init", l.easyInit, e) &&
                Resolve(handle, "curl_easy_setopt", l.easySetopt, e) &&
                Resolve(handle, "curl_easy_perform", l.easyPerform, e) &&
                Resolve(handle, "curl_easy_getinfo", l.easyGetinfo, e) &&
                Resolve(handle, "curl_easy_strerror", l.easyStrerror, e) &&
                Resolve(handle, "curl_easy_cleanup", l.easyCleanup, e) &&
                Resolve(handle, "curl_slist_append", l.slistAppend, e) &&
                Resolve(handle, "curl_slist_free_all", l.slistFreeAll, e);
    if (opened.ok && l.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        opened.ok = false;
        e = "libcurl could not initialise";
    }
    // The handle stays open for the process: the library keeps global state once initialised.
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
