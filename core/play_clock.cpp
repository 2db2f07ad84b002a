// The play clock's update. Only the status page, the save and the ending
// need the total, so it is brought up to date there and nowhere else.
#include "core/play_clock.h"

#include "media/media.h"

u32 PlayTimeNow() { return GetTickMs(0) - g.playClock.playStartTick + g.playClock.playTimeCarried; }

void UpdatePlayClock() {
    if (g.playClock.playTimeTotal < kPlayClockLimit) g.playClock.playTimeTotal = PlayTimeNow();
}
