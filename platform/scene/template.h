#pragma once

#include <functional>
#include <string>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

class GameObject;
class Transform;

// An object template (prefab): a function that builds one hierarchy and returns its root.
// Instantiating runs it inside a build batch, so every Awake sees the finished hierarchy in
// its final place and pose.
struct Template {
    std::string name;
    std::function<GameObject&()> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// Under `parent` (or at the scene root), keeping the template's local pose.
GameObject& Instantiate(const Template& tmpl, Transform* parent = nullptr);
// At a world pose, optionally under `parent`.
GameObject& Instantiate(const Template& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Templates registered by resource path, for data that names them ("Prefabs/Bike1").
class Templates {
public:
    static void Register(Template tmpl);
    // An empty template when none has that name.
    static const Template& Find(const std::string& name);
    static void Clear();
};

}  // namespace engine
