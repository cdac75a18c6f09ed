#pragma once
// Looks up a function of an OpenAL context-level extension; null when the
// library lacks the extension.
#include <AL/alc.h>

template <typename Fn>
Fn AlcExtensionProc(const char* extension, const char* name)
{
	if (!alcIsExtensionPresent(nullptr, extension))
		return nullptr;
	return reinterpret_cast<Fn>(alcGetProcAddress(nullptr, name));
}
