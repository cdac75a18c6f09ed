/*
 * Plays a list of music files through one OpenAL source by decoding them piece by piece into a few
 * buffers. LoadTrack opens a file and, for the first in the list, creates the source and fills its
 * buffers; Start sets it playing, and Update must then be called regularly to take back played
 * buffers and refill them through FillBuffer. FillBuffer also moves on to the next file, and sets
 * m_draining when nothing more should be queued. m_queued mirrors the source's own queue, oldest
 * buffer first, which is what PlaybackTime relies on.
 */
#include "Sound/BackgroundTrackMgr.h"

#include "Common/DebugLog.h"
#include "Sound/AudioOutput.h"
#include "Sound/ScopedALContext.h"
#include "Sound/SoundDevice.h"
#include "Sound/SoundEngine.h"

namespace
{
// A file asked to be held whole is streamed instead past this size.
constexpr uint64_t kMaxLoadAtOnceBytes = 64u << 20;

// Half a second of audio, held between 16384 and 65536 bytes. With 4-byte packets of one frame at
// 44100 Hz, 22050 frames make 88200 bytes, which is cut to 65536, or 16384 frames.
// mFramesPerPacket must not be 0, as it is a divisor.
uint32_t StreamBufferBytes(const AudioStreamDescription& f)
{
	const uint32_t maxPacket = f.mBytesPerPacket;
	uint32_t bytes = uint32_t(f.mSampleRate / f.mFramesPerPacket * 0.5) * maxPacket;
	if (bytes > 65536 && bytes > maxPacket)
		bytes = 65536;
	else if (bytes < 16384)
		bytes = 16384;
	return bytes;
}

ALenum FormatOf(const AudioStreamDescription& f)
{
	return f.mChannelsPerFrame == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

bool SameStream(const AudioStreamDescription& a, const AudioStreamDescription& b)
{
	return a.mSampleRate == b.mSampleRate && a.mChannelsPerFrame == b.mChannelsPerFrame;
}
} // namespace

BackgroundTrackMgr::BackgroundTrackMgr() = default;

BackgroundTrackMgr::~BackgroundTrackMgr()
{
	Destroy();
}

// The context goes before the device it was made on, and DisposeQueue runs first because it needs
// the context to delete the source and buffers.
void BackgroundTrackMgr::Destroy()
{
	DisposeQueue();
	m_files.clear();
	if (m_context)
	{
		alcDestroyContext(m_context);
		m_context = nullptr;
	}
	if (m_device)
	{
		SoundDevice::Release(m_device);
		m_device = nullptr;
	}
}

// Opens and checks the new file before touching the old list, so a bad path, an unreadable file or
// one with more than two channels leaves the current music as it was. Playback does not begin
// here; that takes a call to Start.
int32_t BackgroundTrackMgr::LoadTrack(const char* path, bool addToList, bool loadAtOnce)
{
	if (!path || !*path)
		return kSoundEngineBadPath;
	auto info = std::make_unique<BG_FileInfo>();
	info->mFilePath = path;
	if (!info->mFile.Open(info->mFilePath))
	{
		debug_printf("\t[OpenFile] %s\n", path);
		return kSoundEngineFileError;
	}
	if (info->mFile.Channels() > 2)
		return kSoundEngineUnsupportedFormat;
	info->mFileFormat = info->mFile.DecodedFormat();
	info->mFileDataSize = info->mFile.FrameCount() * info->mFileFormat.mBytesPerFrame;
	info->mLoadAtOnce = loadAtOnce && info->mFileDataSize <= kMaxLoadAtOnceBytes;
	info->mFileDataInQueue = false;

	if (!addToList)
	{
		DisposeQueue();
		m_files.clear();
		m_currentFileIndex = 0;
		m_currentPacket = 0;
	}
	m_files.push_back(std::move(info));
	if (m_files.size() == 1)
	{
		int32_t status = SetupQueue();
		if (status == kSoundEngineOK)
			status = SetupBuffers(*m_files.front());
		if (status != kSoundEngineOK)
		{
			DisposeQueue();
			m_files.pop_back();
			return status;
		}
	}
	else
		m_files.back()->mFile.Close(); // opened again when its turn comes
	debug_printf("play music: %s\n", path);
	return kSoundEngineOK;
}

// The device and context are kept when a queue is disposed of and are reused here; only the source
// is new each time. A fresh source does not know the volume, so the gain is set again from
// m_volume.
int32_t BackgroundTrackMgr::SetupQueue()
{
	if (!m_device)
	{
		m_device = SoundDevice::Acquire();
		if (!m_device)
			return kSoundEngineNoOutputDevice;
	}
	if (!m_context)
	{
		m_context = AudioOutput::CreateContext(m_device, 0);
		if (!m_context)
			return kSoundEngineNoOutputDevice;
	}
	ScopedALContext scope(m_context);
	alGetError();
	alGenSources(1, &m_source);
	if (ALenum err = alGetError())
	{
		m_source = 0;
		return int32_t(err);
	}
	alSourcef(m_source, AL_GAIN, m_volume * gMasterVolumeGain);
	m_makeNewQueueWhenStopped = false;
	m_running = m_paused = m_draining = false;
	return kSoundEngineOK;
}

int32_t BackgroundTrackMgr::SetupBuffers(BG_FileInfo& file)
{
	const AudioStreamDescription& f = file.mFileFormat;
	const uint32_t bytes = StreamBufferBytes(f);
	// A file shorter than three buffers could not fill the queue, so it is held whole. With
	// 65536-byte buffers the limit is 196608 bytes.
	if (file.mFileDataSize < 3ull * bytes)
		file.mLoadAtOnce = true;
	size_t count = 3;
	if (file.mLoadAtOnce)
	{
		m_numPacketsToRead = uint32_t(file.mFile.FrameCount());
		m_bufferByteSize = uint32_t(file.mFileDataSize);
		count = 1;
	}
	else
	{
		m_numPacketsToRead = bytes / f.mBytesPerPacket;
		m_bufferByteSize = bytes;
	}
	// The extra element keeps the scratch vector from being empty when a file has no frames.
	m_scratch.resize(size_t(m_numPacketsToRead) * f.mChannelsPerFrame + 1);

	ScopedALContext scope(m_context);
	for (size_t i = 0; i < count; ++i)
	{
		ALuint b = 0;
		alGetError();
		alGenBuffers(1, &b);
		if (ALenum err = alGetError())
			return int32_t(err);
		// Recorded before it is filled, so DisposeQueue deletes the buffer even if nothing gets
		// queued in it.
		m_buffers.push_back(b);
		FillBuffer(b);
	}
	return kSoundEngineOK;
}

// Reads the current file into the buffer, moving through the list at each end of file until some
// frames come. The caller must have made m_context current and must pass a buffer that is not on
// the source.
bool BackgroundTrackMgr::FillBuffer(ALuint buffer)
{
	if (m_files.empty())
		return false;
	// The limit stops a looping list of files without frames from spinning forever: a single empty
	// file is read three times, then the queue drains.
	for (size_t attempt = 0; attempt < m_files.size() + 2; ++attempt)
	{
		BG_FileInfo& cur = *m_files[m_currentFileIndex];
		const int64_t got = cur.mFile.ReadFrames16(m_scratch.data(), m_numPacketsToRead);
		if (got < 0)
		{
			debug_printf("\t[QueueCallback] %s\n", cur.mFilePath.c_str());
			m_draining = true;
			return false;
		}
		if (got > 0)
		{
			const AudioStreamDescription& f = cur.mFileFormat;
			alBufferData(buffer, FormatOf(f), m_scratch.data(), ALsizei(got * f.mBytesPerFrame),
			             ALsizei(f.mSampleRate));
			alSourceQueueBuffers(m_source, 1, &buffer);
			if (alGetError() != AL_NO_ERROR)
				return false;
			// Remembers where in its file the buffer starts, so PlaybackTime can turn an offset
			// within the buffer into a position in the file.
			m_queued.push_back({buffer, m_currentPacket, f.mSampleRate});
			if (cur.mLoadAtOnce)
				cur.mFileDataInQueue = true;
			m_currentPacket += got;
			return true;
		}
		// The end of the current file.
		if (cur.mLoadAtOnce)
			cur.mFileDataInQueue = true;
		m_currentPacket = 0;
		uint32_t next = m_currentFileIndex + 1;
		if (next >= m_files.size())
		{
			if (m_stopAtEnd || !m_loop)
			{
				m_draining = true;
				return false;
			}
			next = 0;
		}
		if (next == m_currentFileIndex)
		{
			cur.mFile.SeekFrame(0);
			continue;
		}
		BG_FileInfo& nf = *m_files[next];
		cur.mFile.Close();
		m_currentFileIndex = next;
		if (!nf.mFile.Open(nf.mFilePath))
		{
			debug_printf("\t[QueueCallback] %s\n", nf.mFilePath.c_str());
			m_draining = true;
			return false;
		}
		m_numPacketsToRead = nf.mLoadAtOnce
		                         ? uint32_t(nf.mFile.FrameCount())
		                         : StreamBufferBytes(nf.mFileFormat) / nf.mFileFormat.mBytesPerPacket;
		// The next file may need more frames or channels per read, so the scratch space has to fit
		// it before the loop reads again.
		m_scratch.resize(size_t(m_numPacketsToRead) * nf.mFileFormat.mChannelsPerFrame + 1);
		if (!SameStream(cur.mFileFormat, nf.mFileFormat))
		{
			// One source queue holds one format: start a new queue once this one has played out.
			m_makeNewQueueWhenStopped = true;
			m_draining = true;
			return false;
		}
	}
	m_draining = true;
	return false;
}

// Stops playback and frees the source and buffers, but keeps the files, device and context. The
// source goes first, because OpenAL refuses to delete buffers that are still attached to one.
void BackgroundTrackMgr::DisposeQueue()
{
	if (!m_context)
		return;
	ScopedALContext scope(m_context);
	if (m_source)
	{
		alSourceStop(m_source);
		alSourcei(m_source, AL_BUFFER, 0);
		alDeleteSources(1, &m_source);
		m_source = 0;
	}
	if (!m_buffers.empty())
		alDeleteBuffers(ALsizei(m_buffers.size()), m_buffers.data());
	m_buffers.clear();
	m_queued.clear();
	alGetError();
	m_running = m_paused = m_draining = false;
}

// Needs m_context current and a live source, both of which Start sees to. Detaching the buffers
// frees them all at once, so each can be filled again.
void BackgroundTrackMgr::Restart()
{
	// Plays the current file again from its start on the existing source.
	alSourceStop(m_source);
	alSourcei(m_source, AL_BUFFER, 0);
	m_queued.clear();
	alGetError();
	if (m_files.empty())
		return;
	BG_FileInfo& cur = *m_files[m_currentFileIndex];
	if (!cur.mFile.IsOpen())
		cur.mFile.Open(cur.mFilePath);
	cur.mFile.SeekFrame(0);
	m_currentPacket = 0;
	m_draining = false;
	for (ALuint b : m_buffers)
		if (!FillBuffer(b))
			break;
}

int32_t BackgroundTrackMgr::Start(bool loop)
{
	if (!m_source)
		return kSoundEngineNotInitialized;
	ScopedALContext scope(m_context);
	// Set before Restart, because FillBuffer reads it on reaching the end of the last file.
	m_loop = loop;
	ALint state = AL_INITIAL;
	alGetSourcei(m_source, AL_SOURCE_STATE, &state);
	// A new source is in the initial state and plays the buffers SetupBuffers filled. A stopped
	// one has been used already, so its file is read again from the start.
	if (state == AL_STOPPED)
	{
		m_stopAtEnd = false;
		Restart();
	}
	const bool holdsWhole = m_files.size() == 1 && m_buffers.size() == 1 && m_files.front()->mLoadAtOnce;
	// A file held whole loops from memory without being read again.
	alSourcei(m_source, AL_LOOPING, holdsWhole && m_loop && !m_stopAtEnd ? AL_TRUE : AL_FALSE);
	alGetError();
	alSourcePlay(m_source);
	const ALenum err = alGetError();
	if (err != AL_NO_ERROR)
	{
		debug_printf("Error priming queue");
		return int32_t(err);
	}
	m_running = true;
	m_paused = false;
	return kSoundEngineOK;
}

// With stopAtEnd the music plays on, and FillBuffer ends the stream after the last file instead of
// going back to the first. Otherwise it stops at once, and a later Start begins the current file
// anew.
int32_t BackgroundTrackMgr::Stop(bool stopAtEnd)
{
	if (!m_source)
		return kSoundEngineNotInitialized;
	ScopedALContext scope(m_context);
	if (stopAtEnd)
	{
		m_stopAtEnd = true;
		alSourcei(m_source, AL_LOOPING, AL_FALSE);
		return kSoundEngineOK;
	}
	alSourceStop(m_source);
	m_running = m_paused = false;
	return kSoundEngineOK;
}

int32_t BackgroundTrackMgr::Pause()
{
	if (!m_source)
		return kSoundEngineOK;
	ScopedALContext scope(m_context);
	if (m_running && !m_paused)
	{
		alSourcePause(m_source);
		m_paused = true;
	}
	return kSoundEngineOK;
}

int32_t BackgroundTrackMgr::Resume()
{
	if (!m_source)
		return kSoundEngineOK;
	ScopedALContext scope(m_context);
	// Playing a source that is not paused would start it again from the beginning, hence the
	// check.
	if (m_paused)
	{
		alSourcePlay(m_source);
		m_paused = false;
	}
	return kSoundEngineOK;
}

bool BackgroundTrackMgr::IsPlaying() const
{
	return m_source && m_running && !m_paused;
}

// The volume is kept even without a source; SetupQueue applies it to the next one.
int32_t BackgroundTrackMgr::SetVolume(float volume)
{
	m_volume = volume;
	if (!m_source)
		return kSoundEngineOK;
	ScopedALContext scope(m_context);
	alGetError();
	alSourcef(m_source, AL_GAIN, volume * gMasterVolumeGain);
	return int32_t(alGetError());
}

void BackgroundTrackMgr::Update()
{
	if (!m_source)
		return;
	ScopedALContext scope(m_context);
	ALint processed = 0;
	alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
	for (ALint i = 0; i < processed; ++i)
	{
		ALuint b = 0;
		alSourceUnqueueBuffers(m_source, 1, &b);
		if (!m_queued.empty())
			m_queued.pop_front();
		// Once draining or stopped, played buffers are taken off without being refilled, so the
		// queue runs empty and the end can be noticed below.
		if (!m_draining && m_running)
			FillBuffer(b);
	}
	alGetError();
	if (!m_running || m_paused)
		return;
	ALint state = AL_STOPPED;
	alGetSourcei(m_source, AL_SOURCE_STATE, &state);
	if (state != AL_STOPPED)
		return;
	if (!m_queued.empty())
	{
		alSourcePlay(m_source); // the stream ran dry for a moment
		return;
	}
	// Stopped with nothing left queued is the real end, unless FillBuffer asked for a new queue
	// because the next file has another rate or channel count.
	m_running = false;
	if (m_makeNewQueueWhenStopped && !m_files.empty())
	{
		const bool loop = m_loop;
		DisposeQueue();
		if (SetupQueue() == kSoundEngineOK && SetupBuffers(*m_files[m_currentFileIndex]) == kSoundEngineOK)
			Start(loop);
	}
}

double BackgroundTrackMgr::PlaybackTime() const
{
	if (!m_source || m_queued.empty())
		return 0;
	ScopedALContext scope(m_context);
	ALint offset = 0;
	alGetSourcei(m_source, AL_SAMPLE_OFFSET, &offset);
	alGetError();
	const Queued& q = m_queued.front();
	// The offset counts from the start of the oldest queued buffer. If that begins at frame 32768
	// and the offset is 4410, at 44100 Hz the result is 37178 / 44100, about 0.84 seconds.
	return (double(q.firstFrame) + offset) / q.rate;
}

bool BackgroundTrackMgr::CurrentFileLoadsAtOnce() const
{
	return !m_files.empty() && m_files[m_currentFileIndex]->mLoadAtOnce;
}
