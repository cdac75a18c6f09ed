#pragma once
// The game's one entry point for sound: loads the sound banks named by the
// Lua sound configuration, starts effects by name and hands out handles,
// plays one music track at a time, releases finished effects every frame,
// applies the two volumes and restores sound after an interruption.
#include "Common/Singleton.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

using CSoundHandel = int32_t;

extern bool isPausing;
extern bool audioInterrupted;
extern int32_t waitingFocus;
extern const char* SOUND_FILES_PATH;
// Flags of the platform shell and the pause menu.
extern bool g_isInterrupted;
extern bool g_isInIGM;

// What the sound manager asks of the game flow when sound comes back after
// an interruption. Until the game flow is wired in, nothing runs.
struct SoundGameContext
{
	std::function<int()> currentStateId;         // −1 while the state stack is empty
	std::function<bool()> levelRunning;          // a level runs and no reset is pending
	std::function<std::string()> levelSoundBank; // empty outside a level
	std::function<std::string()> levelMusicName; // empty when the level has none
};

class CSoundManager : public Singleton<CSoundManager>
{
public:
	CSoundManager();
	~CSoundManager() override;

	bool StartUp();
	bool ShutDown();
	void Reset();

	bool LoadSound(const char* bank);
	bool ReleaseSound(int unused);

	CSoundHandel PlaySound(const char* name, int unused, bool overlap);
	bool StopSound(CSoundHandel handle);
	bool StopSound(int unused, int mode);
	bool IsFinishedPlay(CSoundHandel handle);

	bool PlaySoundAsBG(const char* name, int loopCount);
	bool IsBGMPlaying();
	void PauseSoundALl();
	void ResumeSoundAll();

	bool SetBGMVolume(float volume);
	bool SetSFXVolume(float volume);
	float GetBGMVolume() const;
	float GetSFXVolume() const;
	void SetEnabled(bool enabled) { m_bEnabled = enabled; }
	bool IsEnabled() const { return m_bEnabled; }
	bool IsStarted() const { return m_bStarted; }

	void Update();
	static void interruptionListener(void* userData, uint32_t interruptionState);

	void SetGameContext(SoundGameContext context) { m_context = std::move(context); }
	const SoundGameContext& GetGameContext() const { return m_context; }
	// The preload slot of a loaded name (−1 when its file failed), or −2 when not loaded.
	int GetFileSlot(const std::string& name) const;
	size_t GetLiveHandleCount() const { return m_handles.size(); }

private:
	// Once started: hands the volume to the engine and keeps it here and in the shared setting.
	bool SetVolume(float volume, int32_t (*apply)(float), float& kept, float& shared);
	std::string FilePath(const char* name) const;
	void StopAndUnloadEffects();
	// Effects stopped and unloaded, the music stopped and its track unloaded, no handles kept.
	void StopEverything();
	void EndInterruption();

	bool m_bEnabled = true;
	bool m_bStarted = false;
	float m_fBGMVolume = 1.0f;
	float m_fSFXVolume = 1.0f;
	std::map<std::string, int32_t> m_files;
	std::map<CSoundHandel, std::string> m_handles;
	std::map<std::string, uint32_t> m_singles;
	SoundGameContext m_context;
};
