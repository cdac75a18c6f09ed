#pragma once
// The one sound output device of the process, shared by effects and music.
// It is opened on first use; when there is none the game says so once and
// plays without sound, never asking the system again.
#include <AL/alc.h>

class SoundDevice
{
public:
	// The open device, counted; null when there is no device (one warning
	// line, on the first failure only).
	static ALCdevice* Acquire();
	// Gives back one Acquire; the device closes with the last.
	static void Release(ALCdevice* device);
	// True once opening the device failed: sound stays off for this run.
	static bool IsMissing();
};
