#pragma once

// Reads an affector's attributes by position from a list shared with the
// particle node: each expected name in turn, stopping at the first mismatch.
#include "io/IAttributes.h"

#include <cstring>

namespace zov::scene
{
class ParticleAttributeCursor
{
public:
	ParticleAttributeCursor(io::IAttributes* in, s32 index) : In(in), Index(index) {}

	// True (and the index moves on) when the attribute here has that name.
	bool next(const c8* name)
	{
		if (Stopped)
			return false;
		const c8* here = In->getAttributeName(Index);
		if (!here || std::strcmp(here, name) != 0)
		{
			Stopped = true;
			return false;
		}
		Current = Index++;
		return true;
	}

	s32 current() const { return Current; }
	s32 index() const { return Index; }

private:
	io::IAttributes* In;
	s32 Index;
	s32 Current = -1;
	bool Stopped = false;
};
} // namespace zov::scene
