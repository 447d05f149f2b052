/*
 * Refills one shared table of spectrum values every frame, for Bin to read with a bounds check.
 */
#include "game/frontend/kit/sound/spectrum_kernel.h"

#include "platform/audio/audio_listener.h"

float SpectrumKernel::Bin(int index) {
    if (index < 0 || static_cast<size_t>(index) >= spects_.size()) return 0.0f;
    return spects_[static_cast<size_t>(index)];
}

void SpectrumKernel::Awake() {
    spects_.assign(kBins, 0.0f);
}

void SpectrumKernel::Update() {
    // SetSpectsForTest can leave another size behind.
    if (spects_.size() != kBins) spects_.assign(kBins, 0.0f);
    engine::AudioListener::GetSpectrumData(spects_, 0, engine::FFTWindow::BlackmanHarris);
}
