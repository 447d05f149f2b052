/*
 * Works out the countdown text's colour and blink for each step. Step advances the clock and
 * blends two of the three colours through LerpRGB; after the full time it returns the end colour
 * alone.
 */
#include "game/race/display/event_countdown.h"

#include "platform/math/mathf.h"

using engine::Color;
namespace Mathf = engine::Mathf;

EventCountdown::Look EventCountdown::Step(float deltaTime) {
    Look look;
    if (elapsedTime >= kRaceSeconds) {
        look.color = endColor;
        return look;
    }
    elapsedTime += deltaTime;
    const float e = elapsedTime / kRaceSeconds;
    // Each half is stretched to 0..1: at 45 s, e is 0.75 and the second blend is half done.
    look.color = e < 0.5f ? LerpRGB(startColor, middleColor, 2.0f * e)
                          : LerpRGB(middleColor, endColor, 2.0f * (e - 0.5f));
    if (elapsedTime > kBlinkFrom) {
        timeDelay += deltaTime;
        // Left unset below this point, so the caller keeps the text's current state.
        if (timeDelay > kBlinkHalf) look.visible = true;
        if (timeDelay > 2.0f * kBlinkHalf) {
            look.visible = false;
            timeDelay = 0.0f;
        }
    }
    return look;
}

Color EventCountdown::LerpRGB(const Color& start, const Color& end, float t) {
    float h1 = 0.0f, s1 = 0.0f, v1 = 0.0f, h2 = 0.0f, s2 = 0.0f, v2 = 0.0f;
    Color::RGBToHSV(start, h1, s1, v1);
    Color::RGBToHSV(end, h2, s2, v2);
    // Hues 0.9 and 0.1 become 0.9 and 1.1; halfway is 1.0, which Repeat wraps to 0.
    if (Mathf::Abs(h1 - h2) > 0.5f) {
        if (h1 < h2)
            h1 += 1.0f;
        else
            h2 += 1.0f;
    }
    t = Mathf::Clamp01(t);
    const float h = Mathf::Repeat(h1 + t * (h2 - h1), 1.0f);
    const float s = Mathf::Clamp(s1 + t * (s2 - s1), 0.5f, 1.0f);
    const float v = Mathf::Clamp(v1 + t * (v2 - v1), 0.5f, 1.0f);
    Color result = Color::HSVToRGB(h, s, v);
    result.a = 1.0f;
    return result;
}
