#pragma once
// Reads a PNG back for tests that check what a screenshot holds.
#include <filesystem>

#include "platform/render/image.h"

namespace engine::testing {

// An empty image when the file cannot be read.
Image readPng(const std::filesystem::path& path);

}  // namespace engine::testing
