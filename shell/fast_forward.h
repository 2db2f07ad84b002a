// Fast-forward: while Tab or the controller's right trigger is held (or, in
// toggle mode, from one press to the next) the frame loop runs several game
// frames for each frame it shows. The rules only ever count game frames, so
// nothing but the pace changes; the play clock keeps real time.
#pragma once

// The most game frames per shown frame a replay may ask for.
constexpr int kMaxFastForward = 16;

// Once per shown frame while the game runs: reads the fast-forward key and
// gives the number of game frames to run in this shown frame (1 = normal).
int UpdateFastForward();
// Game frames per shown frame in force now (1 = normal speed).
int FastForwardSpeed();
// Replays: fast-forward at n from now on whatever the key; 1 gives the
// choice back to the key (normal speed while it is up).
void ForceFastForward(int n);
// Normal speed, the toggle off, nothing forced.
void ResetFastForward();
// The "▶▶×N" mark in the top-left corner, drawn over the shown frame.
void DrawFastForwardMark(int speed);

// The key's state between frames, which a suspended game keeps: the toggle,
// and whether the key was held in the last frame.
struct FastForwardKey {
    bool toggledOn;
    bool wasHeld;
};
FastForwardKey FastForwardKeyState();
void SetFastForwardKeyState(const FastForwardKey& key);
