#pragma once
// A shared library opened by name at run time, for a dependency that only some runs need
// (uploads, sound, reminders): linked, it and everything it links would load into every run.
// The library stays loaded for the rest of the process: what it hands out (handles, global
// state) may outlive any one user of it.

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

}  // namespace Lexora::Platform
