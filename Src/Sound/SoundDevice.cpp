/*
 * Counts the users of one device: the first Acquire opens it, the Release that reaches zero closes
 * it, and a later Acquire can open it again. Nothing clears s_missing once an open has failed.
 */
#include "Sound/SoundDevice.h"

#include "Sound/AudioOutput.h"

#include <cstdio>
#include <cstdlib>

namespace
{
ALCdevice* s_device = nullptr;
int s_users = 0;
bool s_missing = false;
} // namespace

ALCdevice* SoundDevice::Acquire()
{
	if (s_missing)
		return nullptr;
	if (!s_device)
	{
		// OpenAL Soft's own log stays quiet unless the user asked for it.
		setenv("ALSOFT_LOGLEVEL", "0", 0);
		s_device = AudioOutput::OpenDevice();
		if (!s_device)
		{
			s_missing = true;
			std::fprintf(stderr, "no sound device: playing without sound\n");
			return nullptr;
		}
	}
	++s_users;
	return s_device;
}

void SoundDevice::Release(ALCdevice* device)
{
	// Foreign or surplus releases are ignored, so the count stays above or at zero.
	if (!device || device != s_device || s_users == 0)
		return;
	if (--s_users > 0)
		return;
	AudioOutput::CloseDevice(s_device);
	s_device = nullptr;
}

bool SoundDevice::IsMissing()
{
	return s_missing;
}
