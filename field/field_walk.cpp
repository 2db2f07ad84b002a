// A walk to a cell the player points at on the map view: every step is the
// arrow key of the next cell of a shortest way there, pressed as the arrows
// are, so a pointed walk steps, meets monsters, follows links and runs step
// events exactly as the same steps walked with the arrows would. It ends at
// its cell, at anything that opens a window or leaves the map, at a step
// that does not happen, and at any key or another click.
#include "core/window_model.h"
#include "field/field.h"
#include "media/media.h"
#include "world/world.h"

namespace {

constexpr int kSide = kMapBufferSide;
constexpr int kCells = kSide * kSide;
constexpr i16 kUnseen = -1;

// Neighbours in the order a tie is settled: up, down, left, right.
struct Way {
    int key;
    int dx, dy;
};
constexpr Way kWays[4] = {{kKeyUp, 0, -1}, {kKeyDown, 0, 1}, {kKeyLeft, -1, 0}, {kKeyRight, 1, 0}};

// Steps from each cell to the walk's end; filled before each step.
i16 distance[kCells];
i16 queue[kCells];

FieldWalk& W() { return g.walk; }

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kSide && y < kSide; }

// A cell the way may pass: one she can step onto, and not a link unless it
// is where she is going (a way across a doorway would leave the map).
bool Passable(int x, int y) {
    if (StepInto(x, y) != StepBlock::kNone) return false;
    return !CellIsLink(x, y) || (x == W().x && y == W().y);
}

// Measures the way back from the walk's end (its cell, or the cells beside
// the object she goes to) until her own cell is reached. False when no way
// leads there.
bool MeasureWay() {
    for (i16& d : distance) d = kUnseen;
    int head = 0, tail = 0;
    auto seed = [&](int x, int y) {
        if (!Inside(x, y) || distance[y * kSide + x] != kUnseen) return;
        const bool here = x == g.heroineX && y == g.heroineY;
        if (!here && !Passable(x, y)) return;
        distance[y * kSide + x] = 0;
        queue[tail++] = static_cast<i16>(y * kSide + x);
    };
    if (W().examine) {
        for (const Way& w : kWays) seed(W().x + w.dx, W().y + w.dy);
    } else {
        seed(W().x, W().y);
    }
    const int home = g.heroineY * kSide + g.heroineX;
    while (head < tail) {
        const int at = queue[head++];
        if (at == home) return true;
        const int x = at % kSide, y = at / kSide;
        for (const Way& w : kWays) {
            const int nx = x + w.dx, ny = y + w.dy;
            if (!Inside(nx, ny) || distance[ny * kSide + nx] != kUnseen) continue;
            if (ny * kSide + nx != home && !Passable(nx, ny)) continue;
            distance[ny * kSide + nx] = static_cast<i16>(distance[at] + 1);
            queue[tail++] = static_cast<i16>(ny * kSide + nx);
        }
    }
    return false;
}

// The arrow of the first step of a shortest way, 0 when she is there (or
// no way is left).
int NextArrow() {
    if (!MeasureWay()) return 0;
    const int home = g.heroineY * kSide + g.heroineX;
    if (distance[home] == 0) return 0;
    for (const Way& w : kWays) {
        const int nx = g.heroineX + w.dx, ny = g.heroineY + w.dy;
        if (Inside(nx, ny) && distance[ny * kSide + nx] == distance[home] - 1) return w.key;
    }
    return 0;
}

// Any key or button the player holds this frame.
bool AnyKeyHeld(const u8* snapshot) {
    for (int k = 0; k < 256; ++k)
        if (snapshot[k]) return true;
    return false;
}

}  // namespace

bool StartWalk(int x, int y, bool examineThere) {
    StopWalk();
    if (!Inside(x, y) || (x == g.heroineX && y == g.heroineY)) return false;
    const StepBlock block = StepInto(x, y);
    if (block == StepBlock::kTile) return false;
    W() = FieldWalk{.active = 1,
                    .examine = static_cast<u8>(block == StepBlock::kObject),
                    .quiet = static_cast<u8>(!examineThere),
                    .map = g.currentMap,
                    .x = static_cast<i8>(x),
                    .y = static_cast<i8>(y)};
    if (MeasureWay()) return true;
    StopWalk();
    return false;
}

void StopWalk() { W() = FieldWalk{}; }

bool WalkTakesPointer() {
    if (g.uiMode != kModeWalking) return false;
    const PointerInput p = ReadPointer();
    if (!p.click && !p.rightClick) return false;
    // A click on a window's row is the window's; any other click or a right
    // click ends a walk, and a click on a map cell starts one there.
    if (p.click && PadOptionAt(gPad.window, p.x, p.y) >= 0) return false;
    int x = 0, y = 0;
    if (p.click && MapCellAt(p.x, p.y, &x, &y)) return StartWalk(x, y);
    StopWalk();
    return false;
}

bool PressWalkKeys(u8* snapshot) {
    if (!W().active) return false;
    // The key that chose the walk in a window, still held, neither ends it nor does anything else.
    if (W().choosingKey && snapshot[W().choosingKey]) snapshot[W().choosingKey] = 0;
    else W().choosingKey = 0;
    if (g.uiMode != kModeWalking || g.currentMap != W().map || AnyKeyHeld(snapshot)) {
        StopWalk();
        return false;
    }
    const int arrow = NextArrow();
    if (arrow == 0) {
        // There: beside a person, a chest or a door, the examine key.
        const bool examine = W().examine && !W().quiet && distance[g.heroineY * kSide + g.heroineX] == 0;
        StopWalk();
        if (!examine) return false;
        snapshot[kKeyZ] = 1;
        return true;
    }
    snapshot[arrow] = 1;
    W().fromX = g.heroineX;
    W().fromY = g.heroineY;
    return true;
}

void AfterWalkKeys() {
    if (!W().active) return;
    const bool stepped = g.heroineX != W().fromX || g.heroineY != W().fromY;
    if (!stepped || g.sceneCode != kSceneField || g.uiMode != kModeWalking || g.currentMap != W().map) StopWalk();
}
