#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous load or unload. A load reaches progress 0.9 when the scene is
// ready and waits there while `allowSceneActivation` is false; activation builds it.
class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    // Called once when done.
    std::function<void(AsyncOperation&)> completed;

    // Lets a routine `co_await` the operation (through a pointer: the operation stays put).
    struct Awaiter {
        const AsyncOperation* op;
        bool await_ready() const noexcept { return op->done_; }
        template <class H>
        void await_suspend(H h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{this}; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// Named scenes made by registered builder functions, loaded and unloaded by the loop. Objects
// created while a scene is built go into it; otherwise into the active scene.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;
    // Every registered name, in name order.
    std::vector<std::string> registeredNames() const;

    // Null, with an error line, when no scene of that name is registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Builds at once (outside any async operation).
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when no loaded scene has that name.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    std::vector<Scene*> loadedScenes() const;
    int sceneCount() const;
    // Where objects kept across loads live.
    Scene& persistentScene() { return *persistent_; }

    // Where a new object goes: the scene being built, else the scene named by the innermost
    // NewObjectsGoInto, else the active scene.
    Scene& sceneForNewObjects();

    // While it lives, objects made go into `scene`, whichever scene is active: what a scene's
    // component makes for its scene goes with it when the scene is unloaded. Null changes
    // nothing.
    class NewObjectsGoInto {
    public:
        explicit NewObjectsGoInto(Scene* scene);
        ~NewObjectsGoInto();
        NewObjectsGoInto(const NewObjectsGoInto&) = delete;
        NewObjectsGoInto& operator=(const NewObjectsGoInto&) = delete;

    private:
        SceneManager* manager_ = nullptr;
        Scene* outer_ = nullptr;
    };

    Event<Scene&, LoadSceneMode> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

    // Advances pending operations; called by the loop once per frame.
    void Tick();
    // Destroys every scene; used at quit.
    void UnloadEverything();

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        std::string name;
        LoadSceneMode mode;
        bool unload;
        int framesWaited = 0;
    };
    Scene& Build(const std::string& name, LoadSceneMode mode);
    void Unload(Scene& scene);
    void Finish(Pending& pending);

    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    Scene* target_ = nullptr;
    std::vector<Pending> pending_;
    int nextHandle_ = 1;
};

}  // namespace engine

#include "platform/loop/routine.h"

namespace engine {

template <class H>
void AsyncOperation::Awaiter::await_suspend(H h) const {
    auto& state = *h.promise().state;
    state.wait = RoutineWait::Condition;
    state.condition = [op = op] { return op->done_; };
}

}  // namespace engine
