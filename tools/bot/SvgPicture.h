// Renders an SVG file to a PNG beside it with rsvg-convert, run by argument vector. False when that failed.
#pragma once

#include <filesystem>

bool RenderPng(const std::filesystem::path& svg, const std::filesystem::path& png, int width);
