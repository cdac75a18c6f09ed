#include "Sound/ScopedALContext.h"

#include <AL/alext.h>

namespace
{
struct ThreadContextFns
{
	PFNALCSETTHREADCONTEXTPROC set = nullptr;
	PFNALCGETTHREADCONTEXTPROC get = nullptr;
};

const ThreadContextFns& Fns()
{
	static const ThreadContextFns fns = []
	{
		ThreadContextFns f;
		if (alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context"))
		{
			f.set = reinterpret_cast<PFNALCSETTHREADCONTEXTPROC>(
			    alcGetProcAddress(nullptr, "alcSetThreadContext"));
			f.get = reinterpret_cast<PFNALCGETTHREADCONTEXTPROC>(
			    alcGetProcAddress(nullptr, "alcGetThreadContext"));
		}
		return f;
	}();
	return fns;
}
} // namespace

ScopedALContext::ScopedALContext(ALCcontext* context)
{
	const ThreadContextFns& f = Fns();
	if (!context || !f.set || !f.get)
		return;
	m_previous = f.get();
	m_switched = f.set(context) == ALC_TRUE;
}

ScopedALContext::~ScopedALContext()
{
	if (m_switched)
		Fns().set(m_previous);
}
