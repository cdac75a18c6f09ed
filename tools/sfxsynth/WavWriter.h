#pragma once
// Writes mono 16-bit PCM samples as a WAV file through libsndfile. The file
// is written beside the target and renamed into place, so a failed run
// leaves an existing file untouched.
#include <cstdint>
#include <string>
#include <vector>

namespace sfxsynth
{

// False with a message when the file cannot be written.
bool writeWav(const std::string& path, int rate, const std::vector<int16_t>& samples, std::string& error);

} // namespace sfxsynth
