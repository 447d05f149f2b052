/*
 * Counts down in frame time and shows the seconds left, rounded up. Start sets the first number
 * without an event; Update then reports each change through OnCountdownChanged, and the end
 * through OnRaceStart, once.
 */
#include "game/bike/demo/start_counter.h"

#include <cmath>
#include <string>

#include "platform/loop/time.h"
#include "platform/scene/game_object.h"
#include "platform/tween/virtual_tweens.h"
#include "platform/ui/text.h"

void StartCounter::Start() {
    left_ = startCount;
    shown_ = static_cast<int>(std::ceil(left_));
    if (engine::Text* text = countdownText.get()) text->SetText(std::to_string(shown_));
}

void StartCounter::Update() {
    if (started_) return;
    left_ -= engine::Time::deltaTime();
    if (left_ <= 0.0f) {
        // Set before the event, so listeners already see IsRaceStarted() as true and later updates
        // return at once.
        started_ = true;
        OnRaceStart.Invoke();
        engine::Text* text = countdownText.get();
        if (!text) return;
        text->SetText("GO!");
        // The delayed call holds a weak reference, because the text may be gone a second later.
        engine::WeakRef<engine::Text> shown = text;
        engine::DOVirtual::DelayedCall(
            1.0f,
            [shown] {
                if (shown) shown->gameObject().SetActive(false);
            },
            false);
        return;
    }
    // Rounding up keeps a number for its whole second: 2.9 and 2.1 both show 3, and 2.0 shows 2.
    const int now = static_cast<int>(std::ceil(left_));
    if (now == shown_) return;
    shown_ = now;
    if (engine::Text* text = countdownText.get()) text->SetText(std::to_string(now));
    OnCountdownChanged.Invoke(now);
}
