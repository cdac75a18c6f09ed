/*
 * Opens sound files through libsndfile and hands out their samples as stored bytes or decoded to
 * 16 bits. The format that Open() fills in decides the route: ReadRawData() takes only linear PCM,
 * while ReadFrames16() also decodes the encoded kinds, in the layout DecodedFormat() reports. The
 * readers and SeekFrame() share one file position.
 */
#include "Sound/AudioFile.h"

#include "io/FileReadLog.h"

#include <bit>

#include <sndfile.h>

AudioFile::~AudioFile()
{
	Close();
}

void AudioFile::Close()
{
	if (m_file)
		sf_close(m_file);
	m_file = nullptr;
}

namespace
{
// Bits per sample of the uncompressed sub-formats; 0 for an encoded one.
int PcmBits(int major, int sub)
{
	// A FLAC stream reports a PCM sub-format but its bytes are compressed.
	if (major == SF_FORMAT_FLAC || major == SF_FORMAT_OGG || major == SF_FORMAT_MPEG)
		return 0;
	switch (sub)
	{
	case SF_FORMAT_PCM_S8:
	case SF_FORMAT_PCM_U8:
		return 8;
	case SF_FORMAT_PCM_16:
		return 16;
	case SF_FORMAT_PCM_24:
		return 24;
	case SF_FORMAT_PCM_32:
	case SF_FORMAT_FLOAT:
		return 32;
	case SF_FORMAT_DOUBLE:
		return 64;
	// Sub-formats not listed above count as encoded and are described by their decoded size.
	default:
		return 0;
	}
}
} // namespace

bool AudioFile::Open(const std::string& path)
{
	Close();
	m_format = {};
	m_dataBytes = m_frames = 0;
	SF_INFO info{};
	m_file = sf_open(path.c_str(), SFM_READ, &info);
	if (!m_file)
	{
		// There is no handle after a failed open, so the library's general error is asked for.
		m_error = sf_strerror(nullptr);
		return false;
	}
	zov::io::noteFileRead(path.c_str());
	if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0)
	{
		m_error = "bad stream parameters";
		Close();
		return false;
	}
	m_channels = info.channels;
	m_sampleRate = info.samplerate;
	m_frames = uint64_t(info.frames);

	const int major = info.format & SF_FORMAT_TYPEMASK;
	const int sub = info.format & SF_FORMAT_SUBMASK;
	const int bits = PcmBits(major, sub);
	m_signed8 = sub == SF_FORMAT_PCM_S8 && bits == 8;

	AudioStreamDescription& f = m_format;
	f.mSampleRate = info.samplerate;
	f.mChannelsPerFrame = uint32_t(info.channels);
	if (bits > 0)
	{
		f.mFormatID = kAudioFormatLinearPCM;
		f.mFormatFlags = kAudioFormatFlagIsPacked;
		if (sub == SF_FORMAT_FLOAT || sub == SF_FORMAT_DOUBLE)
			f.mFormatFlags |= kAudioFormatFlagIsFloat;
		else if (sub != SF_FORMAT_PCM_U8)
			f.mFormatFlags |= kAudioFormatFlagIsSignedInteger;
		// Samples of one byte have no byte order, so only wider ones are tested.
		if (bits > 8 && sf_command(m_file, SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0) == SF_TRUE)
		{
			// Swapping is needed exactly when the file's order is not this machine's.
			const bool hostBig = std::endian::native == std::endian::big;
			if (!hostBig)
				f.mFormatFlags |= kAudioFormatFlagIsBigEndian;
		}
		else if (bits > 8 && std::endian::native == std::endian::big)
			f.mFormatFlags |= kAudioFormatFlagIsBigEndian;
		f.mBitsPerChannel = uint32_t(bits);
		// 16-bit stereo gives 16 / 8 * 2 = 4 bytes a frame, so 1000 frames make 4000 bytes.
		f.mBytesPerFrame = uint32_t(bits / 8 * info.channels);
		f.mBytesPerPacket = f.mBytesPerFrame;
		f.mFramesPerPacket = 1;
		m_dataBytes = m_frames * f.mBytesPerFrame;
	}
	else
	{
		// Encoded data decodes to 16-bit samples; its packets vary.
		f.mFormatID = kAudioFormatEncoded;
		f.mBitsPerChannel = 16;
		m_dataBytes = m_frames * 2 * uint64_t(info.channels);
	}
	return true;
}

bool AudioFile::ReadRawData(void* out, uint32_t size)
{
	if (!m_file || m_format.mFormatID != kAudioFormatLinearPCM)
		return false;
	// Each raw read starts at the first sample and moves the position ReadFrames16() continues
	// from.
	if (sf_seek(m_file, 0, SEEK_SET) < 0)
		return false;
	if (size == 0)
		return true;
	// The size has to be a whole number of frames, and fewer bytes than asked for count as a
	// failure.
	const sf_count_t got = sf_read_raw(m_file, out, sf_count_t(size));
	if (got != sf_count_t(size))
	{
		m_error = "short read";
		return false;
	}
	if (m_signed8)
	{
		auto* p = static_cast<uint8_t*>(out);
		// Flipping the top bit turns signed samples into unsigned ones: -128 becomes 0 and 0
		// becomes 128.
		for (uint32_t i = 0; i < size; ++i)
			p[i] ^= 0x80;
	}
	return true;
}

AudioStreamDescription AudioFile::DecodedFormat() const
{
	AudioStreamDescription f;
	f.mSampleRate = m_sampleRate;
	f.mFormatID = kAudioFormatLinearPCM;
	f.mFormatFlags = kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked;
	if (std::endian::native == std::endian::big)
		f.mFormatFlags |= kAudioFormatFlagIsBigEndian;
	f.mChannelsPerFrame = uint32_t(m_channels);
	f.mBitsPerChannel = 16;
	f.mBytesPerFrame = f.mBytesPerPacket = uint32_t(2 * m_channels);
	f.mFramesPerPacket = 1;
	return f;
}

int64_t AudioFile::ReadFrames16(int16_t* out, int64_t frames)
{
	if (!m_file)
		return -1;
	// Counts frames, not samples, so out needs room for frames times the channel count.
	const sf_count_t got = sf_readf_short(m_file, out, frames);
	// Zero frames without an error is the end of the file and is returned as 0.
	if (got < 0 || (got == 0 && sf_error(m_file) != SF_ERR_NO_ERROR))
		return -1;
	return got;
}

bool AudioFile::SeekFrame(uint64_t frame)
{
	return m_file && sf_seek(m_file, sf_count_t(frame), SEEK_SET) >= 0;
}
