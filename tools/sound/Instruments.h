#pragma once

#include <vector>

#include "tools/sound/Dsp.h"

namespace snd {

// A music loop under construction. Writes past the end wrap round to the start, so a note's tail
// that rings over the loop point is heard at the top of the next pass: the loop has no seam.
class LoopBuffer {
public:
    explicit LoopBuffer(int samples) : data(static_cast<size_t>(samples), 0.0f) {}
    void Add(long index, float value) {
        const long n = static_cast<long>(data.size());
        data[static_cast<size_t>(((index % n) + n) % n)] += value;
    }
    Buffer& Data() { return data; }
    long Size() const { return static_cast<long>(data.size()); }

private:
    Buffer data;
};

// Each instrument adds one note at `start` seconds lasting `length` seconds (plus its own release).
void Kick(LoopBuffer& out, double start, double level);
void Snare(LoopBuffer& out, double start, double level);
void Hat(LoopBuffer& out, double start, double level, bool open);
void Bass(LoopBuffer& out, double start, double length, double midi, double level, double brightness);
void Pad(LoopBuffer& out, double start, double length, const std::vector<double>& chord, double level,
         double cutoff);
void Pluck(LoopBuffer& out, double start, double midi, double level, double decay, bool soft);
void Lead(LoopBuffer& out, double start, double length, double midi, double level);

// Feedback echo run twice round the loop, so the echoes of the end land on the start.
void LoopDelay(Buffer& buffer, double seconds, double feedback, double mix);

}  // namespace snd
