#pragma once

// Sprite bank fixtures for the tests: .celpack bytes packed from manifest text
// by the celpack tool's library, and banks read from them.
#include "PngFixture.h"
#include "Utility/Celbank.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bankfixture
{
// Every image of the manifest is taken to be imageW x imageH pixels.
std::vector<uint8_t> Pack(const std::string& manifest, int imageW = 256, int imageH = 128);
// A bank read from the packed manifest; fails the test when it is refused.
std::shared_ptr<Celbank> Load(const std::string& manifest, const char* fileName = "data/2d/test.celpack",
                              int imageW = 256, int imageH = 128);
// Packs the manifest into the bank file `file`, making its folders.
void WriteBank(const std::filesystem::path& file, const std::string& manifest, int imageW = 256,
               int imageH = 128);
using pngfixture::WritePng;
} // namespace bankfixture
