// The browser's voice: every utterance goes to the page (web/speech.js),
// which writes it into its live region for the player's own screen reader
// and, when asked, says it with the browser's voice (Web Speech).
#include <emscripten.h>

#include <cstdio>

#include "media/media.h"
#include "media/media_dev.h"

namespace {

bool open = false;

// clang-format off
EM_JS(void, porpor_page_say, (const char* utf8, int interrupt), {
    if (window.porporSpeech) window.porporSpeech.say(UTF8ToString(utf8), interrupt !== 0);
});
EM_JS(void, porpor_page_speech_setting, (const char* name, const char* value), {
    if (window.porporSpeech) window.porporSpeech.set(UTF8ToString(name), UTF8ToString(value));
});
// clang-format on

}  // namespace

bool OpenSpeechOutput(char* why, size_t whySize) {
    if (why && whySize) why[0] = '\0';
    open = true;
    porpor_page_speech_setting("on", "1");
    return true;
}

void CloseSpeechOutput() {
    open = false;
    porpor_page_speech_setting("on", "0");
}

void SpeakUtterance(const char* sjis, bool interrupt) {
    if (!open) return;
    char utf8[1024];
    SjisToUtf8(sjis, utf8, sizeof utf8);
    porpor_page_say(utf8, interrupt ? 1 : 0);
}

void SetSpeechLanguage(const char* code) { porpor_page_speech_setting("lang", code); }

void SetSpeechRate(int rate) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", rate);
    porpor_page_speech_setting("rate", text);
}

bool ScreenReaderRunning() { return false; }

void SetPageVoice(bool on) { porpor_page_speech_setting("voice", on ? "1" : "0"); }
