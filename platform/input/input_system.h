#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_bindings.h"
#include "platform/input/input_device.h"
#include "platform/loop/runtime_system.h"

namespace engine {

class InputScript;
class Runtime;

// The input service of the loop: once per frame, before Update, it samples the device and
// moves the named axes. The newest system is the one `Input` reads.
class InputSystem final : public RuntimeSystem {
public:
    // Empty bindings; add it to a runtime yourself.
    InputSystem();
    // Adds itself to the runtime (removed again when destroyed) and loads the bindings file
    // of the content folder.
    explicit InputSystem(Runtime& runtime);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Current();

    InputDevice& device() { return device_; }
    const InputFrame& frame() const { return frame_; }

    const InputBindings& bindings() const { return bindings_; }
    // Replaces the bindings; every axis starts again at rest.
    void SetBindings(InputBindings bindings);

    // A script feeds the device at the start of each sample (tests); null for none.
    void SetScript(InputScript* script) { script_ = script; }

    bool multiTouchEnabled = true;

    void OnFrameInput() override;

    // Moves on whenever a query below could answer differently (keys or buttons sampled again,
    // an axis moved, new bindings), so a reader may keep its answers while it stays put.
    uint64_t readings() const { return readings_; }

    // Queries behind `Input`. An axis or button the bindings lack reads 0 or false and is
    // reported once.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name);
    bool GetButton(std::string_view name);
    bool GetButtonDown(std::string_view name);
    bool GetButtonUp(std::string_view name);

private:
    struct AxisState {
        float value = 0.0f;
        float raw = 0.0f;
    };
    // The axis bindings sharing one name, in binding order.
    struct NamedAxis {
        std::string name;
        std::vector<size_t> axes;
    };
    // Every key and pad button of the button bindings sharing one name, in binding order.
    struct NamedButton {
        std::string name;
        std::vector<const ControlFrame*> controls;
    };

    // Names are grouped once per set of bindings: the game asks by name every frame.
    void GroupNames();
    const NamedAxis* FindAxis(std::string_view name);
    // Every key and pad button bound to the name (reported once when none is).
    const std::vector<const ControlFrame*>& ButtonControls(std::string_view name);
    bool AnyHeld(const std::vector<KeyCode>& keys) const;
    // Whether any axis moved.
    bool MoveAxes(float deltaTime);
    void ReportMissing(std::string_view kind, std::string_view name);

    Runtime* runtime_ = nullptr;
    InputDevice device_;
    InputFrame frame_;
    InputBindings bindings_;
    std::vector<AxisState> axisStates_;  // one per axis binding
    std::vector<NamedAxis> namedAxes_;
    std::vector<NamedButton> namedButtons_;
    std::set<std::string> reported_;
    InputScript* script_ = nullptr;
    uint64_t readings_ = 0;
};

}  // namespace engine
