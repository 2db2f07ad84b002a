// The desktop's voice: speech-dispatcher, the Linux speech service, through
// libspeechd loaded at run time, so that the game builds, ships and runs
// where it is missing. One worker thread talks to the service: the frame
// only copies the text into a fixed ring and signals it. When a call fails
// (the service stopped or restarted) the worker drops the connection and
// opens a new one for the next text.
#include <dlfcn.h>
#include <dirent.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "media/media.h"
#include "media/media_dev.h"

namespace {

// libspeechd's calls, by the library's C interface (libspeechd.h).
struct SpdConnection;
using SpdOpen2 = SpdConnection* (*)(const char*, const char*, const char*, int, const void*, int, char**);
using SpdClose = void (*)(SpdConnection*);
using SpdSay = int (*)(SpdConnection*, int, const char*);
using SpdCancel = int (*)(SpdConnection*);
using SpdSetText = int (*)(SpdConnection*, const char*);
using SpdSetInt = int (*)(SpdConnection*, int);
constexpr int kSpdModeThreaded = 1;  // SPD_MODE_THREADED
constexpr int kSpdMessage = 2;       // SPD_MESSAGE: said in order, never dropped for a newer text

constexpr int kRingTexts = 64;
constexpr int kTextBytes = 1024;

struct Request {
    char text[kTextBytes];  // UTF-8
    bool interrupt;
};

struct Voice {
    void* library = nullptr;
    SpdOpen2 open = nullptr;
    SpdClose close = nullptr;
    SpdSay say = nullptr;
    SpdCancel cancel = nullptr;
    SpdSetText setLanguage = nullptr;
    SpdSetInt setRate = nullptr;

    std::mutex lock;
    std::condition_variable wake;
    std::thread worker;
    bool running = false;
    Request ring[kRingTexts];
    int head = 0, count = 0;
    char language[8] = "ja";
    int rate = 0;
    bool settingsChanged = true;
};

Voice voice;

bool LoadLibrary(char* why, size_t whySize) {
    if (voice.library) return true;
    void* lib = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::snprintf(why, whySize, "speech-dispatcher's library libspeechd.so.2 is not installed (%s)", dlerror());
        return false;
    }
    voice.open = reinterpret_cast<SpdOpen2>(dlsym(lib, "spd_open2"));
    voice.close = reinterpret_cast<SpdClose>(dlsym(lib, "spd_close"));
    voice.say = reinterpret_cast<SpdSay>(dlsym(lib, "spd_say"));
    voice.cancel = reinterpret_cast<SpdCancel>(dlsym(lib, "spd_cancel"));
    voice.setLanguage = reinterpret_cast<SpdSetText>(dlsym(lib, "spd_set_language"));
    voice.setRate = reinterpret_cast<SpdSetInt>(dlsym(lib, "spd_set_voice_rate"));
    if (!voice.open || !voice.close || !voice.say || !voice.cancel || !voice.setLanguage || !voice.setRate) {
        std::snprintf(why, whySize, "libspeechd.so.2 lacks the calls the game uses");
        dlclose(lib);
        return false;
    }
    voice.library = lib;
    return true;
}

// A connection to the service at SPEECHD_ADDRESS, or the user's own (which
// libspeechd starts when it is not running; a given address it only joins).
SpdConnection* Connect(char* why = nullptr, size_t whySize = 0) {
    const char* address = std::getenv("SPEECHD_ADDRESS");
    const int autospawn = address && *address ? 0 : 1;
    char* error = nullptr;
    SpdConnection* c = voice.open("porpor-quest", "main", nullptr, kSpdModeThreaded, nullptr, autospawn, &error);
    if (!c && why && whySize)
        std::snprintf(why, whySize, "speech-dispatcher does not answer (%s)", error ? error : "no reason given");
    std::free(error);
    return c;
}

void Work() {
    SpdConnection* connection = nullptr;
    std::unique_lock<std::mutex> held(voice.lock);
    while (voice.running) {
        if (voice.count == 0) {
            voice.wake.wait(held);
            continue;
        }
        Request r = voice.ring[voice.head];
        voice.head = (voice.head + 1) % kRingTexts;
        --voice.count;
        const bool settings = voice.settingsChanged;
        char language[8];
        std::memcpy(language, voice.language, sizeof language);
        const int rate = voice.rate;
        voice.settingsChanged = false;
        held.unlock();
        // Twice at most: once on the connection there is, once on a new one.
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool fresh = false;
            if (!connection) {
                connection = Connect();
                fresh = true;
            }
            if (!connection) break;
            if (fresh || settings) {
                voice.setLanguage(connection, language);
                voice.setRate(connection, rate);
            }
            if (r.interrupt) voice.cancel(connection);
            if (voice.say(connection, kSpdMessage, r.text) >= 0) break;
            voice.close(connection);
            connection = nullptr;
        }
        held.lock();
    }
    held.unlock();
    if (connection) voice.close(connection);
}

}  // namespace

bool OpenSpeechOutput(char* why, size_t whySize) {
    if (why && whySize) why[0] = '\0';
    char scratch[256];
    if (!why || !whySize) why = scratch, whySize = sizeof scratch;
    if (voice.running) return true;
    if (!LoadLibrary(why, whySize)) return false;
    // One connection now tells whether the service answers at all.
    SpdConnection* probe = Connect(why, whySize);
    if (!probe) return false;
    voice.close(probe);
    voice.running = true;
    voice.settingsChanged = true;
    voice.worker = std::thread(Work);
    return true;
}

void CloseSpeechOutput() {
    if (!voice.running) return;
    {
        std::lock_guard<std::mutex> held(voice.lock);
        voice.running = false;
        voice.count = 0;
    }
    voice.wake.notify_all();
    voice.worker.join();
}

void SpeakUtterance(const char* sjis, bool interrupt) {
    if (!voice.running) return;
    std::lock_guard<std::mutex> held(voice.lock);
    // An interrupting text drops what still waits; a full ring drops the oldest.
    if (interrupt) voice.count = 0;
    if (voice.count == kRingTexts) {
        voice.head = (voice.head + 1) % kRingTexts;
        --voice.count;
    }
    Request& r = voice.ring[(voice.head + voice.count) % kRingTexts];
    SjisToUtf8(sjis, r.text, sizeof r.text);
    r.interrupt = interrupt;
    ++voice.count;
    voice.wake.notify_one();
}

void SetSpeechLanguage(const char* code) {
    std::lock_guard<std::mutex> held(voice.lock);
    std::snprintf(voice.language, sizeof voice.language, "%s", code);
    voice.settingsChanged = true;
}

void SetSpeechRate(int rate) {
    std::lock_guard<std::mutex> held(voice.lock);
    voice.rate = rate < -100 ? -100 : rate > 100 ? 100 : rate;
    voice.settingsChanged = true;
}

bool ScreenReaderRunning() {
    DIR* proc = opendir("/proc");
    if (!proc) return false;
    bool found = false;
    while (dirent* e = readdir(proc)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        char path[300];
        std::snprintf(path, sizeof path, "/proc/%s/comm", e->d_name);
        FILE* f = std::fopen(path, "r");
        if (!f) continue;
        char name[32] = "";
        if (std::fgets(name, sizeof name, f)) found = !std::strcmp(name, "orca\n");
        std::fclose(f);
        if (found) break;
    }
    closedir(proc);
    return found;
}

void SetPageVoice(bool) {}
