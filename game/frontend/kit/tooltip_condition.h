#pragma once

#include <functional>

// A condition set up where a screen is authored: a callback that yields a bool.
struct ToolTipCondition {
    std::function<bool()> condition;

    // False when no callback is set.
    bool Evaluate() const { return condition && condition(); }
};
