#pragma once

#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

// Gives a component class T one static, reachable instance. Only the base writes it.
template <class T>
class StaticInstance : public engine::Component {
public:
    static T* Instance() { return instance_.get(); }

protected:
    // Creation hook: this object becomes the instance.
    void Awake() override { instance_ = static_cast<T*>(this); }

    // Quit hook: the registered instance stops its routines and unregisters; the object goes.
    void OnApplicationQuit() override {
        if (IsRegistered()) {
            StopAllCoroutines();
            instance_.reset();
        }
        engine::Object::Destroy(&gameObject());
    }

    // Destroy hook: only the registered instance clears the registration.
    void OnDestroy() override {
        if (!IsRegistered()) return;
        StopAllCoroutines();
        instance_.reset();
    }

    bool IsRegistered() const { return instance_.get() == static_cast<const T*>(this); }

private:
    static inline engine::WeakRef<T> instance_;
};

// A second object of the class destroys itself; the first stays registered.
template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void Awake() override {
        T* registered = StaticInstance<T>::Instance();
        if (registered && registered != static_cast<T*>(this)) {
            engine::Object::Destroy(&this->gameObject());
            return;
        }
        StaticInstance<T>::Awake();
    }
};

// A singleton whose object also survives scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        engine::Object::DontDestroyOnLoad(&this->gameObject());
    }
};
