// The townsfolk's talk as data, shared with the tests that check every line
// fits the message window.
#pragma once

constexpr int kTalkLines = 5;

struct TalkEvent {
    int event;
    const char* page[kTalkLines];        // nullptr ends the page
    const char* secondPage[kTalkLines];  // empty for one-page talk
};

extern const TalkEvent kTalkEvents[];
extern const int kTalkEventCount;
