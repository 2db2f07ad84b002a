// A minimal PNG writer (RGB, stored deflate blocks, no compression library)
// for the pictures the tools make.
#pragma once

#include <cstdint>

// Writes width x height pixels (0xAARRGGBB, row by row) as an RGB PNG.
// False when the file cannot be written.
bool WritePng(const char* path, int width, int height, const uint32_t* pixels);
