#pragma once
// The sound engine: a flat set of functions over OpenAL (effects), libsndfile
// (reading sound files) and an OpenAL-streamed music track, so the rest of
// the game never sees the audio libraries. Everything runs on the main thread.
#include <cstdint>

// Status codes of the calls that can fail; any other value is an OpenAL
// error or a file error passed through unchanged.
enum : int32_t
{
	kSoundEngineOK = 0,
	kSoundEngineNotInitialized = 1,
	kSoundEngineNoSuchEffect = 2,
	kSoundEngineBadPath = 3,
	kSoundEngineUnsupportedFormat = 4,
	kSoundEngineNoOutputDevice = 5,
	// A sound file that cannot be opened or read.
	kSoundEngineFileError = 0x66696c65, // 'file'
};

constexpr int kSoundEnginePreloadSlots = 128;

extern float BGMVolume;
extern float SFXVolume;
extern float gMasterVolumeGain;
extern int32_t g_iIsOtherAudioPlaying;
// Set by the platform shell: 3 on systems whose version begins with a digit above 2.
extern int IPHONE_SYSTEM_VERSION;

using SoundEngineInterruptionListener = void (*)(void* userData, uint32_t interruptionState);

int32_t SoundEngine_InitAudioSession(SoundEngineInterruptionListener listener, void* userData);
int32_t SoundEngine_InitAudioSession_3();
int32_t SoundEngine_isOtherAudioPlaying();
// The desktop's stand-in for the audio session's interruption notices: the
// window's life cycle calls it with 1 (begins) or 0 (ends).
void SoundEngine_NotifyInterruption(uint32_t interruptionState);

int32_t SoundEngine_Initialize(float mixerOutputRate);
int32_t SoundEngine_Teardown();

int32_t SoundEngine_PreloadSoundFile(const char* path);
void SoundEngine_ReleaseSoundFile(int32_t slot);
// How many slots have been used since the last full release (the high-water mark).
int32_t SoundEngine_PreloadHighWaterMark();

int32_t SoundEngine_LoadEffect(int32_t slot, uint32_t* outEffectId);
int32_t SoundEngine_StartEffect(uint32_t effectId);
int32_t SoundEngine_StopEffect(uint32_t effectId, bool doDecay);
int32_t SoundEngine_IsEffectPlaying(uint32_t effectId);
int32_t SoundEngine_UnloadEffect(uint32_t effectId);
int32_t SoundEngine_SetEffectsVolume(float volume);
int32_t SoundEngine_SetListenerGain(float gain);
// Number of effects currently loaded (0 without an effects side).
int32_t SoundEngine_EffectCount();

int32_t SoundEngine_LoadBackgroundMusicTrack(const char* path, bool addToList, bool loadAtOnce);
int32_t SoundEngine_UnloadBackgroundMusicTrack();
int32_t SoundEngine_StartBackgroundMusic(bool loop);
int32_t SoundEngine_StopBackgroundMusic(bool stopAtEnd);
int32_t SoundEngine_PauseBackgroundMusic();
int32_t SoundEngine_ResumeBackgroundMusic();
bool SoundEngine_IsBackgroundMusicPlaying();
int32_t SoundEngine_SetBackgroundMusicVolume(float volume);
// Refills the music's stream buffers; called once per frame from the main
// thread, where the platform's queue would have called back.
void SoundEngine_UpdateBackgroundMusic();
