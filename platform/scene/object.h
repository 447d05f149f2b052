#pragma once

#include <memory>
#include <string>

namespace engine {

// Shared between an object and every weak reference to it; cleared when the object dies.
struct ObjectLife {
    class Object* object = nullptr;
};

// Base of everything that lives in a scene: an id, a name, and a lifetime that weak
// references can observe.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::shared_ptr<ObjectLife>& life() const { return life_; }
    // Destroy was called without a delay; the object goes at the end of this frame.
    bool destroyRequested() const { return destroyRequested_; }

    // Destroys a game object or a component at the end of the frame (or after `delay`
    // seconds of game time); destroying an object also destroys its children.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once; no further callbacks reach the object.
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or the root of a component's object) across scene loads.
    static void DontDestroyOnLoad(Object* object);

protected:
    // Marks the object dead for every weak reference; called by the owner just before deletion.
    void MarkDead();

private:
    friend class Runtime;
    int instanceId_;
    bool destroyRequested_ = false;
    std::string name_;
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
