/*
 * Start sets off a fill tween and the scene load side by side, and neither waits for the other. A
 * load that finishes within the tween's 4.5 seconds therefore brings in the next scene with the
 * bar part-way.
 */
#include "game/app/flow/splash_scene.h"

#include "platform/core/log.h"
#include "platform/loop/runtime.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/image.h"

void SplashScene::Start() {
    engine::Image* image = imgFill.get();
    if (!image) {
        engine::Log::Warning("SplashScene: no fill image; the main scene is not loaded");
        return;
    }
    image->SetFillAmount(0.0f);
    fill_ = engine::DOFillAmount(*image, 0.9f, 4.5f);
    StartCoroutine(LoadMainScene());
}

void SplashScene::OnDestroy() {
    // The tween may still be running when this scene goes, and must not keep writing to its image.
    fill_.Kill();
}

engine::Routine SplashScene::LoadMainScene() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(0.25f);
    engine::SceneManager& scenes = engine::Runtime::Current().scenes();
    auto load = scenes.LoadSceneAsync(startScene, engine::LoadSceneMode::Single);
    if (!load) co_return;
    // While activation is held the loop can wait only for 0.9, not for isDone.
    load->allowSceneActivation = false;
    while (load->progress() < 0.9f) co_await engine::WaitForSeconds(0.25f);
    load->allowSceneActivation = true;
    while (!load->isDone()) co_await engine::WaitForSeconds(0.25f);
    scenes.SetActiveScene(scenes.GetSceneByName(startScene));
}
