/*
 * Turns a duel class id into a newly allocated actor; nothing here keeps the pointer, so the
 * caller must look after it.
 */
#include "AI/Bungee/BungeeActorFactory.h"

#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "AI/Bungee/CWeirdMouth.h"

namespace BungeeActorFactory
{
CActor* Create(int classId)
{
	switch (classId)
	{
	case CBungeeWorm::kClassId:
		return new CBungeeWorm();
	case CFlox::kClassId:
		return new CFlox();
	case CWeirdMouth::kClassId:
		return new CWeirdMouth();
	default:
		return nullptr;
	}
}
} // namespace BungeeActorFactory
