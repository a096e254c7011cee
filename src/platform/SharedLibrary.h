// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared library opened by name at run time, for a dependency that only some runs need
// (uploads, sound, reminders): linked, it and everything it links would load into every run.
// The library stays loaded for the rest of the process: what it hands out (handles, global
// state) may outlive any one user of it.

#include <mutex>
#include <string>

namespace Lexora::Platform {

class SharedLibrary {
public:
    /// Opens the library by its run-time name ("libcurl.so.4"); see Loaded and Error.
    explicit SharedLibrary(const std::string& soname);

    bool Loaded() const { return handle_ != nullptr; }
    /// Why the library or the last function asked for is missing ("" while all is well).
    const std::string& Error() const { return error_; }

    /// Sets `function` to the library's function of that name; false, with Error set, when
    /// the library is not loaded or has no such function.
    template <typename Function>
    bool Resolve(const char* name, Function& function) {
        function = reinterpret_cast<Function>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
    std::string error_;
};

/// A table of a library's functions, filled by `open(table, error)` the first time it is asked
/// for and shared by the whole process (any thread); null, with `open`'s reason in `error`,
/// when it could not be filled.
template <typename Table, typename Open>
const Table* OpenedOnce(Open open, std::string& error) {
    static std::once_flag once;
    static Table table;
    static bool filled = false;
    static std::string why;
    std::call_once(once, [&] { filled = open(table, why); });
    if (!filled) error = why;
    return filled ? &table : nullptr;
}

}  // namespace Lexora::Platform
