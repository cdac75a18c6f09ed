#pragma once
// The level's first actor of a class, for the fighting bots and their tests.
#include "GameState/GSLevel.h"

namespace route
{
// The level's first actor of type T (only an active one if asked).
template <typename T>
T* FirstActor(GSLevel& level, bool activeOnly)
{
	for (CActor* a : level.GetAllActors())
		if (auto* t = dynamic_cast<T*>(a); t && (!activeOnly || t->IsActive()))
			return t;
	return nullptr;
}
} // namespace route
