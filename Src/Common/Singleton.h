#pragma once
// One process-wide instance of T, created on first request and deleted
// explicitly (ReleaseAllSingleton or the owner's shut-down).
#include "core/zovAssert.h"

#include <cstddef>

template <typename T>
class Singleton
{
public:
	Singleton()
	{
		ZOV_ASSERT(!msSingleton);
		// T is not built yet, so no downcast of this: step back by the offset
		// of this base inside T, taken from an upcast of a stand-in address.
		char* const standIn = reinterpret_cast<char*>(alignof(std::max_align_t) * 64);
		const std::ptrdiff_t offset =
		    reinterpret_cast<char*>(static_cast<Singleton<T>*>(reinterpret_cast<T*>(standIn))) - standIn;
		msSingleton = reinterpret_cast<T*>(reinterpret_cast<char*>(this) - offset);
	}

	virtual ~Singleton()
	{
		ZOV_ASSERT(msSingleton);
		msSingleton = nullptr;
	}

	Singleton(const Singleton&) = delete;
	Singleton& operator=(const Singleton&) = delete;

	static T* GetSingletonPtr()
	{
		if (!msSingleton)
			new T();
		return msSingleton;
	}

	// Deletes the instance when one exists; the pointer is null afterwards.
	static void DeleteSingleton() { delete msSingleton; }

	static inline T* msSingleton = nullptr;
};
