#pragma once

#include <utility>

#include "platform/ui/button.h"

// How screens bind their buttons: listeners cleared, then one handler; an unwired button is
// skipped.
template <class Handler>
void BindButton(engine::Button* button, Handler handler) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handler));
}
