// Writes Click.wav, the short click of the verse finder's scope arrows: 30 ms
// of 16-bit mono PCM, a tone with a little noise that dies away quickly.
// Usage: clickwav OUTPUT.wav

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void put16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}

void putTag(std::vector<unsigned char>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(tag[i]));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: clickwav OUTPUT.wav\n");
        return 2;
    }
    constexpr uint32_t rate = 44100;
    constexpr uint32_t frames = rate * 30 / 1000;
    constexpr double pi = 3.14159265358979323846;

    std::vector<unsigned char> wav;
    putTag(wav, "RIFF");
    put32(wav, 36 + frames * 2);
    putTag(wav, "WAVE");
    putTag(wav, "fmt ");
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, rate);
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    putTag(wav, "data");
    put32(wav, frames * 2);

    // A fixed generator, so every build writes the same file.
    uint32_t seed = 0x1234567u;
    for (uint32_t i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        seed = seed * 1664525u + 1013904223u;
        const double noise = double(seed >> 8) / double(1u << 24) * 2.0 - 1.0;
        const double tone = std::sin(2 * pi * 2200 * t) * 0.7 + std::sin(2 * pi * 3500 * t) * 0.3;
        // A 1 ms attack avoids a pop; then the sound dies away in a few ms.
        const double envelope = std::min(1.0, t / 0.001) * std::exp(-t / 0.004);
        const double sample = (tone * 0.75 + noise * 0.25) * envelope * 0.6;
        put16(wav, static_cast<uint16_t>(static_cast<int16_t>(std::lround(sample * 32767))));
    }

    FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(wav.data(), 1, wav.size(), f) == wav.size();
    return std::fclose(f) == 0 && ok ? 0 : 1;
}
