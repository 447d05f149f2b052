#pragma once

#include <memory>

#include "platform/scene/object.h"

namespace engine {

// A reference that reads as null once its object has been destroyed, the way scene
// objects compare equal to null after destruction.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : object_(object), life_(object ? object->life() : nullptr) {}
    template <class U>
    WeakRef(const WeakRef<U>& other)
        : object_(other.get()), life_(other.get() ? other.life() : nullptr) {}

    T* get() const { return (life_ && life_->object) ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    void reset() {
        object_ = nullptr;
        life_.reset();
    }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.get() == b.get(); }
    friend bool operator==(const WeakRef& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* object_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

// True while `object` is alive; the null check of a cached partner.
template <class T>
bool IsAlive(const WeakRef<T>& ref) {
    return ref.get() != nullptr;
}

}  // namespace engine
