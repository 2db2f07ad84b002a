// The controller layout table and the functions that turn held buttons and
// stick positions into the game's keys. No platform code: the window backend,
// the headless backend and replays share it.
#include "media/pad_map.h"

#include <cstring>

#include "media/media.h"

namespace {
// Half of a stick's travel: small drifts of a worn stick do not walk.
constexpr int kStickDeadZone = 16000;
// A third of a trigger's travel: resting fingers do not fast-forward.
constexpr int kTriggerThreshold = 11000;
}  // namespace

int PadButtonFromName(const char* name) {
    if (!name) return -1;
    for (const PadButtonRow& r : kPadLayout)
        if (std::strcmp(r.name, name) == 0) return r.button;
    return -1;
}

PadButton PadConfirmButton(PadConfirm confirm) { return confirm == PadConfirm::kB ? kPadB : kPadA; }
PadButton PadBackButton(PadConfirm confirm) { return confirm == PadConfirm::kB ? kPadA : kPadB; }

void PadToKeys(PadButtons held, PadConfirm confirm, uint8_t keys[256]) {
    for (const PadButtonRow& r : kPadLayout) {
        if (!(held & PadBit(r.button))) continue;
        int key = r.key;
        if (r.button == PadConfirmButton(confirm)) key = kPadLayout[kPadA].key;
        else if (r.button == PadBackButton(confirm)) key = kPadLayout[kPadB].key;
        if (key) keys[key] = 1;
    }
}

PadButtons StickDirections(int x, int y) {
    const int ax = x < 0 ? -x : x;
    const int ay = y < 0 ? -y : y;
    if (ax < kStickDeadZone && ay < kStickDeadZone) return 0;
    if (ay >= ax) return PadBit(y < 0 ? kPadDpUp : kPadDpDown);
    return PadBit(x < 0 ? kPadDpLeft : kPadDpRight);
}

PadButtons TriggerButtons(int left, int right) {
    PadButtons held = 0;
    if (left > kTriggerThreshold) held |= PadBit(kPadLeftTrigger);
    if (right > kTriggerThreshold) held |= PadBit(kPadRightTrigger);
    return held;
}
