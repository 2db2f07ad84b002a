// Shared internals of the browser backend: the 640x480 picture the frame is
// drawn into (bytes R, G, B, A per pixel, as a canvas takes them), and the
// set-up of its pictures and font. Only media/web_*.cpp include this.
#pragma once

#include <cstdint>

constexpr int kWebScreenW = 640;
constexpr int kWebScreenH = 480;

struct WebCanvas {
    uint32_t pixels[kWebScreenW * kWebScreenH];  // little-endian RGBA
    bool drawing = true;
};
extern WebCanvas gCanvas;

// Opens the font (data folder first, then the path given at build time).
bool WebCanvasOpenFont();
void WebCanvasRelease();
// Ends a frame's drawing, which is listed until then: true when the picture
// changed since the last shown frame (and is now drawn in gCanvas).
bool WebCanvasFinishFrame();
// Resolves a game path ('\\' or '/') against the data folder.
void WebResolvePath(const char* path, char* out, unsigned long outSize);
