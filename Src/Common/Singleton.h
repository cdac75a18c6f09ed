#pragma once
// One process-wide instance of T, created on first request and deleted
// explicitly (ReleaseAllSingleton or the owner's shut-down).
#include "core/zovAssert.h"

template <typename T>
class Singleton
{
public:
	Singleton()
	{
		ZOV_ASSERT(!msSingleton);
		msSingleton = static_cast<T*>(this);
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
