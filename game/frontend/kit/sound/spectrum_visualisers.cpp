/*
 * Drives lights, scales, particles and bars from SpectrumKernel's table. Each Update reads its
 * bins afresh, through the beat test or, for the bars, as raw values, and writes the result
 * straight to the scene object. Whatever eases does so through ApproachValue with the frame's
 * time, starting from the value the object holds now, so no tween or timer is kept. The scales and
 * colours that serve as a base are taken in Start, so they have to be in place before it runs.
 */
#include "game/frontend/kit/sound/spectrum_visualisers.h"

#include <algorithm>

#include "game/frontend/kit/sound/spectrum_kernel.h"
#include "platform/loop/time.h"
#include "platform/math/mathf.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

// The clamp keeps a long frame from overshooting. At rate 5 a dt of 0.02 closes a tenth of the
// gap; a dt of 0.5 would give a share of 2.5, which is cut to 1, so the value lands on the target.
float ApproachValue(float value, float target, float rate, float dt) {
    return value + (target - value) * engine::Mathf::Clamp01(rate * dt);
}

engine::Vector3 ApproachValue(const engine::Vector3& value, const engine::Vector3& target,
                              float rate, float dt) {
    return value + (target - value) * engine::Mathf::Clamp01(rate * dt);
}

void SpectrumLight::Start() {
    light_ = GetComponent<engine::Light>();
    if (engine::Light* light = light_.get()) oldIntensity = light->intensity;
}

void SpectrumLight::Update() {
    engine::Light* light = light_.get();
    if (!light) return;
    if (SpectrumKernel::IsBeat(audioChannel, audioSensibility)) {
        // The flare grows with the bin instead of jumping to a fixed level: with the defaults a
        // bin of 0.2 gives 0.2 × 3 × 3 = 1.8. It is set without easing; only the way back is
        // gradual.
        light->intensity =
            SpectrumKernel::Bin(audioChannel) * SpectrumKernel::threshold * intensity;
        return;
    }
    light->intensity = ApproachValue(light->intensity, 1.0f, lerpTime, engine::Time::deltaTime());
    oldIntensity = light->intensity;
}

void SpectrumSize::Start() {
    if (engine::GameObject* target = theObject.get())
        oldLocalScale = target->transform().localScale();
}

void SpectrumSize::Update() {
    engine::GameObject* target = theObject.get();
    if (!target) return;
    engine::Transform& t = target->transform();
    // The scale stays at the three factors for as long as the beat test passes, because the easing
    // runs only in frames without a beat.
    if (SpectrumKernel::IsBeat(audioChannel, audioSensibility))
        t.SetLocalScale({scaleFactorX, scaleFactorY, scaleFactorZ});
    else
        t.SetLocalScale(
            ApproachValue(t.localScale(), oldLocalScale, lerpTime, engine::Time::deltaTime()));
}

void SpectrumPartStartColor::Update() {
    engine::ParticleSystem* emitter = partEmitter.get();
    if (!emitter) return;
    const bool beat = SpectrumKernel::IsBeat(audioChannel, audioSensibility);
    // Colour and size are written every frame, beat or not, so values set on the emitter elsewhere
    // do not last.
    emitter->main.startColor = beat ? beatColor : normalColor;
    emitter->main.startSize = beat ? 2.0f : 1.0f;
}

void SpectrumPartVelZ::Update() {
    engine::ParticleSystem* emitter = partEmitter.get();
    if (!emitter) return;
    emitter->main.velocityOverLifetime.z =
        SpectrumKernel::IsBeat(audioChannel, audioSensibility) ? particleVelocity : 0.0f;
}

void SpectrumVis::Start() {
    // The authored colour is kept as the base that Update adds to. Adding to barColor itself would
    // make it brighter with every frame.
    currentRed = barColor.r;
    currentGreen = barColor.g;
    currentBlue = barColor.b;
}

void SpectrumVis::Update() {
    const float dt = engine::Time::deltaTime();
    // One bar per bin: bars past the table have no bin to follow.
    const size_t bars = std::min(cubes.size(), SpectrumKernel::kBins);
    for (size_t i = 0; i < bars; ++i) {
        engine::GameObject* cube = cubes[i].get();
        // An empty slot is skipped but still uses up its index, so the bars after it stay on their
        // own bins.
        if (!cube) continue;
        const float bin = SpectrumKernel::Bin(static_cast<int>(i));
        engine::Transform& t = cube->transform();
        engine::Vector3 scale = t.localScale();
        // sizePower sets both the target and the speed: at 20, a bin of 0.1 aims at a scale of 2,
        // and a frame of 0.02 s closes 0.4 of the gap.
        const float size = bin * sizePower;
        const auto stretch = [&](float& axis) { axis = ApproachValue(axis, size, sizePower, dt); };
        switch (stretchAxis) {
            case axisStrech::dx:
                stretch(scale.x);
                break;
            case axisStrech::dy:
                stretch(scale.y);
                break;
            case axisStrech::dz:
                stretch(scale.z);
                break;
            case axisStrech::dyAndDz:
                stretch(scale.y);
                stretch(scale.z);
                break;
            case axisStrech::all:
                stretch(scale.x);
                stretch(scale.y);
                stretch(scale.z);
                break;
        }
        t.SetLocalScale(scale);

        // The bars share barColor, but the chosen channel is worked out from its base for each
        // bar, so one bar's glow does not add to the next. At a colorPower of 12, a bin of 0.05
        // adds 0.6.
        const float e = bin * colorPower;
        switch (currentChannel) {
            case channelColour::red:
                barColor.r = currentRed + e;
                break;
            case channelColour::green:
                barColor.g = currentGreen + e;
                break;
            case channelColour::blue:
                barColor.b = currentBlue + e;
                break;
            case channelColour::all:
                barColor.r = currentRed + e;
                barColor.g = currentGreen + e;
                barColor.b = currentBlue + e;
                break;
        }
        if (auto* renderer = cube->GetComponent<engine::MeshRenderer>())
            renderer->material().color = barColor;
    }
}

void ChannelDebug::SelectChannel(int channel) {
    currentChannel = channel;
    // Update listens to audioChannel, while currentChannel only mirrors the choice, so the two are
    // set together.
    audioChannel = channel;
}

void ChannelDebug::Start() {
    if (engine::GameObject* target = theObject.get())
        oldLocalScale = target->transform().localScale();
    currentChannel = audioChannel;
}

void ChannelDebug::Update() {
    engine::GameObject* target = theObject.get();
    if (!target) return;
    engine::Transform& t = target->transform();
    if (SpectrumKernel::IsBeat(audioChannel, audioSensibility))
        t.SetLocalScale({scalefactor, scalefactor, scalefactor});
    // The settling step runs in a beat frame too: with a rest scale of 1 and a frame of 0.02 s,
    // the jump to 2 ends that frame at 1.9.
    t.SetLocalScale(
        ApproachValue(t.localScale(), oldLocalScale, lerpTime, engine::Time::deltaTime()));
}
