// What the game says aloud: one queue of utterances, each a text in the
// game's current language (Shift-JIS, as drawn) and whether it cuts off
// what is being said. The shell decides what the screen says; the media
// kit's voice and the replay's dump both read from here. Speaking never
// touches the game's rules, its frames or its save.
#pragma once

#include <cstdint>

#include "core/state.h"

constexpr int kUtteranceBytes = 640;
constexpr int kSpeechLogLines = 50;

struct Utterance {
    char text[kUtteranceBytes];  // Shift-JIS, as it is said
    u8 interrupt;                // 1: stops what is being said first
};

// Off, nothing is said and nothing is logged. Off by default.
void SetSpeechOn(bool on);
bool SpeechOn();
// Forgets every utterance, the log and the readers' places (the speech
// switch stays as it is).
void ResetSpeech();

// Says a text: it is made speakable (decorative brackets and the gauge-like
// tildes dropped, runs of spaces folded) and queued. An empty result says
// nothing. With speech off nothing happens.
void Say(const char* sjis, bool interrupt);
// printf, then Say.
void SayFormat(bool interrupt, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The text Say would queue for `sjis`.
void SpeakableText(const char* sjis, char* out, int outSize);

// Every utterance has a number, counting from 1; a reader keeps the number
// of the last one it took. Only the latest kUtteranceRing are kept.
constexpr int kUtteranceRing = 256;
uint64_t LastUtteranceNumber();
// The utterance with this number, or nullptr when it is gone or not yet said.
const Utterance* UtteranceNumber(uint64_t n);

// Says the last utterance again (interrupting), unless it was itself a
// repeat of the log. Nothing when nothing was said.
void RepeatLastUtterance();
// The spoken log, oldest first: at most kSpeechLogLines lines.
int SpeechLogCount();
const char* SpeechLogLine(int i);
// Reading the log line by line: one line older (-1) or newer (+1) than the
// one read last, said with the interrupt; the newest line after something
// new was said.
void ReadSpeechLog(int step);
