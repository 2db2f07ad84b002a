// The map view: the square of cells around the heroine, the heroine at
// screen cell (7, 7), and the map objects inside the square.
#include "media/media.h"
#include "world/world.h"

namespace {
constexpr int kCell = 32;
constexpr int kCentre = 7;  // the heroine's screen cell, both axes
}  // namespace

bool MapCellAt(int px, int py, int* x, int* y) {
    if (px < 0 || py < 0) return false;
    const int dx = px / kCell - kCentre, dy = py / kCell - kCentre;
    const int r = g.viewRadius;
    if (dx < -r || dx > r || dy < -r || dy > r) return false;
    *x = g.heroineX + dx;
    *y = g.heroineY + dy;
    return true;
}

void DrawMapView() {
    if (!PicturesDrawn()) return;  // 226 pictures a frame, for nothing
    const int r = g.viewRadius;
    const int n = 2 * r + 1;
    const int x = g.heroineX;
    const int y = g.heroineY;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            int cx = x - r + j;
            int cy = y - r + i;
            // Maps keep reachable cells 7 from their edges, so this stays in
            // the buffer; the guard only protects against a broken map.
            if (cx < 0 || cy < 0 || cx >= kMapBufferSide || cy >= kMapBufferSide) continue;
            TileCode t = g.mapBuffer[cy * kMapBufferSide + cx];
            if (t < 0 || t >= 20) continue;
            DrawImage((kCentre - r + j) * kCell, (kCentre - r + i) * kCell, g.media.tileImages[t], 1);
        }
    DrawImage(kCentre * kCell, kCentre * kCell, g.media.heroineImage, 1);
    for (const MapObject& o : g.objects) {
        if (o.map != g.currentMap) continue;
        if (o.x < x - r || o.x >= x - r + n || o.y < y - r || o.y >= y - r + n) continue;
        DrawImage((o.x - x + kCentre) * kCell, (o.y - y + kCentre) * kCell, o.image, 1);
    }
}
