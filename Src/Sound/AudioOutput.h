#pragma once
// Opens the sound engine's output devices. Normally the system's default
// device, which mixes in real time on its own; under the frame clock (tests)
// a loopback device that mixes only when Advance is called, so sounds and
// music move exactly as far as the frames say and never by the wall clock.
#include <AL/alc.h>

class AudioOutput
{
public:
	// Devices opened from now on mix by the frame clock (true) or in real time.
	static void UseFrameClock(bool on);
	static bool UsesFrameClock();

	// The default device, or a loopback one under the frame clock; null when none opens.
	static ALCdevice* OpenDevice();
	// A context on a device from OpenDevice; frequency 0 takes the device's own.
	static ALCcontext* CreateContext(ALCdevice* device, int frequency);
	static void CloseDevice(ALCdevice* device);

	// Mixes ms milliseconds on every open loopback device and drops the sound;
	// returns the loudest sample mixed (0 to 32767), so tests can tell what was heard.
	static int Advance(int ms);
};
