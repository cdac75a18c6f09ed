// Reads the input as a sound file: its format, its raw samples when the
// engine would preload them, and its decoded frames as music would stream.
#include "Sound/AudioFile.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	char path[] = "/tmp/audio_fuzz_XXXXXX";
	const int fd = mkstemp(path);
	if (fd < 0)
		return 0;
	const bool written = write(fd, data, size) == ssize_t(size);
	close(fd);
	if (written)
	{
		AudioFile file;
		if (file.Open(path))
		{
			const uint64_t bytes = file.DataByteCount();
			if (bytes < (1u << 22))
			{
				std::vector<uint8_t> raw(size_t(bytes) + 1);
				file.ReadRawData(raw.data(), uint32_t(bytes));
			}
			std::vector<int16_t> frames(
			    4096 * size_t(file.Channels() > 0 && file.Channels() < 64 ? file.Channels() : 1));
			for (int i = 0; i < 64 && file.Channels() < 64; ++i)
				if (file.ReadFrames16(frames.data(), 4096) <= 0)
					break;
		}
	}
	unlink(path);
	return 0;
}
