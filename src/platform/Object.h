// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of elements and components: a name and a lifetime token, so that references that do
// not own the object (Ref<T>) can tell when it is gone.

#include <memory>
#include <string>
#include <utility>

namespace Lexora::Platform {

class Object {
public:
    explicit Object(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Object() { token_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// True from the call of Destroy until the object is actually removed (end of frame).
    bool IsDestroyRequested() const { return token_->destroyRequested; }

    struct Token {
        bool alive = true;
        bool destroyRequested = false;
    };
    std::weak_ptr<Token> LifeToken() const { return token_; }

protected:
    void MarkDestroyRequested() { token_->destroyRequested = true; }

private:
    std::string name_;
    std::shared_ptr<Token> token_ = std::make_shared<Token>();
};

/// A non-owning reference that reads as empty once its object has been removed.
/// (An object whose destroy is pending still reads as present, as the frame loop removes
/// it only at the end of the frame.)
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object) token_ = object->LifeToken();
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        auto token = token_.lock();
        return token && token->alive ? object_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { *this = Ref(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<Object::Token> token_;
};

}  // namespace Lexora::Platform
