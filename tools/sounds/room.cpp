#include "room.h"

#include <array>

namespace Sounds {
namespace {

// Primes, so that no two echoes keep falling together.
constexpr std::array<size_t, 8> kLineLengths = {887, 1103, 1297, 1531, 1783, 2027, 2311, 2591};
constexpr std::array<size_t, 4> kDiffuserLengths = {113, 199, 337, 521};
constexpr float kDiffusion = 0.6f;
constexpr float kTrebleKept = 0.55f;
constexpr float kBassCut = 0.035f;  // about 250 Hz: echoing bass only muddies
// Keeps a dying echo out of the denormal range, where arithmetic crawls.
constexpr float kFloor = 1e-18f;

class Delay {
public:
    explicit Delay(size_t length) : _samples(length) {}

    float Oldest() const { return _samples[_next]; }
    void Push(float sample) {
        _samples[_next] = sample;
        if (++_next == _samples.size()) _next = 0;
    }

private:
    std::vector<float> _samples;
    size_t _next = 0;
};

// Smears an attack in time without colouring it.
float Diffuse(float sample, std::vector<Delay>& diffusers) {
    for (Delay& diffuser : diffusers) {
        const float delayed = diffuser.Oldest();
        const float fed = sample + kDiffusion * delayed;
        diffuser.Push(fed);
        sample = delayed - kDiffusion * fed;
    }
    return sample;
}

}  // namespace

void AddRoom(Samples& samples, float amount, float seconds) {
    constexpr size_t kLines = kLineLengths.size();
    std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
    std::vector<Delay> lines(kLineLengths.begin(), kLineLengths.end());
    std::array<float, kLines> feedback{};
    for (size_t i = 0; i < kLines; ++i) {
        feedback[i] = GainOf(-60 * static_cast<float>(kLineLengths[i]) / (seconds * kSampleRate));
    }

    std::array<float, kLines> echoes{};
    float bass = 0;
    samples.resize(samples.size() + FramesIn(seconds));
    for (Frame& frame : samples) {
        const float dry = (frame.left + frame.right) / 2;
        bass += kBassCut * (dry - bass) + kFloor;
        const float input = Diffuse(dry - bass, diffusers);
        float sum = 0;
        for (size_t i = 0; i < kLines; ++i) {
            echoes[i] += kTrebleKept * (lines[i].Oldest() * feedback[i] - echoes[i]);
            sum += echoes[i];
        }
        // Reflecting about the mean mixes every line into every other and loses no energy.
        for (size_t i = 0; i < kLines; ++i) {
            lines[i].Push(input + echoes[(i + 1) % kLines] - sum * 2 / kLines);
        }
        frame.left += amount * (echoes[0] - echoes[2] + echoes[4] - echoes[6]) / 2;
        frame.right += amount * (echoes[1] - echoes[3] + echoes[5] - echoes[7]) / 2;
    }
}

}  // namespace Sounds
