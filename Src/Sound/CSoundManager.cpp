/*
 * Lets the game play sounds by name on top of the sound engine. LoadSound preloads a bank's files
 * into m_files, PlaySound turns a loaded name into an engine effect whose id serves as the handle,
 * and Update unloads effects that have finished. m_handles maps handles to names, with the music
 * under a negative handle, while m_singles holds the one running copy of each sound that must not
 * overlap. Most calls do nothing until StartUp has run. An audio interruption shuts the engine
 * down, and EndInterruption later rebuilds it from the shared volumes and the m_context callbacks.
 */
#include "Sound/CSoundManager.h"

#include "Common/DebugLog.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "Sound/SoundBankConfig.h"
#include "Sound/SoundEngine.h"
#include "generated/SoundIds.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

// While set, Update leaves finished effects alone and a second PauseSoundALl does nothing.
// ResumeSoundAll, Reset and PlaySoundAsBG clear it.
bool isPausing = false;
bool audioInterrupted = false;
// Calls to Update still to pass without other audio before it tries to end an interruption.
int32_t waitingFocus = 10;
const char* SOUND_FILES_PATH = "data/sounds/";

// The platform shell and the pause menu own these flags; these stand in until they link.
__attribute__((weak)) bool g_isInterrupted = false;
__attribute__((weak)) bool g_isInIGM = false;
extern char appPath[1024];

namespace
{
// Negative so that the loops over m_handles, which act on handles from 0 up, do not take the music
// for an effect; -1 is already PlaySound's failure value.
constexpr CSoundHandel kMusicHandle = -2;
constexpr int kLogoStateId = 0;
constexpr int kMainMenuStateId = 3;

// A sound that cannot be read is said once; the game plays on without it.
void WarnUnreadable(const std::string& path)
{
	static std::set<std::string> warned;
	if (warned.insert(path).second)
		std::fprintf(stderr, "sound %s cannot be read; playing on without it\n", path.c_str());
}

bool MediaPlayerPlaysMusic()
{
	InGameMediaPlayer* player = InGameMediaPlayer::msSingleton;
	return player && player->IsPlaying();
}
} // namespace

CSoundManager::CSoundManager()
{
	SoundEngine_InitAudioSession(interruptionListener, this);
}

CSoundManager::~CSoundManager()
{
	// Replaces the listener and its this pointer with null before the object goes away. The engine
	// itself is torn down in ShutDown, not here.
	SoundEngine_InitAudioSession(nullptr, nullptr);
	m_files.clear();
	m_handles.clear();
	m_singles.clear();
}

// The parts are joined with no separator added, so appPath has to end with one if it is not empty.
// Subfolders can be part of the name, as in "MUSIC/" plus a track.
std::string CSoundManager::FilePath(const char* name) const
{
	return std::string(appPath) + SOUND_FILES_PATH + name + ".wav";
}

bool CSoundManager::StartUp()
{
	if (m_bStarted)
		return true;
	debug_printf("Is other sound playing? %s\n", SoundEngine_isOtherAudioPlaying() == 1 ? "YES" : "NO");
	SoundEngine_InitAudioSession_3();
	SoundEngine_Initialize(0);
	SoundEngine_SetBackgroundMusicVolume(1.0f);
	SoundEngine_SetEffectsVolume(1.0f);
	m_bStarted = true;
	return true;
}

// The flag is cleared last because StopSound and ReleaseSound return early once it is false.
// ReleaseSound stops everything even when m_bEnabled is off, a case that StopSound skips.
bool CSoundManager::ShutDown()
{
	if (m_bStarted)
	{
		StopSound(0, -1);
		ReleaseSound(0);
		SoundEngine_Teardown();
		m_bStarted = false;
	}
	return true;
}

// m_bStarted stays true, but the file table is emptied, so banks must go through LoadSound again
// before their sounds can play.
void CSoundManager::Reset()
{
	if (!m_bStarted)
	{
		debug_printf("Reset sound manager skipped because NOT started up.");
		return;
	}
	SoundEngine_Teardown();
	SoundEngine_Initialize(0);
	// The engine forgot every preloaded file and effect.
	m_files.clear();
	m_handles.clear();
	m_singles.clear();
	isPausing = false;
}

// Returns true even if some files could not be read; only a null bank gives false. Files in the
// bank are numbered from 1.
bool CSoundManager::LoadSound(const char* bank)
{
	if (!m_bStarted)
	{
		debug_printf("Load sound %s skipped because NOT started up.", bank ? bank : "");
		return true;
	}
	if (!bank)
		return false;
	if (!*bank)
		return true;
	const int count = GetSFXCount(bank);
	for (int i = 1; i <= count; ++i)
	{
		const std::string name = GetSFXFileNames(bank, i);
		// A failed file is stored too, with its negative slot, so it is not tried again until
		// m_files is cleared.
		if (m_files.count(name))
			continue;
		const std::string path = FilePath(name.c_str());
		m_files[name] = SoundEngine_PreloadSoundFile(path.c_str());
		if (m_files[name] < 0)
			WarnUnreadable(path);
	}
	return true;
}

bool CSoundManager::ReleaseSound(int unused)
{
	if (!m_bStarted)
	{
		debug_printf("Release sound %d skipped because NOT started up.", unused);
		return true;
	}
	StopEverything();
	SoundEngine_ReleaseSoundFile(-1);
	m_files.clear();
	return true;
}

// Returns the engine's effect id as the handle, or -1 when the sound is not loaded or cannot be
// played. Without overlap, a sound still listed in m_singles is not started again: the caller gets
// the handle of the running copy.
CSoundHandel CSoundManager::PlaySound(const char* name, int, bool overlap)
{
	if (!m_bStarted)
	{
		debug_printf("Play sound %s skipped because NOT started up.", name ? name : "");
		return -1;
	}
	if (g_isInterrupted)
	{
		debug_printf("Play sfx %s failed because game is interrupted.\n", name ? name : "");
		return -1;
	}
	if (!name)
		return -1;
	const auto file = m_files.find(name);
	if (file == m_files.end() || file->second < 0)
		return -1;
	if (!overlap)
	{
		const auto single = m_singles.find(name);
		if (single != m_singles.end())
			return CSoundHandel(single->second);
	}
	uint32_t id = 0;
	const int32_t status = SoundEngine_LoadEffect(file->second, &id);
	if (status != kSoundEngineOK)
	{
		debug_printf("Sound engine load effect failed. (%d)\n", status);
		return -1;
	}
	if (const int32_t err = SoundEngine_StartEffect(id))
		debug_printf("Play sound %s error (%d).\n", name, err);
	// Recorded even if starting failed, so the loaded effect still has an entry through which
	// Update or StopSound can unload it.
	m_handles[CSoundHandel(id)] = name;
	if (!overlap)
		m_singles[name] = id;
	return CSoundHandel(id);
}

// Returns false for a handle that is not in m_handles. The music's handle reaches no engine call
// here; just its entry is removed.
bool CSoundManager::StopSound(CSoundHandel handle)
{
	if (!m_bStarted)
	{
		debug_printf("Stop sound handle skipped because NOT started up.");
		return true;
	}
	if (!m_bEnabled)
		return true;
	if (handle >= 0)
	{
		SoundEngine_StopEffect(uint32_t(handle), false);
		SoundEngine_UnloadEffect(uint32_t(handle));
	}
	const auto it = m_handles.find(handle);
	if (it == m_handles.end())
		return false;
	const auto single = m_singles.find(it->second);
	if (single != m_singles.end())
		m_singles.erase(single);
	m_handles.erase(it);
	return true;
}

// Leaves both maps as they are, so the caller must clear them afterwards; their ids no longer
// stand for loaded effects.
void CSoundManager::StopAndUnloadEffects()
{
	for (const auto& [handle, name] : m_handles)
		if (handle >= 0)
		{
			SoundEngine_StopEffect(uint32_t(handle), false);
			SoundEngine_UnloadEffect(uint32_t(handle));
		}
}

void CSoundManager::StopEverything()
{
	StopAndUnloadEffects();
	SoundEngine_StopBackgroundMusic(false);
	SoundEngine_UnloadBackgroundMusicTrack();
	m_handles.clear();
	m_singles.clear();
}

// Acts only when mode is -1, and then stops the music as well as the effects.
bool CSoundManager::StopSound(int unused, int mode)
{
	if (!m_bStarted)
	{
		debug_printf("Stop sound %d skipped because NOT started up.", unused);
		return true;
	}
	if (!m_bEnabled || mode != -1)
		return true;
	StopEverything();
	return true;
}

// Whatever cannot be followed counts as finished, including unknown handles and the music's
// negative one, so a caller waiting for the end does not hang.
bool CSoundManager::IsFinishedPlay(CSoundHandel handle)
{
	if (!m_bStarted || !m_bEnabled || handle < 0 || !m_handles.count(handle))
		return true;
	return SoundEngine_IsEffectPlaying(uint32_t(handle)) == 0;
}

// Only a loopCount of -1 loops; any other value plays the track once. The result is true even when
// the track fails to load, so it says nothing about whether music is heard.
bool CSoundManager::PlaySoundAsBG(const char* name, int loopCount)
{
	if (g_isInterrupted)
	{
		debug_printf("Play sound %s as BG failed because game is interrupted.\n", name ? name : "");
		return true;
	}
	if (!m_bStarted)
	{
		debug_printf("Play sound %s as BGM skipped because NOT started up.", name ? name : "");
		return true;
	}
	if (!m_bEnabled || !name)
		return true;
	isPausing = false;
	const std::string path = FilePath(name);
	const int32_t status = SoundEngine_LoadBackgroundMusicTrack(path.c_str(), false, false);
	if (status == kSoundEngineOK)
		SoundEngine_StartBackgroundMusic(loopCount == -1);
	else if (status == kSoundEngineFileError || status == kSoundEngineUnsupportedFormat)
		WarnUnreadable(path);
	m_handles[kMusicHandle] = name;
	return true;
}

bool CSoundManager::IsBGMPlaying()
{
	return m_bStarted && SoundEngine_IsBackgroundMusicPlaying();
}

// The music can be resumed, but running effects are unloaded for good, and handles given out for
// them are no longer known afterwards.
void CSoundManager::PauseSoundALl()
{
	if (!m_bStarted)
	{
		debug_printf("Pause all sounds skipped because NOT started up.");
		return;
	}
	if (isPausing)
		return;
	SoundEngine_PauseBackgroundMusic();
	StopAndUnloadEffects();
	m_handles.clear();
	m_singles.clear();
	isPausing = true;
}

void CSoundManager::ResumeSoundAll()
{
	if (!m_bStarted)
	{
		debug_printf("Resume all sounds skipped because NOT started up.");
		return;
	}
	if (isPausing)
	{
		SoundEngine_ResumeBackgroundMusic();
		isPausing = false;
	}
}

// Sends the volume to the engine, then keeps it both in the member and in the shared value, which
// EndInterruption reads back. Before StartUp nothing is changed and the result is false.
bool CSoundManager::SetVolume(float volume, int32_t (*apply)(float), float& kept, float& shared)
{
	if (!m_bStarted)
		return false;
	apply(volume);
	kept = volume;
	shared = volume;
	return true;
}

bool CSoundManager::SetBGMVolume(float volume)
{
	return SetVolume(volume, SoundEngine_SetBackgroundMusicVolume, m_fBGMVolume, BGMVolume);
}

// Uses the listener gain, which is separate from the effects volume that StartUp sets to 1.0.
bool CSoundManager::SetSFXVolume(float volume)
{
	return SetVolume(volume, SoundEngine_SetListenerGain, m_fSFXVolume, SFXVolume);
}

float CSoundManager::GetBGMVolume() const
{
	return BGMVolume;
}

float CSoundManager::GetSFXVolume() const
{
	return SFXVolume;
}

// Gives -2 for a name that is not in the table, otherwise the stored slot, which is negative if
// preloading failed.
int CSoundManager::GetFileSlot(const std::string& name) const
{
	const auto it = m_files.find(name);
	return it == m_files.end() ? -2 : it->second;
}

void CSoundManager::Update()
{
	// The music's buffers are refilled here, where the platform queue would call back.
	SoundEngine_UpdateBackgroundMusic();

	if (SoundEngine_isOtherAudioPlaying() == 0 && !g_isInterrupted && !MediaPlayerPlaysMusic())
	{
		// The first ten quiet calls count down and later ones report the end of the interruption,
		// which the listener ignores if none is open. The count starts over only when an
		// interruption begins, so the ten need not be in a row.
		if (waitingFocus > 0)
			--waitingFocus;
		else
			interruptionListener(this, 0);
	}
	if (!m_bStarted || !m_bEnabled || isPausing)
		return;

	// Collected first and erased afterwards, because erasing from the map inside the loop would
	// invalidate its iterator.
	std::vector<CSoundHandel> finished;
	for (const auto& [handle, name] : m_handles)
		if (handle >= 0 && SoundEngine_IsEffectPlaying(uint32_t(handle)) == 0)
			finished.push_back(handle);
	for (CSoundHandel h : finished)
	{
		SoundEngine_StopEffect(uint32_t(h), false);
		SoundEngine_UnloadEffect(uint32_t(h));
		m_handles.erase(h);
	}
	// A sound played without overlap is in both maps. Its name has to leave m_singles too, or
	// PlaySound would keep returning the old handle instead of starting the sound again.
	std::vector<std::string> finishedSingles;
	for (const auto& [name, handle] : m_singles)
		if (SoundEngine_IsEffectPlaying(handle) == 0)
			finishedSingles.push_back(name);
	for (const std::string& name : finishedSingles)
	{
		const uint32_t h = m_singles[name];
		SoundEngine_StopEffect(h, false);
		SoundEngine_UnloadEffect(h);
		m_singles.erase(name);
	}
}

// State 1 begins an interruption and 0 ends it; other values are ignored. A repeated begin, or an
// end without a begin, does nothing.
void CSoundManager::interruptionListener(void* userData, uint32_t interruptionState)
{
	auto* self = static_cast<CSoundManager*>(userData);
	if (!self)
		return;
	if (interruptionState == 1)
	{
		if (audioInterrupted)
			return;
		debug_printf("Audio session interruption begins.\n");
		self->StopSound(0, -1);
		self->ShutDown();
		audioInterrupted = true;
		waitingFocus = 10;
		return;
	}
	if (interruptionState != 0 || !audioInterrupted)
		return;
	debug_printf("Audio session interruption ends.\n");
	// Returning here leaves audioInterrupted set, so Update can try again on a later call.
	if (g_isInterrupted || MediaPlayerPlaysMusic())
		return;
	self->EndInterruption();
}

// StartUp must come first, since loading and playing are skipped without it. It also resets the
// engine volumes to 1.0, so the shared ones are applied after it. Callbacks that are not set count
// as no state, no bank and no music.
void CSoundManager::EndInterruption()
{
	audioInterrupted = false;
	StartUp();
	SetBGMVolume(BGMVolume);
	SetSFXVolume(SFXVolume);
	const int stateId = m_context.currentStateId ? m_context.currentStateId() : -1;
	if (stateId >= 0 && stateId != kLogoStateId)
		LoadSound("ALL_LEVEL");
	const std::string bank = m_context.levelSoundBank ? m_context.levelSoundBank() : std::string();
	if (!bank.empty())
		LoadSound(bank.c_str());
	const std::string music = m_context.levelMusicName ? m_context.levelMusicName() : std::string();
	const bool levelRunning = m_context.levelRunning && m_context.levelRunning();
	if (!music.empty() && !IsBGMPlaying() && !g_isInIGM && levelRunning && !MediaPlayerPlaysMusic())
		PlaySoundAsBG(("MUSIC/" + music).c_str(), -1);
	// The level's music, if it was just started, takes precedence over the menu track.
	if (stateId == kMainMenuStateId && !IsBGMPlaying())
		PlaySoundAsBG(MusicId::M_MENU, -1);
}
