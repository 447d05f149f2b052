#pragma once

// The race camera's states, each played by its name as a state of the rig's animator.
enum class CameraState {
    CutScene = 0,
    Default = 1,
    Dead = 2,
    DestroyBot = 3,
    Complete = 4,
    Ending_1 = 5
};

constexpr const char* CameraStateName(CameraState state) {
    switch (state) {
        case CameraState::CutScene:
            return "CutScene";
        case CameraState::Default:
            return "Default";
        case CameraState::Dead:
            return "Dead";
        case CameraState::DestroyBot:
            return "DestroyBot";
        case CameraState::Complete:
            return "Complete";
        case CameraState::Ending_1:
            return "Ending_1";
    }
    return "Default";
}
