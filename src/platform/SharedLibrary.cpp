// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace Lexora::Platform {

// Opens a library with dlopen and finds its functions with dlsym, keeping failures as text in
// error_.
SharedLibrary::SharedLibrary(const std::string& soname) : soname_(soname) {
    handle_ = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = soname + " could not be loaded: " + (why ? why : "unknown reason");
    }
}

void* SharedLibrary::Symbol(const char* name) {
    // dlsym would take a null handle as RTLD_DEFAULT and search the whole process.
    if (!handle_) return nullptr;
    void* symbol = dlsym(handle_, name);
    if (!symbol) error_ = soname_ + " has no " + name;
    return symbol;
}

}  // namespace Lexora::Platform
