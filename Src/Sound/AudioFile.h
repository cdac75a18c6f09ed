#pragma once
// An audio file opened through libsndfile: its stream description as the
// sound engine's format checks see it, its raw sample bytes for preloading
// and 16-bit frames for streaming music.
#include <cstdint>
#include <string>

struct sf_private_tag;

constexpr uint32_t FourCC(const char (&s)[5])
{
	return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
	       (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}

constexpr uint32_t kAudioFormatLinearPCM = FourCC("lpcm");
// Any encoded format (FLAC, Vorbis, MPEG, ADPCM, companded): not linear PCM.
constexpr uint32_t kAudioFormatEncoded = FourCC("encd");

constexpr uint32_t kAudioFormatFlagIsFloat = 1u << 0;
constexpr uint32_t kAudioFormatFlagIsBigEndian = 1u << 1;
constexpr uint32_t kAudioFormatFlagIsSignedInteger = 1u << 2;
constexpr uint32_t kAudioFormatFlagIsPacked = 1u << 3;

struct AudioStreamDescription
{
	double mSampleRate = 0;
	uint32_t mFormatID = 0;
	uint32_t mFormatFlags = 0;
	uint32_t mBytesPerPacket = 0;
	uint32_t mFramesPerPacket = 0;
	uint32_t mBytesPerFrame = 0;
	uint32_t mChannelsPerFrame = 0;
	uint32_t mBitsPerChannel = 0;
	uint32_t mReserved = 0;

	bool operator==(const AudioStreamDescription&) const = default;
};

class AudioFile
{
public:
	AudioFile() = default;
	~AudioFile();
	AudioFile(const AudioFile&) = delete;
	AudioFile& operator=(const AudioFile&) = delete;

	bool Open(const std::string& path);
	void Close();
	bool IsOpen() const { return m_file != nullptr; }

	// The file's own sample format and the byte count of its sample data.
	const AudioStreamDescription& Format() const { return m_format; }
	uint64_t DataByteCount() const { return m_dataBytes; }
	// Reads the first `size` bytes of sample data as stored (8-bit signed
	// data is turned unsigned, as OpenAL plays 8-bit samples). False when
	// fewer bytes come.
	bool ReadRawData(void* out, uint32_t size);

	// Decoded view used for streaming: 16-bit native-endian frames.
	AudioStreamDescription DecodedFormat() const;
	uint64_t FrameCount() const { return m_frames; }
	int Channels() const { return m_channels; }
	// Frames read into out (frames × channels shorts); 0 at the end, −1 on error.
	int64_t ReadFrames16(int16_t* out, int64_t frames);
	bool SeekFrame(uint64_t frame);

	const std::string& LastError() const { return m_error; }

private:
	sf_private_tag* m_file = nullptr;
	AudioStreamDescription m_format;
	uint64_t m_dataBytes = 0;
	uint64_t m_frames = 0;
	int m_channels = 0;
	int m_sampleRate = 0;
	bool m_signed8 = false;
	std::string m_error;
};
