// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the scene's controllers: the live instance is reached as Instance(). The first
// instance to wake registers; a second one only logs. When none is registered yet, Instance()
// looks for one in the scene and, finding none, warns and gives null.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace Lexora {

/// The class name without its namespace, as the log lines show it.
template <typename T>
std::string ShortTypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <typename T>
class SingletonComponent : public Platform::Component {
public:
    static T* Instance() {
        if (T* live = instance_.Get()) return live;
        auto* engine = Platform::Engine::Current();
        if (engine) {
            if (T* found = engine->template FindComponent<T>(true)) {
                instance_ = found;
                return found;
            }
            engine->GetLog().Warning(
                "[SingletonComponent] Returning null instance for component of type " +
                ShortTypeName<T>() + ".");
        }
        return nullptr;
    }
    static bool Exists() { return instance_.Get() != nullptr; }

protected:
    /// Registers the instance, then runs the controller's own OnAwake.
    void Awake() final {
        T* self = static_cast<T*>(this);
        if (T* live = instance_.Get(); live && live != self) {
            if (auto* engine = GetEngine())
                engine->GetLog().Warning("[SingletonComponent] Instance already set for type " +
                                         ShortTypeName<T>());
        } else {
            instance_ = self;
        }
        OnAwake();
    }
    virtual void OnAwake() {}

private:
    inline static Platform::Ref<T> instance_;
};

/// Base of the game's components that sit on a UI element.
class ElementComponent : public Platform::Component {
public:
    Platform::Element* RectT() const { return GetElement(); }
};

}  // namespace Lexora
