#pragma once
// An actor's own list of the effects it started: it avoids starting one
// twice while it plays, cuts its own earlier sounds for an exclusive one and
// stops effects by name, through the process-wide sound manager.
#include "Sound/CSoundManager.h"

#include <string>
#include <vector>

class CMySoundManager
{
public:
	struct SoundObject
	{
		CSoundHandel handle = -1;
		std::string name;
		bool cuttable = false;
	};

	// once: an entry of that name answers with its handle and nothing plays;
	// exclusive: every cuttable entry is stopped and dropped first. n is
	// handed to the sound manager unchanged. The handle, -1 when refused.
	CSoundHandel MyPlaySound(const char* name, bool once, bool cuttable, bool exclusive, int n);
	// Stops every entry of that name; the next update drops them.
	bool MyStopSound(const char* name);
	// Drops the entries whose effect has finished.
	void MySoundUpdate();

	const std::vector<SoundObject>& GetSounds() const { return m_sounds; }

private:
	std::vector<SoundObject> m_sounds;
};
