/*
 * Looks up the thread-local context functions once per process, switches contexts in the
 * constructor and switches back in the destructor; without both functions or a context it does
 * nothing.
 */
#include "Sound/ScopedALContext.h"

#include "Sound/AlcExtensionProc.h"

#include <AL/alext.h>

namespace
{
struct ThreadContextFns
{
	PFNALCSETTHREADCONTEXTPROC set = nullptr;
	PFNALCGETTHREADCONTEXTPROC get = nullptr;
};

const ThreadContextFns& ThreadFns()
{
	static const ThreadContextFns fns{
	    AlcExtensionProc<PFNALCSETTHREADCONTEXTPROC>("ALC_EXT_thread_local_context", "alcSetThreadContext"),
	    AlcExtensionProc<PFNALCGETTHREADCONTEXTPROC>("ALC_EXT_thread_local_context", "alcGetThreadContext")};
	return fns;
}
} // namespace

ScopedALContext::ScopedALContext(ALCcontext* context)
{
	const ThreadContextFns& f = ThreadFns();
	if (!context || !f.set || !f.get)
		return;
	m_previous = f.get();
	m_switched = f.set(context) == ALC_TRUE;
}

ScopedALContext::~ScopedALContext()
{
	// m_switched decides, not m_previous: a null previous context is valid and is restored too.
	if (m_switched)
		ThreadFns().set(m_previous);
}
