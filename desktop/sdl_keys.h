#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/gamepad.h"
#include "platform/input/key_code.h"

// The game's key for a key by its place on the keyboard (so W-A-S-D sit alike on every
// layout); nullopt for keys the game has no code for.
std::optional<engine::KeyCode> KeyFromScancode(SDL_Scancode scancode);
std::optional<engine::GamepadButton> GamepadButtonFromSdl(Uint8 button);
std::optional<engine::GamepadAxis> GamepadAxisFromSdl(Uint8 axis);
// An SDL axis value as the game reads it: sticks -1..1 with y up, triggers 0..1.
float GamepadAxisValue(engine::GamepadAxis axis, Sint16 value);
