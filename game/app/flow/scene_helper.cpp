/*
 * Coroutines that swap the content scene at index 1 while the scene at index 0 stays loaded, plus
 * a loaded flag driven by the scene manager's events. A load runs in fixed stages: settle, unload
 * the old content scene, load the new one additively, then make it active. Whichever stage ends
 * it, the callback gets a single true or false. The static entry points borrow the instance to run
 * the coroutines and do nothing without one.
 */
#include "game/app/flow/scene_helper.h"

#include <exception>
#include <memory>

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace {

constexpr float kSettle = 0.25f;
constexpr float kActivationSeconds = 3.0f;

engine::SceneManager& Scenes() {
    return engine::Runtime::Current().scenes();
}

void Report(const SceneHelper::Callback& callback, bool result) {
    if (callback) callback(result);
}

}  // namespace

void SceneHelper::Awake() {
    // Read before the base Awake, which registers the first helper; afterwards a first helper
    // could not be told from a later one. Only the first subscribes, so a duplicate does not
    // handle the scene events too.
    const bool first = !Instance();
    PersistentSingleton<SceneHelper>::Awake();
    if (!first) return;
    engine::SceneManager& scenes = Scenes();
    scenes.sceneUnloaded.Subscribe(*this, [this](engine::Scene& scene) { OnSceneUnloaded(scene); });
    scenes.sceneLoaded.Subscribe(*this, [this](engine::Scene& scene, engine::LoadSceneMode mode) {
        OnSceneLoaded(scene, mode);
    });
}

void SceneHelper::OnDestroy() {
    // A duplicate being destroyed must not clear the flag that belongs to the registered helper.
    if (IsRegistered()) isLoaded_ = false;
    PersistentSingleton<SceneHelper>::OnDestroy();
}

void SceneHelper::OnSceneUnloaded(engine::Scene& scene) {
    engine::Log::Info("OnSceneUnloaded: " + scene.name());
    isLoaded_ = false;
}

void SceneHelper::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    engine::Log::Info("OnSceneLoaded: " + scene.name());
    isLoaded_ = false;
    StartCoroutine(SetLoadedNextFrame());
}

engine::Routine SceneHelper::SetLoadedNextFrame() {
    co_await engine::NextFrame();
    isLoaded_ = true;
}

void SceneHelper::LoadScene(const std::string& sceneName, Callback callback) {
    if (SceneHelper* helper = Instance())
        helper->StartCoroutine(DOLoadScene(sceneName, std::move(callback)));
}

void SceneHelper::Unload(int index) {
    if (SceneHelper* helper = Instance()) helper->StartCoroutine(DOUnload(index));
}

// Both parameters are taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine SceneHelper::DOLoadScene(std::string sceneName, Callback callback) {
    co_await engine::WaitForSeconds(kSettle);
    engine::SceneManager& scenes = Scenes();

    if (scenes.sceneCount() >= 2) {
        auto unload = scenes.UnloadSceneAsync(scenes.loadedScenes()[1]->name());
        // With no unload operation the swap stops here, before the new scene is requested.
        if (!unload) {
            Report(callback, false);
            co_return;
        }
        while (unload->progress() < 0.9f) co_await engine::NextFrame();
        while (!unload->isDone()) co_await engine::NextFrame();
        co_await engine::WaitForSeconds(kSettle);
    }

    auto load = scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!load) {
        Report(callback, false);
        co_return;
    }
    load->allowSceneActivation = true;
    while (load->progress() < 0.9f) co_await engine::NextFrame();
    while (!load->isDone()) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(kSettle);

    // Below two scenes there is no index 1 to activate, so the load counts as a success and the
    // active scene is left alone.
    if (scenes.sceneCount() < 2) {
        co_await engine::WaitForSeconds(kSettle);
        Report(callback, true);
        co_return;
    }

    engine::Scene* content = scenes.loadedScenes()[1];
    const std::string contentName = content->name();
    co_await engine::WaitForEndOfFrame();
    // A budget in seconds, not frames: at 0.1 s a frame the loop looks the scene up about thirty
    // times before it reports failure.
    float timeLeft = kActivationSeconds;
    while (timeLeft > 0.0f) {
        // The scene may have gone while we waited; look it up again each frame.
        engine::Scene* scene = scenes.GetSceneByName(contentName);
        if (scene && scene->isLoaded()) {
            // Declared outside the try so that an exception and a plain false end in the same
            // failure report.
            bool activated = false;
            try {
                activated = scenes.SetActiveScene(scene);
            } catch (const std::exception& error) {
                engine::Log::Error(std::string("SetActiveScene: ") + error.what());
            }
            if (!activated) {
                engine::Log::Error("SetActiveScene failed: " + contentName);
                Report(callback, false);
                co_return;
            }
            co_await engine::WaitForSeconds(kSettle);
            Report(callback, true);
            co_return;
        }
        timeLeft -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    Report(callback, false);
}

// An index out of range, or an unload that yields no operation, skips the unloading but still
// makes the scene at index 0 active.
engine::Routine SceneHelper::DOUnload(int index) {
    engine::SceneManager& scenes = Scenes();
    if (index >= 0 && index < scenes.sceneCount()) {
        auto unload = scenes.UnloadSceneAsync(scenes.loadedScenes()[index]->name());
        if (unload) {
            while (unload->progress() < 0.9f) co_await engine::NextFrame();
            while (!unload->isDone()) co_await engine::NextFrame();
            co_await engine::WaitForSeconds(kSettle);
        }
    }
    if (scenes.sceneCount() > 0) scenes.SetActiveScene(scenes.loadedScenes()[0]);
    co_await engine::WaitForSeconds(kSettle);
}
