#pragma once
// The icon's PNG writer: the smallest file libpng makes of the picture.
#include <cstdint>
#include <string>
#include <vector>

// Writes size x size RGBA pixels to `path`. A picture of at most 256 colours (the icon's flat
// fills and their few blends at the edges) is written with a palette and its transparency, which
// takes a third of the bytes of RGBA; others as RGBA. False when the file cannot be written.
bool writePng(const std::string& path, int size, const std::vector<uint8_t>& rgba);
