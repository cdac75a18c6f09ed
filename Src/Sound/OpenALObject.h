#pragma once
// The effects side of the sound engine: the OpenAL device and context and
// the map of loaded effects, keyed by their OpenAL source names.
#include <AL/alc.h>
#include <cstddef>
#include <cstdint>
#include <map>

class SoundEngineEffect;

// Ordered multimap of effects by id; owns nothing (the effects side deletes them).
class SoundEngineEffectMap
{
public:
	void Add(uint32_t id, SoundEngineEffect* effect) { m_map.emplace(id, effect); }
	SoundEngineEffect* Get(uint32_t id) const;
	void Remove(uint32_t id);
	SoundEngineEffect* GetEffectByIndex(size_t index) const;
	size_t Size() const { return m_map.size(); }

private:
	std::multimap<uint32_t, SoundEngineEffect*> m_map;
};

class OpenALObject
{
public:
	explicit OpenALObject(float mixerOutputRate);
	~OpenALObject();
	OpenALObject(const OpenALObject&) = delete;
	OpenALObject& operator=(const OpenALObject&) = delete;

	// Opens the default device and makes a current context; a status.
	int32_t Initialize();
	void Teardown();

	SoundEngineEffectMap& Effects() { return m_effects; }
	// Removes and deletes one effect; unknown ids are ignored.
	void UnloadEffect(uint32_t id);

private:
	float m_mixerOutputRate;
	ALCcontext* m_context = nullptr;
	ALCdevice* m_device = nullptr;
	SoundEngineEffectMap m_effects;
};
