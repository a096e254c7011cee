// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/analytics/CurlLibrary.h"

#include "platform/SharedLibrary.h"

namespace Lexora {

// Fills a table of libcurl function pointers at run time and runs the library's global
// initialisation before the table can be used. The lookups form one && chain, so the first missing
// symbol ends it and makes the whole load fail.
const CurlLibrary* CurlLibrary::Get(std::string& error) {
    return Platform::OpenedOnce<CurlLibrary>(
        [](CurlLibrary& l, std::string& why) {
            // The run-time name of the library this was built against (ABI 4 since 2006).
            Platform::SharedLibrary so("libcurl.so.4");
            const bool ok = so.Resolve("curl_global_init", l.globalInit) &&
                            so.Resolve("curl_easy_init", l.easyInit) &&
                            so.Resolve("curl_easy_setopt", l.easySetopt) &&
                            so.Resolve("curl_easy_perform", l.easyPerform) &&
                            so.Resolve("curl_easy_getinfo", l.easyGetinfo) &&
                            so.Resolve("curl_easy_strerror", l.easyStrerror) &&
                            so.Resolve("curl_easy_cleanup", l.easyCleanup) &&
                            so.Resolve("curl_slist_append", l.slistAppend) &&
                            so.Resolve("curl_slist_free_all", l.slistFreeAll);
            // Takes the loader's reason first, so that a failed initialisation below can replace
            // it with its own text.
            why = so.Error();
            // globalInit is called only when ok is true, since otherwise its pointer may still be
            // null.
            if (ok && l.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
                why = "libcurl could not initialise";
                return false;
            }
            return ok;
        },
        error);
}

}  // namespace Lexora
