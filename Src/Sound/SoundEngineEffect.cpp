/*
 * Plays one sound on one OpenAL source, whose name serves as the effect's id. A plain effect has
 * its main buffer attached once and simply restarts. A looping effect rebuilds its buffer queue on
 * each start and hands playback to a detached thread, which waits out the attack part before
 * turning looping on. Start and Stop thus share the source with that thread, and the destructor
 * waits for the thread count to reach zero before it frees anything.
 */
#include "Sound/SoundEngineEffect.h"

#include "Common/DebugLog.h"

#include <chrono>
#include <thread>

ALenum GetALFormat(const AudioStreamDescription& format)
{
	if (format.mFormatID != kAudioFormatLinearPCM)
		return 4;
	const bool mono = format.mChannelsPerFrame == 1;
	const bool stereo = format.mChannelsPerFrame == 2;
	if (format.mBitsPerChannel == 8 && (mono || stereo))
		return mono ? AL_FORMAT_MONO8 : AL_FORMAT_STEREO8;
	if (format.mBitsPerChannel == 16 && (mono || stereo))
		return mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
	return 4;
}

namespace
{
ALenum Report(const char* what)
{
	const ALenum err = alGetError();
	if (err != AL_NO_ERROR)
		debug_printf("%s: %x\n", what, err);
	return err;
}

ALenum MakeBuffer(ALuint& buffer, const void* data, uint32_t size, const AudioStreamDescription& format)
{
	// OpenAL holds an error until it is read, so an old one is cleared here before Report checks
	// the new calls.
	alGetError();
	alGenBuffers(1, &buffer);
	if (ALenum err = Report("Error generating buffer\n"))
	{
		// Zero marks the buffer as absent, so the destructor won't try to delete it.
		buffer = 0;
		return err;
	}
	// OpenAL copies the samples, so playback doesn't depend on the caller's memory.
	alBufferData(buffer, GetALFormat(format), data, ALsizei(size), ALsizei(format.mSampleRate));
	return Report("Error attaching data to buffer\n");
}
} // namespace

SoundEngineEffect::SoundEngineEffect(const char* attackPath, const char* mainPath, const char* decayPath,
                                     bool loops)
    : m_attackPath(attackPath), m_mainPath(mainPath), m_decayPath(decayPath), m_loops(loops)
{
	alGetError();
	alGenSources(1, &m_source);
	if (ALenum err = alGetError())
	{
		debug_printf("SoundEngineEffect ctor error %x\n", err);
		// With no source, AttachMainData returns AL_INVALID_NAME, which is how a failed
		// construction reaches the caller.
		m_source = 0;
	}
}

SoundEngineEffect::~SoundEngineEffect()
{
	// Detached threads can't be joined, so the counter stands in for a join. The cancel flag cuts
	// the attack wait short; otherwise this could block until the attack ends.
	m_cancel = true;
	while (m_threadsRunning.load() > 0)
		std::this_thread::yield();
	if (m_source)
	{
		// The source lets go of its buffers first, since OpenAL refuses to delete a buffer still
		// attached to one.
		alSourceStop(m_source);
		alSourcei(m_source, AL_BUFFER, 0);
		alDeleteSources(1, &m_source);
	}
	for (ALuint* b : {&m_attackBuffer, &m_mainBuffer, &m_decayBuffer})
		if (*b)
			alDeleteBuffers(1, b);
	alGetError();
}

ALenum SoundEngineEffect::AttachMainData(const void* data, uint32_t size,
                                         const AudioStreamDescription& format)
{
	if (!m_source)
		return AL_INVALID_NAME;
	m_mainData = data;
	m_mainSize = size;
	if (ALenum err = MakeBuffer(m_mainBuffer, data, size, format))
		return err;
	// A looping effect gets its buffers queued in StartLooping instead; OpenAL rejects queueing on
	// a source that has a buffer attached directly.
	if (!m_loops)
	{
		alSourcei(m_source, AL_BUFFER, ALint(m_mainBuffer));
		return Report("Error attaching file data to effect");
	}
	return AL_NO_ERROR;
}

ALenum SoundEngineEffect::AttachAttackData(const void* data, uint32_t size,
                                           const AudioStreamDescription& format)
{
	return MakeBuffer(m_attackBuffer, data, size, format);
}

ALenum SoundEngineEffect::AttachDecayData(const void* data, uint32_t size,
                                          const AudioStreamDescription& format)
{
	return MakeBuffer(m_decayBuffer, data, size, format);
}

ALenum SoundEngineEffect::Start()
{
	alGetError();
	// Stopping also marks all queued buffers as processed, which StartLooping needs to take them
	// off.
	alSourceStop(m_source);
	if (ALenum err = Report("Error stopping source"))
		return err;
	if (!m_loops)
	{
		alSourcePlay(m_source);
		return alGetError();
	}
	return StartLooping();
}

ALenum SoundEngineEffect::StartLooping()
{
	ALint queued = 0;
	alGetSourcei(m_source, AL_BUFFERS_QUEUED, &queued);
	if (ALenum err = Report("Error getting OpenAL queued buffer size"))
		return err;
	// A stopped source has every queued buffer processed, so all can be taken off.
	for (ALint i = 0; i < queued; ++i)
	{
		ALuint b = 0;
		alSourceUnqueueBuffers(m_source, 1, &b);
		if (ALenum err = Report("Error unqueueing buffers from source"))
			return err;
	}
	alSourcei(m_source, AL_BUFFER, 0);
	if (m_attackBuffer)
	{
		alSourceQueueBuffers(m_source, 1, &m_attackBuffer);
		if (ALenum err = Report("Error queueing buffers for attack"))
			return err;
		// Looping repeats the whole queue, so it stays off until the attack buffer has been
		// removed.
		alSourcei(m_source, AL_LOOPING, AL_FALSE);
	}
	alSourceQueueBuffers(m_source, 1, &m_mainBuffer);
	if (ALenum err = Report("Error queueing looping buffer"))
		return err;
	// Counted before the thread exists; if the thread counted itself, the destructor could see
	// zero and free the effect too early.
	++m_threadsRunning;
	std::thread(PlaybackProc, this).detach();
	return AL_NO_ERROR;
}

void SoundEngineEffect::PlaybackProc(SoundEngineEffect* self)
{
	alSourcePlay(self->m_source);
	if (Report("Error starting effect playback") == AL_NO_ERROR && self->m_attackBuffer)
	{
		ALint processed = 0;
		// Polls every 2 ms until the attack buffer is played out, an error occurs or the effect is
		// being destroyed.
		while (!self->m_cancel && processed < 1)
		{
			alGetSourcei(self->m_source, AL_BUFFERS_PROCESSED, &processed);
			if (Report("Error getting processed buffer number"))
				break;
			if (processed < 1)
				std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		if (processed >= 1)
		{
			ALuint b = 0;
			alSourceUnqueueBuffers(self->m_source, 1, &b);
		}
	}
	if (!self->m_cancel)
		alSourcei(self->m_source, AL_LOOPING, AL_TRUE);
	// Must stay the last access to self: once the count is zero the destructor may go on.
	--self->m_threadsRunning;
}

// With looping off, the main buffer finishes its current pass and the decay buffer follows, after
// which the source stops by itself.
ALenum SoundEngineEffect::DoDecay()
{
	alSourcei(m_source, AL_LOOPING, AL_FALSE);
	if (ALenum err = Report("Error turning off looping"))
		return err;
	alSourceQueueBuffers(m_source, 1, &m_decayBuffer);
	return Report("Error queueing decay file");
}

ALenum SoundEngineEffect::Stop(bool doDecay)
{
	if (m_decayBuffer && doDecay)
		return DoDecay();
	alGetError();
	alSourceStop(m_source);
	return Report("Error stopping source");
}

bool SoundEngineEffect::IsPlaying() const
{
	// Starts as stopped so that a failed query reads as not playing. A paused source also counts
	// as not playing.
	ALint state = AL_STOPPED;
	alGetSourcei(m_source, AL_SOURCE_STATE, &state);
	alGetError();
	return state == AL_PLAYING;
}
