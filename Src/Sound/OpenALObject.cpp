/*
 * Builds the effects' OpenAL context on the shared device and takes it all down in reverse order.
 * Initialize acquires the device, creates the context and makes it current; Teardown, also run by
 * the destructor, deletes the remaining effects before the context and device go. The map only
 * finds effects, so whoever takes one out must delete it.
 */
#include "Sound/OpenALObject.h"

#include "Common/DebugLog.h"
#include "Sound/AudioOutput.h"
#include "Sound/SoundDevice.h"
#include "Sound/SoundEngine.h"
#include "Sound/SoundEngineEffect.h"

#include <AL/al.h>
#include <iterator>

SoundEngineEffect* SoundEngineEffectMap::Get(uint32_t id) const
{
	auto it = m_map.find(id);
	return it == m_map.end() ? nullptr : it->second;
}

void SoundEngineEffectMap::Remove(uint32_t id)
{
	auto it = m_map.find(id);
	if (it != m_map.end())
		m_map.erase(it);
}

SoundEngineEffect* SoundEngineEffectMap::GetEffectByIndex(size_t index) const
{
	if (index >= m_map.size())
		return nullptr;
	return std::next(m_map.begin(), std::ptrdiff_t(index))->second;
}

OpenALObject::OpenALObject(float mixerOutputRate) : m_mixerOutputRate(mixerOutputRate) {}

OpenALObject::~OpenALObject()
{
	Teardown();
}

int32_t OpenALObject::Initialize()
{
	m_device = SoundDevice::Acquire();
	if (!m_device)
		return kSoundEngineNoOutputDevice;
	// A mixer rate other than the default is asked of the context.
	m_context = AudioOutput::CreateContext(m_device, int(m_mixerOutputRate));
	if (!m_context)
	{
		// The error may read zero even though creation failed; the fallback code keeps that from
		// being returned as success.
		const ALCenum err = alcGetError(m_device);
		debug_printf("%s: %x\n", "Error creating OpenAL context", err);
		return err ? int32_t(err) : kSoundEngineNoOutputDevice;
	}
	if (!alcMakeContextCurrent(m_context))
	{
		const ALCenum err = alcGetError(m_device);
		debug_printf("%s: %x\n", "Error setting current OpenAL context", err);
		return err ? int32_t(err) : kSoundEngineNoOutputDevice;
	}
	return kSoundEngineOK;
}

void OpenALObject::UnloadEffect(uint32_t id)
{
	if (SoundEngineEffect* e = m_effects.Get(id))
	{
		m_effects.Remove(id);
		delete e;
	}
}

void OpenALObject::Teardown()
{
	// Each pass removes the front entry, so index 0 reaches them all. Effects go first because
	// their destructors call OpenAL and need the context.
	while (SoundEngineEffect* e = m_effects.GetEffectByIndex(0))
	{
		m_effects.Remove(e->GetEffectID());
		delete e;
	}
	if (m_context)
	{
		// A context must not be current when it is destroyed.
		if (alcGetCurrentContext() == m_context)
			alcMakeContextCurrent(nullptr);
		alcDestroyContext(m_context);
		m_context = nullptr;
	}
	if (m_device)
	{
		SoundDevice::Release(m_device);
		m_device = nullptr;
	}
}
