/*
 * Joins three pieces of global state into the engine's flat interface: the table of preloaded
 * samples, the effects side and the music side. A sound file is first read into a slot, then
 * LoadEffect makes an effect from that slot, and the returned id starts, stops and unloads it.
 * Music bypasses the slots and goes straight to the track manager. Either side can be absent, in
 * which case most calls report kSoundEngineNotInitialized, while loading an effect or a track
 * creates the side it needs.
 */
#include "Sound/SoundEngine.h"

#include "Common/DebugLog.h"
#include "Sound/AudioFile.h"
#include "Sound/BackgroundTrackMgr.h"
#include "Sound/OpenALObject.h"
#include "Sound/SoundEngineEffect.h"
#include "core/zovAssert.h"

#include <AL/al.h>
#include <cstdlib>
#include <cstring>

float BGMVolume = 1.0f;
float SFXVolume = 1.0f;
float gMasterVolumeGain = 1.0f;
int32_t g_iIsOtherAudioPlaying = 0;

namespace
{
struct PreloadSlot
{
	// The slot's own index while it holds samples, −1 once released.
	int32_t name = 0;
	void* data = nullptr;
	uint32_t size = 0;
	AudioStreamDescription format;
};

PreloadSlot allinfos[kSoundEnginePreloadSlots];
// One past the highest slot in use since the last reset; released slots may lie below it.
int32_t allinfoCnt = 0;
OpenALObject* sOpenALObject = nullptr;
BackgroundTrackMgr* sBackgroundTrackMgr = nullptr;

// The desktop's audio session: no category to set, nothing else plays in it.
SoundEngineInterruptionListener sListener = nullptr;
void* sListenerData = nullptr;

void DestroyMusicSide()
{
	delete sBackgroundTrackMgr;
	sBackgroundTrackMgr = nullptr;
}

void CreateMusicSide()
{
	sBackgroundTrackMgr = new BackgroundTrackMgr();
	sBackgroundTrackMgr->SetVolume(BGMVolume);
}

// The object stays in place even when Initialize fails; the status alone tells the caller.
int32_t CreateEffectsSide(float mixerOutputRate)
{
	sOpenALObject = new OpenALObject(mixerOutputRate);
	const int32_t status = sOpenALObject->Initialize();
	alListenerf(AL_GAIN, SFXVolume);
	// Drops any error of the gain call so that a later check doesn't blame another call for it.
	alGetError();
	return status;
}
} // namespace

int32_t SoundEngine_InitAudioSession(SoundEngineInterruptionListener listener, void* userData)
{
	sListener = listener;
	sListenerData = userData;
	return kSoundEngineOK;
}

int32_t SoundEngine_InitAudioSession_3()
{
	return kSoundEngineOK;
}

void SoundEngine_NotifyInterruption(uint32_t interruptionState)
{
	if (sListener)
		sListener(sListenerData, interruptionState);
}

int32_t SoundEngine_isOtherAudioPlaying()
{
	const uint32_t otherAudioIsPlaying = 0; // no other application's audio on the desktop
	// From version 3 on the answer is 0 at once. Below that the counter rises by one per call and
	// stops at 40: starting from 0, calls 1 to 29 return 1 and call 30 onwards returns 0.
	if (IPHONE_SYSTEM_VERSION >= 3)
		return otherAudioIsPlaying != 0 ? 1 : 0;
	if (otherAudioIsPlaying == 1)
		g_iIsOtherAudioPlaying = 0;
	else if (g_iIsOtherAudioPlaying < 40)
		++g_iIsOtherAudioPlaying;
	return g_iIsOtherAudioPlaying <= 29 ? 1 : 0;
}

int32_t SoundEngine_Initialize(float mixerOutputRate)
{
	delete sOpenALObject;
	sOpenALObject = nullptr;
	DestroyMusicSide();
	CreateMusicSide();
	allinfoCnt = 0;
	return CreateEffectsSide(mixerOutputRate);
}

int32_t SoundEngine_Teardown()
{
	delete sOpenALObject;
	sOpenALObject = nullptr;
	DestroyMusicSide();
	// −1 releases all slots. The effects, which keep pointers to slot samples, are already gone by
	// now.
	SoundEngine_ReleaseSoundFile(-1);
	return kSoundEngineOK;
}

int32_t SoundEngine_PreloadSoundFile(const char* path)
{
	// The lowest released slot is reused before the table grows. With slots 0 to 2 filled and 1
	// released, the next file gets 1 and the mark stays 3; with none released it gets 3 and the
	// mark becomes 4.
	int32_t freeSlot = allinfoCnt;
	for (int32_t i = 0; i < allinfoCnt; ++i)
		if (allinfos[i].name < 0)
		{
			freeSlot = i;
			break;
		}
	ZOV_ASSERT(freeSlot < 128);
	if (!path || !*path)
		return -1;

	PreloadSlot& slot = allinfos[freeSlot];
	AudioFile file;
	if (!file.Open(path))
	{
		debug_printf("\t[OpenFile] %s\n", path);
		debug_printf("\t[SoundEngine_PreloadSoundFile] %s\n", file.LastError().c_str());
		return -1;
	}
	const AudioStreamDescription& format = file.Format();
	// Refused: more than 8 bits per sample unless native-endian linear PCM.
	const bool nativePcm =
	    format.mFormatID == kAudioFormatLinearPCM && !(format.mFormatFlags & kAudioFormatFlagIsBigEndian);
	if (!nativePcm && format.mBitsPerChannel > 8)
		return -1;
	const uint32_t size = uint32_t(file.DataByteCount());
	// An empty file still asks for one byte, because malloc(0) may return null and would look like
	// a failure.
	void* data = std::malloc(size ? size : 1);
	if (!data || !file.ReadRawData(data, size))
	{
		debug_printf("\t[SoundEngine_PreloadSoundFile] %s\n", path);
		std::free(data);
		return -1;
	}
	// The slot is written only after the whole read succeeded, so a failed load leaves it as it
	// was.
	slot.data = data;
	slot.size = size;
	slot.format = format;
	slot.name = freeSlot;
	if (freeSlot == allinfoCnt)
		++allinfoCnt;
	return freeSlot;
}

void SoundEngine_ReleaseSoundFile(int32_t slot)
{
	auto release = [](PreloadSlot& s)
	{
		std::free(s.data);
		s.data = nullptr;
		s.size = 0;
		s.name = -1;
	};
	// Releasing one slot leaves the high-water mark alone, so the other slots keep their indexes;
	// the −1 name is what the preload search looks for.
	if (slot >= 0)
	{
		if (slot < kSoundEnginePreloadSlots)
			release(allinfos[slot]);
		return;
	}
	for (int32_t i = 0; i < allinfoCnt; ++i)
		if (allinfos[i].name >= 0)
			release(allinfos[i]);
	allinfoCnt = 0;
}

int32_t SoundEngine_PreloadHighWaterMark()
{
	return allinfoCnt;
}

// Each call makes a new source and buffer, so one slot can back several effects playing at the
// same time. The slot must be filled; outEffectId is written only on success.
int32_t SoundEngine_LoadEffect(int32_t slot, uint32_t* outEffectId)
{
	if (!sOpenALObject)
	{
		const int32_t status = CreateEffectsSide(0);
		if (status != kSoundEngineOK)
			return status;
	}
	ZOV_ASSERT(slot >= 0 && slot < allinfoCnt);
	const PreloadSlot& info = allinfos[slot];
	ZOV_ASSERT(info.name >= 0);
	auto* effect = new SoundEngineEffect(nullptr, nullptr, nullptr, false);
	const ALenum err = effect->AttachMainData(info.data, info.size, info.format);
	// The effect isn't in the map yet, so nobody else would delete it.
	if (err != AL_NO_ERROR)
	{
		delete effect;
		return int32_t(err);
	}
	if (outEffectId)
		*outEffectId = effect->GetEffectID();
	sOpenALObject->Effects().Add(effect->GetEffectID(), effect);
	return kSoundEngineOK;
}

int32_t SoundEngine_StartEffect(uint32_t effectId)
{
	if (!sOpenALObject)
		return kSoundEngineNotInitialized;
	SoundEngineEffect* e = sOpenALObject->Effects().Get(effectId);
	return e ? int32_t(e->Start()) : kSoundEngineNoSuchEffect;
}

int32_t SoundEngine_StopEffect(uint32_t effectId, bool doDecay)
{
	if (!sOpenALObject)
		return kSoundEngineNotInitialized;
	SoundEngineEffect* e = sOpenALObject->Effects().Get(effectId);
	return e ? int32_t(e->Stop(doDecay)) : kSoundEngineNoSuchEffect;
}

int32_t SoundEngine_IsEffectPlaying(uint32_t effectId)
{
	// Without an effects side the answer is 1, but an unknown or unloaded id gives 0 and so counts
	// as finished.
	if (!sOpenALObject)
		return 1;
	SoundEngineEffect* e = sOpenALObject->Effects().Get(effectId);
	return e && e->IsPlaying() ? 1 : 0;
}

int32_t SoundEngine_UnloadEffect(uint32_t effectId)
{
	if (!sOpenALObject)
		return kSoundEngineNotInitialized;
	sOpenALObject->UnloadEffect(effectId);
	return kSoundEngineOK;
}

// Sets the gain of the effects loaded now; later ones keep the source default. OpenAL multiplies
// this by the listener gain, so 0.5 here and 0.5 there play at 0.25. The first error ends the loop
// with the remaining sources unchanged.
int32_t SoundEngine_SetEffectsVolume(float volume)
{
	if (!sOpenALObject)
		return kSoundEngineNotInitialized;
	SoundEngineEffectMap& map = sOpenALObject->Effects();
	for (size_t i = 0; i < map.Size(); ++i)
	{
		alGetError();
		alSourcef(map.GetEffectByIndex(i)->GetEffectID(), AL_GAIN, volume * gMasterVolumeGain);
		if (ALenum err = alGetError())
			return int32_t(err);
	}
	return kSoundEngineOK;
}

int32_t SoundEngine_SetListenerGain(float gain)
{
	if (!sOpenALObject)
		return kSoundEngineNotInitialized;
	alListenerf(AL_GAIN, gain);
	return int32_t(alGetError());
}

int32_t SoundEngine_EffectCount()
{
	return sOpenALObject ? int32_t(sOpenALObject->Effects().Size()) : 0;
}

int32_t SoundEngine_LoadBackgroundMusicTrack(const char* path, bool addToList, bool loadAtOnce)
{
	if (!sBackgroundTrackMgr)
		CreateMusicSide();
	return sBackgroundTrackMgr->LoadTrack(path, addToList, loadAtOnce);
}

// Drops the whole music side, so start, stop, pause and resume fail until a track is loaded again.
int32_t SoundEngine_UnloadBackgroundMusicTrack()
{
	DestroyMusicSide();
	return kSoundEngineOK;
}

int32_t SoundEngine_StartBackgroundMusic(bool loop)
{
	return sBackgroundTrackMgr ? sBackgroundTrackMgr->Start(loop) : kSoundEngineNotInitialized;
}

int32_t SoundEngine_StopBackgroundMusic(bool stopAtEnd)
{
	return sBackgroundTrackMgr ? sBackgroundTrackMgr->Stop(stopAtEnd) : kSoundEngineNotInitialized;
}

int32_t SoundEngine_PauseBackgroundMusic()
{
	return sBackgroundTrackMgr ? sBackgroundTrackMgr->Pause() : kSoundEngineNotInitialized;
}

int32_t SoundEngine_ResumeBackgroundMusic()
{
	return sBackgroundTrackMgr ? sBackgroundTrackMgr->Resume() : kSoundEngineNotInitialized;
}

bool SoundEngine_IsBackgroundMusicPlaying()
{
	return sBackgroundTrackMgr && sBackgroundTrackMgr->IsPlaying();
}

// Leaves the global BGMVolume alone, though a newly created music side takes its volume from
// there; a caller that wants the volume to last must set both.
int32_t SoundEngine_SetBackgroundMusicVolume(float volume)
{
	return sBackgroundTrackMgr ? sBackgroundTrackMgr->SetVolume(volume) : kSoundEngineNotInitialized;
}

void SoundEngine_UpdateBackgroundMusic()
{
	if (sBackgroundTrackMgr)
		sBackgroundTrackMgr->Update();
}
