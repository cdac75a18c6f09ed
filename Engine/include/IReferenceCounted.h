#pragma once

// Base of every engine interface: whoever creates or grabs an object drops it
// once; the last drop calls onDelete, then destroys the object.
#include "core/zovTypes.h"

namespace zov
{
class IReferenceCounted
{
public:
	IReferenceCounted() = default;
	IReferenceCounted(const IReferenceCounted&) = delete;
	IReferenceCounted& operator=(const IReferenceCounted&) = delete;
	virtual ~IReferenceCounted() = default;

	// Releases resources before destruction; the last drop calls it.
	virtual void onDelete() {}

	void grab() const { ++ReferenceCounter; }

	// Returns true when this call destroyed the object.
	bool drop() const
	{
		--ReferenceCounter;
		if (ReferenceCounter == 0)
		{
			IReferenceCounted* self = const_cast<IReferenceCounted*>(this);
			self->onDelete();
			delete self;
			return true;
		}
		return false;
	}

	s32 getReferenceCount() const { return ReferenceCounter; }

private:
	mutable s32 ReferenceCounter = 1;
};
} // namespace zov
