/*
 * Turns one device sample per frame into the answers for named axes and buttons. OnFrameInput
 * plays the script into the device, samples it into frame_, then moves the axes from that frame,
 * so queries between two frames all read the same state. SetBindings groups the bindings by name
 * beforehand, and the button groups point straight into frame_. A change in readings_ tells
 * callers that remembered answers may be stale.
 */
#include "platform/input/input_system.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/core/log.h"
#include "platform/input/axis_smoothing.h"
#include "platform/input/input_script.h"
#include "platform/loop/runtime.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"

namespace engine {

namespace {

// Live systems, oldest first.
std::vector<InputSystem*>& LiveSystems() {
    // Built during the first system's constructor, so it outlives even a system with static
    // storage.
    static std::vector<InputSystem*> systems;
    return systems;
}

// Counted over every system, so a system made where an old one was starts apart from it.
uint64_t NextReadings() {
    // The first value is 1, so the 0 that readings_ defaults to is never handed out.
    static uint64_t readings = 0;
    return ++readings;
}

}  // namespace

InputSystem::InputSystem() : readings_(NextReadings()) {
    LiveSystems().push_back(this);
}

// The delegated constructor has finished before this body runs, so an exception from loading the
// bindings still runs the destructor, which takes the system out of both lists.
InputSystem::InputSystem(Runtime& runtime) : InputSystem() {
    runtime_ = &runtime;
    runtime.AddSystem(this);
    SetBindings(InputBindingsLoader::Load().bindings);
}

InputSystem::~InputSystem() {
    // runtime_ is null for a system made with the default constructor; whoever added that one to a
    // runtime must remove it.
    if (runtime_) runtime_->RemoveSystem(this);
    std::erase(LiveSystems(), this);
}

// Destroying the newest system makes the one before it current again.
InputSystem* InputSystem::Current() {
    return LiveSystems().empty() ? nullptr : LiveSystems().back();
}

void InputSystem::SetBindings(InputBindings bindings) {
    bindings_ = std::move(bindings);
    // The states run parallel to bindings_.axes by index, so both must be replaced together.
    axisStates_.assign(bindings_.axes.size(), AxisState{});
    // A name already reported is reported again if the new bindings lack it too.
    reported_.clear();
    GroupNames();
    readings_ = NextReadings();
}

void InputSystem::GroupNames() {
    namedAxes_.clear();
    namedButtons_.clear();
    for (size_t i = 0; i < bindings_.axes.size(); ++i) {
        const std::string& name = bindings_.axes[i].name;
        auto it = std::find_if(namedAxes_.begin(), namedAxes_.end(),
                               [&](const NamedAxis& axis) { return axis.name == name; });
        // The insert may move the groups, so the iterator it returns replaces the old one.
        if (it == namedAxes_.end()) it = namedAxes_.insert(namedAxes_.end(), NamedAxis{name, {}});
        it->axes.push_back(i);
    }
    for (const ButtonBinding& button : bindings_.buttons) {
        auto it = std::find_if(namedButtons_.begin(), namedButtons_.end(),
                               [&](const NamedButton& named) { return named.name == button.name; });
        if (it == namedButtons_.end())
            it = namedButtons_.insert(namedButtons_.end(), NamedButton{button.name, {}});
        // These pointers stay good because frame_ is a member with fixed-size arrays and the
        // system cannot be copied; each sample shows through them without regrouping.
        for (KeyCode key : button.keys) it->controls.push_back(&frame_.keys[static_cast<int>(key)]);
        for (GamepadButton pad : button.gamepadButtons)
            it->controls.push_back(&frame_.gamepadButtons[static_cast<int>(pad)]);
    }
}

void InputSystem::OnFrameInput() {
    if (script_) script_->Apply(Time::frameCount(), device_);
    const bool sampled = device_.Sample(Time::realtimeSinceStartup(), frame_);
    // MoveAxes stands first because || would skip it whenever sampled is true, and the axes would
    // then miss a step.
    if (MoveAxes(Time::unscaledDeltaTime()) || sampled) readings_ = NextReadings();
}

bool InputSystem::AnyHeld(const std::vector<KeyCode>& keys) const {
    for (KeyCode key : keys)
        if (frame_.keys[static_cast<int>(key)].held) return true;
    return false;
}

bool InputSystem::MoveAxes(float deltaTime) {
    bool moved = false;
    for (size_t i = 0; i < bindings_.axes.size(); ++i) {
        const AxisBinding& axis = bindings_.axes[i];
        AxisState& state = axisStates_[i];
        const AxisState before = state;
        // A binding with a gamepad axis ignores its keys. Its raw and smoothed values are the
        // same; only key axes step towards a target over time.
        if (axis.gamepadAxis) {
            const float reading = frame_.gamepadAxes[static_cast<int>(*axis.gamepadAxis)];
            state.raw = state.value = AxisSmoothing::ReadGamepad(reading, axis);
        } else {
            state.raw = AxisSmoothing::KeyTarget(AnyHeld(axis.positive), AnyHeld(axis.negative));
            state.value = AxisSmoothing::StepKeys(state.value, state.raw, axis, deltaTime);
        }
        // Bits are compared rather than floats, so a NaN that stays put does not count as movement
        // on every frame, while a change from 0 to -0 does.
        moved = moved ||
                std::bit_cast<uint32_t>(before.raw) != std::bit_cast<uint32_t>(state.raw) ||
                std::bit_cast<uint32_t>(before.value) != std::bit_cast<uint32_t>(state.value);
    }
    return moved;
}

void InputSystem::ReportMissing(std::string_view kind, std::string_view name) {
    // The kind is part of the key, so a name missing both as an axis and as a button is logged
    // once for each.
    const std::string key = std::string(kind) + "/" + std::string(name);
    if (!reported_.insert(key).second) return;
    Log::Error("[Input] Input " + std::string(kind) + " " + std::string(name) + " is not setup");
}

const InputSystem::NamedAxis* InputSystem::FindAxis(std::string_view name) {
    for (const NamedAxis& axis : namedAxes_)
        if (axis.name == name) return &axis;
    ReportMissing("Axis", name);
    return nullptr;
}

float InputSystem::GetAxis(std::string_view name) {
    float best = 0.0f;
    if (const NamedAxis* axis = FindAxis(name))
        for (size_t i : axis->axes)
            if (Mathf::Abs(axisStates_[i].value) > Mathf::Abs(best)) best = axisStates_[i].value;
    return best;
}

float InputSystem::GetAxisRaw(std::string_view name) {
    float best = 0.0f;
    if (const NamedAxis* axis = FindAxis(name))
        for (size_t i : axis->axes)
            if (Mathf::Abs(axisStates_[i].raw) > Mathf::Abs(best)) best = axisStates_[i].raw;
    return best;
}

const std::vector<const ControlFrame*>& InputSystem::ButtonControls(std::string_view name) {
    for (const NamedButton& button : namedButtons_)
        if (button.name == name) return button.controls;
    ReportMissing("Button", name);
    // Static, so the returned reference outlives the call; callers loop over nothing and answer
    // false.
    static const std::vector<const ControlFrame*> none;
    return none;
}

namespace {

// Whether the control was held coming into this frame: held without a fresh press, or released
// only now.
bool WasHeld(const ControlFrame& control) {
    return (control.held && !control.down) || control.up;
}

}  // namespace

bool InputSystem::GetButton(std::string_view name) {
    for (const ControlFrame* control : ButtonControls(name))
        if (control->held) return true;
    return false;
}

// Down when one of its controls went down while none of the others was held already.
bool InputSystem::GetButtonDown(std::string_view name) {
    // With Space and a pad button bound, pressing the pad while Space is held gives false;
    // pressing both in one frame gives true.
    const auto& controls = ButtonControls(name);
    for (const ControlFrame* control : controls) {
        if (!control->down) continue;
        bool othersHeld = false;
        // Comparing addresses means a key bound twice under one name does not block itself.
        for (const ControlFrame* other : controls)
            if (other != control && WasHeld(*other)) othersHeld = true;
        if (!othersHeld) return true;
    }
    return false;
}

// Up when one of its controls went up and none of the others is held.
bool InputSystem::GetButtonUp(std::string_view name) {
    // Letting go of both controls in one frame gives true. Swapping one for the other within a
    // frame reports neither up nor down, as the button stays held throughout.
    const auto& controls = ButtonControls(name);
    for (const ControlFrame* control : controls) {
        if (!control->up) continue;
        bool othersHeld = false;
        for (const ControlFrame* other : controls)
            if (other != control && other->held) othersHeld = true;
        if (!othersHeld) return true;
    }
    return false;
}

}  // namespace engine
