#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Runs the layout pass over `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
