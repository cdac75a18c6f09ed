/*
 * Opens and closes output devices and contexts, in real time by default or, once the frame clock
 * is on, through OpenAL's loopback extension. OpenDevice records each loopback device in
 * sLoopbacks, CreateContext gives that record its mixing rate, and Advance renders from the
 * records that have one. Real-time devices are not recorded, so a null from Find is how
 * CreateContext tells the two kinds apart. UseFrameClock has to come before OpenDevice, since
 * devices already open are not converted.
 */
#include "Sound/AudioOutput.h"

#include "Sound/AlcExtensionProc.h"

#include <AL/alext.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
constexpr int kLoopbackDefaultRate = 44100;

struct LoopbackFns
{
	LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
	LPALCRENDERSAMPLESSOFT render = nullptr;
};

const LoopbackFns& LoopbackProcs()
{
	static const LoopbackFns fns{
	    AlcExtensionProc<LPALCLOOPBACKOPENDEVICESOFT>("ALC_SOFT_loopback", "alcLoopbackOpenDeviceSOFT"),
	    AlcExtensionProc<LPALCRENDERSAMPLESSOFT>("ALC_SOFT_loopback", "alcRenderSamplesSOFT")};
	return fns;
}

struct Loopback
{
	ALCdevice* device = nullptr;
	int rate = 0;        // 0 until a context is made
	long advancedMs = 0; // the frame clock's time on this device...
	long mixed = 0;      // ...and the frames mixed for it so far
};

bool sFrameClock = false;
std::vector<Loopback> sLoopbacks;

// The pointer goes into sLoopbacks, so it holds only until OpenDevice or CloseDevice next changes
// the vector.
Loopback* Find(ALCdevice* device)
{
	auto it = std::find_if(sLoopbacks.begin(), sLoopbacks.end(),
	                       [&](const Loopback& l) { return l.device == device; });
	return it == sLoopbacks.end() ? nullptr : &*it;
}
} // namespace

void AudioOutput::UseFrameClock(bool on)
{
	sFrameClock = on;
}

bool AudioOutput::UsesFrameClock()
{
	return sFrameClock;
}

ALCdevice* AudioOutput::OpenDevice()
{
	if (!sFrameClock)
		return alcOpenDevice(nullptr);
	if (!LoopbackProcs().open || !LoopbackProcs().render)
		return nullptr;
	ALCdevice* device = LoopbackProcs().open(nullptr);
	if (device)
		sLoopbacks.push_back({device});
	return device;
}

ALCcontext* AudioOutput::CreateContext(ALCdevice* device, int frequency)
{
	Loopback* loopback = Find(device);
	if (!loopback)
	{
		const ALCint attrs[] = {ALC_FREQUENCY, frequency, 0};
		return alcCreateContext(device, frequency > 0 ? attrs : nullptr);
	}
	// A loopback device has no format of its own: the context names it. Float
	// samples carry no dither, so silence measures as 0.
	const int rate = frequency > 0 ? frequency : kLoopbackDefaultRate;
	const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
	                        ALC_STEREO_SOFT,
	                        ALC_FORMAT_TYPE_SOFT,
	                        ALC_FLOAT_SOFT,
	                        ALC_FREQUENCY,
	                        rate,
	                        0};
	ALCcontext* context = alcCreateContext(device, attrs);
	if (context)
		loopback->rate = rate;
	return context;
}

void AudioOutput::CloseDevice(ALCdevice* device)
{
	if (!device)
		return;
	// The record goes before the device is closed, so a later Advance cannot render on a dead
	// handle.
	sLoopbacks.erase(std::remove_if(sLoopbacks.begin(), sLoopbacks.end(),
	                                [&](const Loopback& l) { return l.device == device; }),
	                 sLoopbacks.end());
	alcCloseDevice(device);
}

int AudioOutput::Advance(int ms)
{
	int loudest = 0;
	if (ms <= 0)
		return loudest;
	std::vector<float> discard;
	for (Loopback& l : sLoopbacks)
	{
		if (l.rate <= 0)
			continue;
		// Whole frames only, carried over so many short steps add up exactly.
		l.advancedMs += ms;
		// The total is worked out from the start and the frames already mixed are taken off: at
		// 44100 Hz, two steps of 16 ms give 705 and then 706 frames, 1411 in all.
		const long due = l.advancedMs * l.rate / 1000 - l.mixed;
		if (due <= 0)
			continue;
		// Two floats per frame, as CreateContext asks for stereo float output.
		discard.resize(static_cast<size_t>(due) * 2);
		LoopbackProcs().render(l.device, discard.data(), static_cast<ALCsizei>(due));
		l.mixed += due;
		for (float s : discard)
			loudest = std::max(loudest, std::min(32767, static_cast<int>(std::abs(s) * 32767.f + 0.5f)));
	}
	return loudest;
}
