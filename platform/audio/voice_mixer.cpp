/*
 * Keeps a list of playing voices and sums them into stereo blocks. Apply takes in a hand-over,
 * then Render or Advance moves the voices on, and Report gives their positions with the serial of
 * the last frame applied. The list stays sorted by id because Find searches it by halves. Voices
 * are only marked as ended while the list is being walked and are erased afterwards, so a finished
 * voice is simply absent from the next report.
 */
#include "platform/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Moves `value` one ramp step towards `target`, `left` steps remaining.
float RampStep(float value, float target, int left) {
    // Dividing the remaining gap by the remaining steps gives a straight line that ends on the
    // target: from 0 to 1 with 4 left, the values are 0.25, 0.5, 0.75 and 1.
    return left > 0 ? value + (target - value) / static_cast<float>(left) : target;
}

}  // namespace

// The pointer goes into voices_, so it is good only until a voice is added or erased.
VoiceMixer::Voice* VoiceMixer::Find(uint32_t id) {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                               [](const Voice& v, uint32_t wanted) { return v.id < wanted; });
    return it != voices_.end() && it->id == id ? &*it : nullptr;
}

void VoiceMixer::RunCommand(const VoiceCommand& command) {
    if (command.type == VoiceCommandType::Start) {
        if (!command.clip) return;
        Voice voice;
        voice.id = command.voice;
        voice.clip = command.clip;
        voice.frame = std::clamp<int64_t>(command.frame, 0, command.clip->samples() - 1);
        // Ids only grow, so appending keeps the list sorted.
        if (voices_.empty() || voices_.back().id < voice.id) voices_.push_back(std::move(voice));
        return;
    }
    Voice* voice = Find(command.voice);
    if (!voice) return;
    switch (command.type) {
        case VoiceCommandType::Stop:
            voice->ended = true;
            break;
        case VoiceCommandType::Pause:
            voice->paused = true;
            break;
        case VoiceCommandType::Resume:
            voice->paused = false;
            break;
        case VoiceCommandType::Seek:
            voice->frame = std::clamp<int64_t>(command.frame, 0, voice->clip->samples() - 1);
            // Drops the part-frame left from the old position, so playback resumes exactly on the
            // sought frame.
            voice->fraction = 0.0f;
            break;
        case VoiceCommandType::Start:
            break;
    }
}

void VoiceMixer::Apply(const MixFrame& frame) {
    // Commands run before the parameters, so a voice started by this frame also finds its first
    // gains and step in it.
    for (const VoiceCommand& command : frame.commands) RunCommand(command);
    for (const VoiceParams& params : frame.params) {
        Voice* voice = Find(params.voice);
        if (!voice) continue;
        // A zero, negative or non-finite step becomes 0, which Render and Advance treat as holding
        // the voice in place.
        voice->step = params.step > 0.0f && std::isfinite(params.step) ? params.step : 0.0f;
        voice->loop = params.loop;
        const float left = std::isfinite(params.gainLeft) ? params.gainLeft : 0.0f;
        const float right = std::isfinite(params.gainRight) ? params.gainRight : 0.0f;
        // Unchanged targets leave a running ramp alone; restarting it with each hand-over would
        // keep stretching it. A fresh voice goes on even when its gains are 0, the default
        // targets, since it would otherwise stay fresh and jump to its next gain instead of
        // ramping.
        if (voice->target[0] == left && voice->target[1] == right && !voice->fresh) continue;
        voice->target[0] = left;
        voice->target[1] = right;
        voice->rampLeft = voice->fresh ? 0 : kRampFrames;
        if (voice->fresh) {
            voice->gain[0] = left;
            voice->gain[1] = right;
            voice->fresh = false;
        }
    }
    const float volume = std::isfinite(frame.volume) ? std::clamp(frame.volume, 0.0f, 1.0f) : 0.0f;
    if (volume != volumeTarget_) {
        volumeTarget_ = volume;
        // The ramp starts from the current volume_, so a change in the middle of an earlier ramp
        // makes no jump.
        volumeRampLeft_ = kRampFrames;
    }
    paused_ = frame.paused;
    serial_ = frame.serial;
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void VoiceMixer::RenderVoice(Voice& voice, float* out, int frames) {
    const AudioClip& clip = *voice.clip;
    // Decoding may have been deferred until now and must be done before Sample is called;
    // AdvanceVoice needs only the length and does without it.
    clip.Decode();
    const int64_t length = clip.samples();
    for (int i = 0; i < frames; ++i) {
        if (voice.frame >= length) {
            if (!voice.loop) {
                voice.ended = true;
                return;
            }
            // A large step can pass the end more than once, so this takes the remainder: frame 250
            // of a 100-frame clip becomes 50.
            voice.frame %= length;
        }
        int64_t next = voice.frame + 1;
        // The second frame to interpolate with: a loop blends its last frame into its first, while
        // a clip that ends repeats its last frame.
        if (next >= length) next = voice.loop ? 0 : voice.frame;
        if (voice.rampLeft > 0) {
            voice.gain[0] = RampStep(voice.gain[0], voice.target[0], voice.rampLeft);
            voice.gain[1] = RampStep(voice.gain[1], voice.target[1], voice.rampLeft);
            --voice.rampLeft;
        }
        for (int channel = 0; channel < 2; ++channel) {
            const float a = clip.Sample(voice.frame, channel);
            const float b = clip.Sample(next, channel);
            out[2 * i + channel] += (a + (b - a) * voice.fraction) * voice.gain[channel];
        }
        voice.fraction += voice.step;
        // Carries whole frames over and keeps the fraction below 1: 0.75 plus a step of 1.5 is
        // 2.25, so the voice moves 2 frames and keeps 0.25.
        const float whole = std::floor(voice.fraction);
        voice.frame += static_cast<int64_t>(whole);
        voice.fraction -= whole;
    }
}

// Moves a voice on in one sum instead of frame by frame. In a looping clip of 100 frames, a sum of
// 250 ends at 50, but 200 ends at 100 rather than 0, where rendering at step 1 would also stop.
void VoiceMixer::AdvanceVoice(Voice& voice, int frames) {
    const int64_t length = voice.clip->samples();
    voice.gain[0] = voice.target[0];
    voice.gain[1] = voice.target[1];
    voice.rampLeft = 0;
    if (voice.frame >= length) {
        if (!voice.loop) {
            voice.ended = true;
            return;
        }
        voice.frame %= length;
    }
    // The same steps as the rendering loop, summed: whole frames and the fraction left.
    const float travelled = voice.fraction + voice.step * static_cast<float>(frames);
    const float whole = std::floor(travelled);
    voice.frame += static_cast<int64_t>(whole);
    voice.fraction = travelled - whole;
    // Rendering wraps a looping voice as it starts each frame, so it may end a call standing on
    // the clip's end; so does this.
    if (voice.loop && voice.frame > length) voice.frame = (voice.frame - 1) % length + 1;
}

void VoiceMixer::EndFinishedVoices() {
    // A non-looping voice that reached its end ends even while it was held by pitch 0.
    for (Voice& voice : voices_)
        if (!voice.loop && voice.frame >= voice.clip->samples()) voice.ended = true;
}

void VoiceMixer::Advance(int frames) {
    if (frames <= 0 || paused_) return;
    for (Voice& voice : voices_)
        if (!voice.paused && !voice.ended && voice.step > 0.0f) AdvanceVoice(voice, frames);
    EndFinishedVoices();
    if (volumeRampLeft_ > 0) {
        volume_ = volumeTarget_;
        volumeRampLeft_ = 0;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void VoiceMixer::Render(float* out, int frames) {
    // RenderVoice adds to the buffer, so it must start at zero; doing this before the pause check
    // also makes a paused mixer silent.
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    if (paused_) return;
    for (Voice& voice : voices_)
        if (!voice.paused && !voice.ended && voice.step > 0.0f) RenderVoice(voice, out, frames);
    EndFinishedVoices();
    for (int i = 0; i < frames; ++i) {
        // The master volume moves once per frame, so both channels get the same value. The count
        // is passed before it drops, so the last step, with 1 left, lands on the target.
        if (volumeRampLeft_ > 0) volume_ = RampStep(volume_, volumeTarget_, volumeRampLeft_--);
        for (int channel = 0; channel < 2; ++channel) {
            float& sample = out[2 * i + channel];
            // Clamping after the volume spares sums that it brings back into range: 1.5 at volume
            // 0.5 leaves as 0.75.
            sample = std::clamp(sample * volume_, -1.0f, 1.0f);
        }
    }
    // erase_if keeps the order of the remaining voices, so the list stays sorted for Find.
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void VoiceMixer::Report(MixStatus& status) const {
    status.serial = serial_;
    status.voices.clear();
    for (const Voice& voice : voices_) status.voices.push_back({voice.id, voice.frame});
}

}  // namespace engine
