/*
 * Turns a template into live objects and keeps one process-wide table of templates by name; both
 * Instantiate overloads go through Build and differ only in whether a world pose is applied.
 */
#include "platform/scene/template.h"

#include <map>

#include "platform/loop/runtime.h"
#include "platform/scene/game_object.h"

namespace engine {

namespace {
std::map<std::string, Template>& Registry() {
    static std::map<std::string, Template> registry;
    return registry;
}

GameObject& Build(const Template& tmpl, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    BuildScope batch;
    // An empty template, such as Find returns for an unknown name, must be ruled out earlier:
    // calling an empty std::function throws.
    GameObject& root = tmpl.build();
    if (!tmpl.name.empty() && root.name().empty()) root.SetName(tmpl.name);
    // Parenting comes before the pose, because SetPosition and SetRotation convert world values
    // through the current parent.
    if (parent) root.transform().SetParent(parent, false);
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    return root;
}
}  // namespace

GameObject& Instantiate(const Template& tmpl, Transform* parent) {
    return Build(tmpl, parent, nullptr, nullptr);
}

GameObject& Instantiate(const Template& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Build(tmpl, parent, &position, &rotation);
}

void Templates::Register(Template tmpl) {
    std::string key = tmpl.name;
    // A second template of the same name replaces the first.
    Registry()[key] = std::move(tmpl);
}

const Template& Templates::Find(const std::string& name) {
    static const Template empty;
    auto it = Registry().find(name);
    return it == Registry().end() ? empty : it->second;
}

void Templates::Clear() {
    Registry().clear();
}

}  // namespace engine
