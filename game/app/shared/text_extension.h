#pragma once

#include <functional>
#include <string>

namespace engine {
class Text;
}

// Animated numbers in UI texts.
class TextExtension {
public:
    // The six-argument form with format "#0".
    static void DONumber(engine::Text* target, float duration, float startValue, float endValue,
                         std::function<void()> actionOnDone);
    // Counts from `startValue` to `endValue` over `duration` seconds of game time, writing each
    // value with `format`, then pulses the text's scale and calls `actionOnDone`. A count
    // already running on the text is completed without its callbacks first. Without a target
    // nothing happens; on an inactive text the final value is written at once and the done
    // action is not called.
    static void DONumber(engine::Text* target, float startValue, float endValue, float duration,
                         const std::string& format, std::function<void()> actionOnDone);
};
