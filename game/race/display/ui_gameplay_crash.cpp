/*
 * Runs the race display's reaction to a crash and to low health. A death hides the controls and
 * fades in the crash picture; when the fade ends, the race resumes at once or after an advert. The
 * health flash is a separate, shorter fade that leaves the race alone. Both fades are coroutines
 * that wait a frame at a time and share one easing curve.
 */
#include "game/frontend/kit/ads_gateway.h"
#include "game/race/core/game_controller.h"
#include "game/race/display/revive_rules.h"
#include "game/race/display/ui_gameplay.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace {

// The overlay fades as one: its group alpha when it has one, else its own image's.
void SetOverlayAlpha(engine::CanvasGroup* group, engine::Image* image, float alpha) {
    if (group) {
        group->SetAlpha(alpha);
        return;
    }
    if (!image) return;
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

void UIGameplay::OnDead() {
    if (inputGroup) inputGroup->SetActive(false);
    ClearCached();
    // A second death during the fade starts it again from zero, so two routines never drive the
    // same picture.
    if (crashRoutine_.IsRunning()) StopCoroutine(crashRoutine_);
    crashRoutine_ = StartCoroutine(CrashOverlay());
}

engine::Routine UIGameplay::CrashOverlay() {
    engine::Image* overlay = onDeathFx.get();
    if (!overlay) {
        // Without the picture there is nothing to wait for.
        AfterCrashOverlay();
        co_return;
    }
    engine::CanvasGroup* group = overlay->gameObject().GetComponent<engine::CanvasGroup>();
    // The alpha goes to zero before the picture is activated; otherwise it could show for a frame
    // at the strength the last fade ended with.
    SetOverlayAlpha(group, overlay, 0.0f);
    if (brokenImage && !deadSprites.empty())
        brokenImage->SetSprite(deadSprites[static_cast<size_t>(
            engine::GlobalRandom().Range(0, static_cast<int>(deadSprites.size())))]);
    overlay->gameObject().SetActive(true);
    for (float t = 0.0f; t < kCrashFadeSeconds;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        // The picture can go away during the frame wait. The raw overlay and group pointers may
        // then be stale, so the routine ends here and AfterCrashOverlay is not called.
        if (!onDeathFx) co_return;
        SetOverlayAlpha(
            group, overlay,
            onDeathFxAnimationCurve.Evaluate(engine::Mathf::Clamp01(t / kCrashFadeSeconds)));
    }
    overlay->gameObject().SetActive(false);
    AfterCrashOverlay();
}

void UIGameplay::AfterCrashOverlay() {
    GameController* race = gameController.get();
    if (!race) return;
    AdsGateway* ads = AdsGateway::Current();
    // The Advert case uses ads below without another null check, so Decide may return it only when
    // its second argument is true.
    switch (ReviveRules::Decide(reviveFree, ads != nullptr)) {
        case ReviveChoice::Free:
            race->OnResume();
            return;
        case ReviveChoice::Resume:
            engine::Log::Warning(
                "[UIGameplay] no advert controller: back on the bike without "
                "the Crash advert");
            race->OnResume();
            return;
        case ReviveChoice::Advert:
            break;
    }
    // The completion may come from another thread; the race resumes on the main thread, and
    // only while its scene is still there.
    engine::Runtime* runtime = &engine::Runtime::Current();
    engine::WeakRef<GameController> target(race);
    ads->ShowInter(kCrashPlacement, [runtime, target] {
        runtime->mainThread().Post([target] {
            if (GameController* controller = target.get()) controller->OnResume();
        });
    });
}

void UIGameplay::HealthWarning() {
    if (!healthWarningFX) return;
    if (flashRoutine_.IsRunning()) StopCoroutine(flashRoutine_);
    flashRoutine_ = StartCoroutine(HealthFlash());
}

engine::Routine UIGameplay::HealthFlash() {
    engine::Image* flash = healthWarningFX.get();
    engine::Color color = flash->color();
    color.a = 0.5f;
    flash->SetColor(color);
    flash->gameObject().SetActive(true);
    for (float t = 0.0f; t < kHealthFlashSeconds;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        if (!healthWarningFX) co_return;
        const float eased =
            onDeathFxAnimationCurve.Evaluate(engine::Mathf::Clamp01(t / kHealthFlashSeconds));
        // Alpha runs from half to full: a curve value of 0.4 gives 0.5 + 0.5 * 0.4 = 0.7. The
        // curve is the crash overlay's, so editing it changes both effects.
        color.a = 0.5f + 0.5f * eased;
        flash->SetColor(color);
    }
    flash->gameObject().SetActive(false);
}
