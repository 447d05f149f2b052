#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/component.h"

// Samples the spectrum of what the listener hears once a frame into one table the audio
// visualisers read. It sits on the app's audio listener, which switches it on in menus and
// off in races; switched off, the table keeps its last values.
class SpectrumKernel : public engine::Component {
public:
    static constexpr size_t kBins = 1024;
    // A bin's value times this is what a visualiser's sensibility is held against.
    static inline float threshold = 3.0f;

    // The shared table; empty until a kernel is made (a new kernel makes a new one).
    static const std::vector<float>& spects() { return spects_; }
    // Bin `index` of the table, 0 outside it.
    static float Bin(int index);
    // The beat test of a visualiser listening to bin `channel`.
    static bool IsBeat(int channel, float sensibility) {
        return sensibility <= Bin(channel) * threshold;
    }

    // For tests: the table as if sampled.
    static void SetSpectsForTest(std::vector<float> values) { spects_ = std::move(values); }

    void Awake() override;
    void Update() override;

private:
    static inline std::vector<float> spects_;
};
