// Suspending and resuming: the record is written between two frames and
// resumed by the title into the very frame that would have followed.
#include "shell/suspend.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/state.h"
#include "media/media.h"
#include "save/suspend_file.h"
#include "shell/suspend_record.h"

namespace {

bool holding = false;        // a resumed game waits for the keys to be let go
bool removeAfterFrame = false;  // the resumed game's first frame has not run yet
bool startClock = false;        // the play clock starts with the first frame

bool AnythingHeld() {
    uint8_t keys[256];
    ReadPhysicalKeys(keys);
    for (uint8_t k : keys)
        if (k) return true;
    return ReadPhysicalPadButtons() != 0;
}

}  // namespace

bool SuspendGame() {
    if (g.sceneCode == kSceneTitle) return false;
    const std::string record = WriteSuspendRecord();
    return WriteSuspendFile(record.data(), record.size());
}

void ResetSuspend() {
    holding = false;
    removeAfterFrame = false;
    startClock = false;
}

void LookForSuspendRecord() {
    if (g.suspendLooked) return;
    g.suspendLooked = 1;
    g.suspendOffered = SuspendFileStored() ? 1 : 0;
}

bool ResumeSuspendedGame() {
    std::string text, why;
    const SuspendFileRead read = ReadSuspendFile(&text, &why);
    std::unique_ptr<SuspendRecord, SuspendRecordDeleter> record;
    if (read == SuspendFileRead::kRead) record = ParseSuspendRecord(text, &why);
    if (!record) {
        // A record that cannot be resumed now never can: it goes, and the
        // title says so and offers its own choices.
        if (read == SuspendFileRead::kMissing) why = "it is gone";
        std::fprintf(stderr, "porpor: the suspended game cannot be resumed: %s\n", why.c_str());
        RemoveSuspendFile();
        g.suspendOffered = 0;
        g.suspendRefused = 1;
        return false;
    }
    ApplySuspendRecord(*record);
    g.suspendOffered = 0;
    g.suspendRefused = 0;
    g.suspendQuestion = 0;
    holding = true;
    removeAfterFrame = true;
    startClock = true;
    return true;
}

void DropSuspendRecord() {
    if (!RemoveSuspendFile()) std::fprintf(stderr, "porpor: the suspended game could not be removed\n");
    g.suspendOffered = 0;
    g.suspendRefused = 0;
}

bool ResumeHoldFrame() {
    if (!holding) {
        // Play time runs from the first frame played: at its tick the clock
        // reads what it read when the game was suspended.
        if (startClock) g.playClock.playStartTick = GetTickMs(0);
        startClock = false;
        return false;
    }
    if (!AnythingHeld()) holding = false;
    return true;
}

void AfterGameFrame() {
    // The frame that resumed was the title's; the resumed game's first runs
    // once the keys are up.
    if (!removeAfterFrame || holding) return;
    removeAfterFrame = false;
    if (!RemoveSuspendFile()) std::fprintf(stderr, "porpor: the resumed game's suspend record could not be removed\n");
}
