#pragma once
// One playable effect: an OpenAL source with its buffers. A plain effect
// plays one buffer made from a preloaded slot; an effect with an attack part
// plays the attack once, then loops its main buffer until it decays.
#include "Sound/AudioFile.h"

#include <AL/al.h>
#include <atomic>
#include <cstdint>

class SoundEngineEffect
{
public:
	SoundEngineEffect(const char* attackPath, const char* mainPath, const char* decayPath, bool loops);
	~SoundEngineEffect();
	SoundEngineEffect(const SoundEngineEffect&) = delete;
	SoundEngineEffect& operator=(const SoundEngineEffect&) = delete;

	ALuint GetEffectID() const { return m_source; }
	// Makes a buffer of a preloaded slot's samples the main part; an OpenAL error code or 0.
	ALenum AttachMainData(const void* data, uint32_t size, const AudioStreamDescription& format);
	// Optional parts of a looping effect, samples copied into their own buffers.
	ALenum AttachAttackData(const void* data, uint32_t size, const AudioStreamDescription& format);
	ALenum AttachDecayData(const void* data, uint32_t size, const AudioStreamDescription& format);

	ALenum Start();
	ALenum Stop(bool doDecay);
	bool IsPlaying() const;

private:
	ALenum StartLooping();
	ALenum DoDecay();
	static void PlaybackProc(SoundEngineEffect* effect);

	ALuint m_source = 0;
	ALuint m_attackBuffer = 0;
	ALuint m_mainBuffer = 0;
	ALuint m_decayBuffer = 0;
	const char* m_attackPath;
	const char* m_mainPath;
	const char* m_decayPath;
	const void* m_mainData = nullptr;
	uint32_t m_mainSize = 0;
	bool m_loops;
	// Counts playback threads still touching the source, so destruction waits for them.
	std::atomic<int> m_threadsRunning{0};
	std::atomic<bool> m_cancel{false};
};

// The OpenAL buffer format of a stream description; 4 (rejected by OpenAL) for anything else.
ALenum GetALFormat(const AudioStreamDescription& format);
