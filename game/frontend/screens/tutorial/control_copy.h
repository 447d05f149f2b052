#pragma once

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// A picture of a control for the tutorial overlay: its images and texts, in their layout, laid
// over the control's world rectangle under `parent`. The copy holds no button and takes no
// taps, so only the overlay's tap target acts.
engine::GameObject& CopyControl(const engine::RectTransform& control, engine::Transform& parent);
