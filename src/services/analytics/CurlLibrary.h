// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libcurl, opened the first time an upload is sent. Linking it would load it and its TLS,
// Kerberos and LDAP libraries into every run, a fifth of a headless game's memory, although
// most runs never upload anything (no endpoint, or no consent).

#include <curl/curl.h>

#include <string>

namespace Lexora {

struct CurlLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;

    /// The library, opened and initialised once for the whole process (any thread); null
    /// when it cannot be opened, with the reason in `error`.
    static const CurlLibrary* Get(std::string& error);
};

}  // namespace Lexora
