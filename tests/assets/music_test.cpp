// The baked music and hit sounds: each file is there, decodes, has a length in
// its range, does not clip, and the music loops whole (no silence at either end).
// Decoding shells out to lame, which the bake needs anyway.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;  // interleaved
    double Seconds() const { return channels ? double(samples.size()) / channels / rate : 0.0; }
};

uint32_t Le32(const char* p) {
    return uint8_t(p[0]) | uint8_t(p[1]) << 8 | uint8_t(p[2]) << 16 | uint32_t(uint8_t(p[3])) << 24;
}

// Decodes an MP3 (whatever its file name) with lame into 16-bit PCM.
Pcm Decode(const std::string& path) {
    Pcm pcm;
    auto wav = std::filesystem::temp_directory_path() /
               ("porpor_music_" + std::to_string(getpid()) + ".wav");
    std::string cmd = "lame --quiet --decode '" + path + "' '" + wav.string() + "'";
    if (std::system(cmd.c_str()) != 0) return pcm;
    std::ifstream in(wav, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(wav);
    // walk the RIFF chunks: fmt gives the layout, data the samples
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = Le32(&bytes[at + 4]);
        if (bytes.compare(at, 4, "fmt ") == 0) {
            pcm.channels = uint8_t(bytes[at + 10]);
            pcm.rate = int(Le32(&bytes[at + 12]));
        } else if (bytes.compare(at, 4, "data") == 0) {
            size = std::min<size_t>(size, bytes.size() - at - 8);
            pcm.samples.resize(size / 2);
            std::memcpy(pcm.samples.data(), &bytes[at + 8], pcm.samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return pcm;
}

double Rms(const Pcm& pcm, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += double(pcm.samples[i]) * pcm.samples[i];
    return std::sqrt(sum / count) / 32768.0;
}

int Peak(const Pcm& pcm) {
    int peak = 0;
    for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// Zero crossings per second of the first channel: a rough brightness.
double Crossings(const Pcm& pcm) {
    int n = 0;
    for (size_t i = pcm.channels; i < pcm.samples.size(); i += pcm.channels)
        n += (pcm.samples[i] >= 0) != (pcm.samples[i - pcm.channels] >= 0);
    return n / pcm.Seconds();
}

struct SoundCase {
    const char* path;
    double minSeconds;
    double maxSeconds;
    bool loops;  // music plays whole in a loop
};

// path              shortest  longest  loops
const SoundCase kSounds[] = {
    {"oto/field.mp3", 40.0, 120.0, true},
    {"oto/mati.mp3", 40.0, 120.0, true},
    {"oto/danjon.mp3", 40.0, 120.0, true},
    {"oto/teki.mp3", 40.0, 120.0, true},
    {"YAYO/00.poru", 40.0, 120.0, true},
    {"oto/hitP.mp3", 0.05, 0.4, false},
    {"oto/hitT.mp3", 0.05, 0.4, false},
    {"oto/blocked.mp3", 0.05, 0.3, false},
    {"oto/wayout.mp3", 0.1, 0.5, false},
    {"oto/beside.mp3", 0.03, 0.3, false},
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.path; }

class BakedSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(BakedSound, DecodesToItsLengthWithoutClippingOrSilentEnds) {
    const SoundCase& c = GetParam();
    ASSERT_TRUE(std::filesystem::exists(c.path)) << c.path << " was not baked";
    Pcm pcm = Decode(c.path);
    ASSERT_GT(pcm.samples.size(), 0u) << c.path << " did not decode";
    EXPECT_EQ(pcm.rate, 44100);
    EXPECT_GE(pcm.Seconds(), c.minSeconds) << c.path;
    EXPECT_LE(pcm.Seconds(), c.maxSeconds) << c.path;
    EXPECT_LT(Peak(pcm), 32000) << c.path << " clips";
    EXPECT_GT(Peak(pcm), 8000) << c.path << " is nearly silent";

    // Sound must begin at once: a hit that lags the blow, or a loop that
    // restarts after a pause, is heard as a fault.
    const size_t window = size_t(pcm.rate / 20) * pcm.channels;  // 50 ms
    EXPECT_GT(Rms(pcm, 0, window), 0.02) << c.path << " starts with silence";
    if (c.loops) {
        // The end runs straight into the start: no silent padding, and the
        // level on both sides of the seam is of the same order.
        double head = Rms(pcm, 0, window);
        double tail = Rms(pcm, pcm.samples.size() - window, window);
        EXPECT_GT(tail, 0.02) << c.path << " ends in silence";
        EXPECT_LT(std::max(head, tail) / std::min(head, tail), 4.0) << c.path << " jumps in level at the loop";
    }
}

INSTANTIATE_TEST_SUITE_P(Music, BakedSound, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             std::string name = std::filesystem::path(info.param.path).stem().string();
                             return name == "00" ? std::string("final_battle") : name;
                         });

// The two hits must be told apart by ear: the heroine's is the brighter slap.
TEST(HitSounds, HeroineHitIsBrighterThanMonsterHit) {
    Pcm heroine = Decode("oto/hitP.mp3");
    Pcm monster = Decode("oto/hitT.mp3");
    ASSERT_GT(heroine.samples.size(), 0u);
    ASSERT_GT(monster.samples.size(), 0u);
    EXPECT_GT(Crossings(heroine), 1.5 * Crossings(monster));
}

// The map's three sounds are told apart by pitch: the blocked step low, the
// way out in the middle, something beside her high.
TEST(MapSounds, EachHasItsOwnPitch) {
    Pcm blocked = Decode("oto/blocked.mp3");
    Pcm wayOut = Decode("oto/wayout.mp3");
    Pcm beside = Decode("oto/beside.mp3");
    ASSERT_GT(blocked.samples.size(), 0u);
    ASSERT_GT(wayOut.samples.size(), 0u);
    ASSERT_GT(beside.samples.size(), 0u);
    EXPECT_GT(Crossings(wayOut), 2 * Crossings(blocked));
    EXPECT_GT(Crossings(beside), 1.2 * Crossings(wayOut));
}

}  // namespace
