#pragma once

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"

// What the window tools send the game as a player's hand would: mouse events at a UI object's
// place in the window.
namespace window_events {

inline Uint32 WindowId() {
    return SDL_GetWindowID(SDL_GL_GetCurrentWindow());
}

// The window point at (fx, fy) across `target`'s rectangle (0..1 each way, y up).
inline std::pair<int, int> WindowPoint(engine::GameObject& target, float fx, float fy) {
    const auto corners = engine::RectTransformOf(target).GetWorldCorners();
    const float x = corners[0].x + (corners[2].x - corners[0].x) * fx;
    const float y = corners[0].y + (corners[2].y - corners[0].y) * fy;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int points = 0, pixels = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    SDL_GL_GetDrawableSize(window, &pixels, nullptr);
    const float scale = points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
    return {static_cast<int>(x / scale),
            static_cast<int>((static_cast<float>(engine::Screen::height()) - y) / scale)};
}

// A motion, press or release of the left button at a window point.
inline void Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.windowID = WindowId();
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.windowID = WindowId();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// The path of the UI object a press at the middle of `target` would reach first, for a check
// that says what took a click meant for `target`.
inline std::string TopHitOver(engine::GameObject& target) {
    const auto corners = engine::RectTransformOf(target).GetWorldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) * 0.5f,
                                 (corners[0].y + corners[2].y) * 0.5f};
    engine::EventSystem* events = engine::EventSystem::current();
    const auto hits = events ? events->RaycastAll(middle) : std::vector<engine::RaycastResult>{};
    if (hits.empty() || !hits.front().gameObject) return "nothing";
    std::string path;
    for (engine::Transform* at = &hits.front().gameObject->transform(); at; at = at->parent())
        path = at->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path;
}

}  // namespace window_events
