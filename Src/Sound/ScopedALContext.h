#pragma once
// Makes an OpenAL context this thread's current one for a scope and puts the
// previous one back, so the music streams and the effects side, each on a
// device of its own, never disturb each other's context.
#include <AL/alc.h>

class ScopedALContext
{
public:
	explicit ScopedALContext(ALCcontext* context);
	~ScopedALContext();
	ScopedALContext(const ScopedALContext&) = delete;
	ScopedALContext& operator=(const ScopedALContext&) = delete;

private:
	ALCcontext* m_previous = nullptr;
	bool m_switched = false;
};
