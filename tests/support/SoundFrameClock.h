#pragma once
// Puts a sound test on the frame clock: while one lives, the output devices
// the sound engine opens are loopback devices that mix only as far as the
// test's frames advance, so playback never depends on the wall clock.
#include "Sound/AudioOutput.h"

#include <algorithm>
#include <functional>

namespace qm::test
{
class SoundFrameClock
{
public:
	static constexpr int kFrameMs = 16;

	SoundFrameClock() { AudioOutput::UseFrameClock(true); }
	~SoundFrameClock() { AudioOutput::UseFrameClock(false); }
	SoundFrameClock(const SoundFrameClock&) = delete;
	SoundFrameClock& operator=(const SoundFrameClock&) = delete;

	// Runs frames of kFrameMs for about ms, calling frame() after each; true as
	// soon as frame() returns true, false when the time is up first.
	static bool Within(int ms, const std::function<bool()>& frame)
	{
		for (int t = 0; t < ms; t += kFrameMs)
		{
			AudioOutput::Advance(kFrameMs);
			if (frame())
				return true;
		}
		return false;
	}

	// The loudest sample heard over about ms of frames (0 to 32767).
	static int Loudest(
	    int ms, const std::function<void()>& frame = [] {})
	{
		int loudest = 0;
		for (int t = 0; t < ms; t += kFrameMs)
		{
			loudest = std::max(loudest, AudioOutput::Advance(kFrameMs));
			frame();
		}
		return loudest;
	}

	// Runs frames for about ms, calling frame() after each.
	static void For(
	    int ms, const std::function<void()> frame = [] {})
	{
		Within(ms,
		       [&]
		       {
			       frame();
			       return false;
		       });
	}
};
} // namespace qm::test
