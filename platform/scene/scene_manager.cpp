/*
 * Keeps the loaded scenes, builds new ones through registered functions and tears old ones down.
 * Asynchronous requests wait in a queue that Tick works through from the front, while LoadScene
 * goes straight to Build. Both kinds of load end in Build, and both a requested unload and a
 * Single load end in Unload. The flags loaded_ and unloading_ decide which scenes lookups can see,
 * so a scene is hidden while it is being built or destroyed. The persistent scene is held apart
 * from the others, which is why a Single load leaves it alone.
 */
#include "platform/scene/scene_manager.h"

#include <malloc.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"

namespace engine {

SceneManager::SceneManager() {
    // Handle 0 belongs to the persistent scene; the untitled one takes 1, so the first scene built
    // gets 2.
    persistent_ = std::make_unique<Scene>(0, "DontDestroyOnLoad");
    persistent_->loaded_ = true;
    // Objects made before any scene load land in an untitled scene, as at engine start.
    auto untitled = std::make_unique<Scene>(nextHandle_++, "");
    untitled->loaded_ = true;
    active_ = untitled.get();
    scenes_.push_back(std::move(untitled));
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return builders_.count(name) > 0;
}

std::vector<std::string> SceneManager::registeredNames() const {
    std::vector<std::string> names;
    names.reserve(builders_.size());
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

// When several loaded scenes share a name, the one loaded earliest is returned.
Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes_)
        if (scene->name() == name && scene->loaded_ && !scene->unloading_) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_)
        if (scene->loaded_ && !scene->unloading_) loaded.push_back(scene.get());
    return loaded;
}

int SceneManager::sceneCount() const {
    return static_cast<int>(loadedScenes().size());
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->loaded_ || scene == persistent_.get()) return false;
    Scene* previous = active_;
    active_ = scene;
    // active_ is already updated here, so handlers that ask for the active scene get the new one.
    // Choosing the scene that is already active succeeds without an event.
    if (previous != scene) activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene& SceneManager::sceneForNewObjects() {
    if (building_) return *building_;
    if (target_ && target_->loaded_ && !target_->unloading_) return *target_;
    if (active_) return *active_;
    // Reached when active_ is null, as it is after Unload has removed the last ordinary scene.
    return *persistent_;
}

SceneManager::NewObjectsGoInto::NewObjectsGoInto(Scene* scene) {
    // manager_ stays null in this case, which tells the destructor to restore nothing.
    if (!scene || !Runtime::HasCurrent()) return;
    manager_ = &Runtime::Current().scenes();
    outer_ = manager_->target_;
    manager_->target_ = scene;
}

SceneManager::NewObjectsGoInto::~NewObjectsGoInto() {
    // Scopes nest by each remembering the target before it, so they must end in the reverse order
    // of their creation.
    if (manager_) manager_->target_ = outer_;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({op, name, mode, false});
    return op;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    return &Build(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({op, name, LoadSceneMode::Additive, true});
    return op;
}

void SceneManager::Tick() {
    // One operation at a time, in request order, as the engine queues them.
    if (pending_.empty()) return;
    Pending& pending = pending_.front();
    if (pending.unload) {
        // The name is looked up again because the scene may have gone since the request; the
        // operation finishes either way.
        if (Scene* scene = GetSceneByName(pending.name)) Unload(*scene);
        Finish(pending);
        return;
    }
    // The first frame reads the scene; it then waits at 0.9 until activation is allowed.
    if (pending.framesWaited++ == 0) {
        pending.op->progress_ = 0.9f;
        return;
    }
    // A load held here stays at the front and holds back every request behind it. When activation
    // is allowed, the first Tick to reach a load sets 0.9 and the second builds it.
    if (!pending.op->allowSceneActivation) return;
    Build(pending.name, pending.mode);
    Finish(pending);
}

void SceneManager::Finish(Pending& pending) {
    // Erasing the entry destroys its own reference to the operation, so a copy keeps it alive for
    // the callback.
    auto op = pending.op;
    pending_.erase(pending_.begin());
    op->progress_ = 1.0f;
    op->done_ = true;
    if (op->completed) op->completed(*op);
}

Scene& SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // loadedScenes returns a separate list, so Unload can erase from scenes_ during the loop.
        for (Scene* scene : loadedScenes()) Unload(*scene);
    }
    auto owned = std::make_unique<Scene>(nextHandle_++, name);
    Scene& scene = *owned;
    scenes_.push_back(std::move(owned));
    {
        BuildScope build;
        // Saved so that a builder which itself loads a scene gets its own scene back as the place
        // for new objects.
        Scene* outer = building_;
        building_ = &scene;
        try {
            builders_[name](scene);
        } catch (const std::exception& e) {
            // The scene still counts as loaded after this, with whatever the builder made before
            // it threw.
            Log::Exception(e);
        }
        building_ = outer;
        scene.loaded_ = true;
    }
    // SetActiveScene refuses a scene that isn't loaded, so loaded_ has to be set first.
    // activeSceneChanged therefore fires before sceneLoaded.
    if (mode == LoadSceneMode::Single || !active_) SetActiveScene(&scene);
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

void SceneManager::Unload(Scene& scene) {
    if (scene.unloading_ || &scene == persistent_.get()) return;
    // Set before anything is destroyed: it hides the scene from lookups and makes a nested Unload
    // of it return at once.
    scene.unloading_ = true;
    if (target_ == &scene) target_ = nullptr;
    auto roots = scene.roots_;
    for (GameObject* root : roots) Object::DestroyImmediate(root);
    scene.loaded_ = false;
    if (active_ == &scene) {
        // Cleared first, so activeSceneChanged reports null as the previous scene. With A active
        // and B also loaded, a Single load unloads A, makes B active, then unloads B and leaves
        // null until the new scene is built.
        active_ = nullptr;
        for (const auto& other : scenes_)
            if (other->loaded_ && !other->unloading_) {
                SetActiveScene(other.get());
                break;
            }
    }
    // Handlers still receive a live scene; the erase that follows deletes it.
    sceneUnloaded.Invoke(scene);
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    // A scene's objects are freed in many small pieces, over the allocator's arenas; give the
    // pages back, or every scene swapped leaves the process a little larger.
    malloc_trim(0);
}

void SceneManager::UnloadEverything() {
    for (Scene* scene : loadedScenes()) Unload(*scene);
    // Unload refuses the persistent scene, so its objects are destroyed here while the scene
    // itself stays.
    auto roots = persistent_->roots_;
    for (GameObject* root : roots) Object::DestroyImmediate(root);
    pending_.clear();
}

}  // namespace engine
