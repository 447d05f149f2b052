#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/weak_ref.h"

namespace engine {
class GameObject;
class Light;
class ParticleSystem;
}  // namespace engine

// Scene pieces that pulse with the music, each reading one bin of SpectrumKernel's table once
// a frame. A bin outside the table reads 0, so a visualiser set past it never fires.

// Moves `value` toward `target` by the share `rate` × `dt` (at most all the way).
float ApproachValue(float value, float target, float rate, float dt);
engine::Vector3 ApproachValue(const engine::Vector3& value, const engine::Vector3& target,
                              float rate, float dt);

// A light that flares on a beat and settles back to intensity 1.
class SpectrumLight : public engine::Component {
public:
    int audioChannel = 4;
    float audioSensibility = 0.15f;
    float intensity = 3.0f;
    float lerpTime = 2.0f;
    float oldIntensity = 0.0f;

    void Start() override;
    void Update() override;

private:
    engine::WeakRef<engine::Light> light_;
};

// An object that jumps to a scale on a beat and settles back to its own.
class SpectrumSize : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> theObject;
    int audioChannel = 4;
    float audioSensibility = 0.15f;
    float scaleFactorX = 4.0f;
    float scaleFactorY = 4.0f;
    float scaleFactorZ = 4.0f;
    float lerpTime = 5.0f;
    engine::Vector3 oldLocalScale;

    void Start() override;
    void Update() override;
};

// An emitter whose new particles are red and twice as big on a beat.
class SpectrumPartStartColor : public engine::Component {
public:
    engine::WeakRef<engine::ParticleSystem> partEmitter;
    int audioChannel = 3;
    float audioSensibility = 0.1f;
    engine::Color beatColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color normalColor{0.5f, 0.5f, 0.5f, 1.0f};

    void Update() override;
};

// An emitter whose particles rush forward along z on a beat.
class SpectrumPartVelZ : public engine::Component {
public:
    engine::WeakRef<engine::ParticleSystem> partEmitter;
    int audioChannel = 3;
    float audioSensibility = 0.1f;
    float particleVelocity = 50.0f;

    void Update() override;
};

// A row of bars, bar i on bin i: each stretches with its bin and brightens one colour channel.
class SpectrumVis : public engine::Component {
public:
    enum class axisStrech { dx = 0, dy = 1, dz = 2, dyAndDz = 3, all = 4 };
    enum class channelColour { red = 0, green = 1, blue = 2, all = 3 };

    std::vector<engine::WeakRef<engine::GameObject>> cubes;
    engine::Color barColor = engine::Color::white();
    float sizePower = 20.0f;
    axisStrech stretchAxis = axisStrech::dy;
    channelColour currentChannel = channelColour::red;
    float currentRed = 0.0f;
    float currentGreen = 0.0f;
    float currentBlue = 0.0f;
    float colorPower = 12.0f;

    void Start() override;
    void Update() override;
};

// The set-up aid for choosing a bin and a sensibility: its object jumps on a beat of the
// chosen bin and settles back.
class ChannelDebug : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> theObject;
    int audioChannel = 4;
    float audioSensibility = 0.15f;
    float scalefactor = 2.0f;
    float lerpTime = 5.0f;
    int currentChannel = 4;
    engine::Vector3 oldLocalScale;

    // What a press of the panel's channel button does.
    void SelectChannel(int channel);

    void Start() override;
    void Update() override;
};
