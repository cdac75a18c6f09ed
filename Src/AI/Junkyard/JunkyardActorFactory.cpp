/*
 * Maps a class number from the level data to a newly allocated actor, which the caller takes over.
 * Numbers outside the switch give null, so the result needs a test before use.
 */
#include "AI/Junkyard/JunkyardActorFactory.h"

#include "AI/Junkyard/CChunkManager.h"
#include "AI/Junkyard/CConveyBelt.h"
#include "AI/Junkyard/CDog.h"
#include "AI/Junkyard/CGarbageTruckBoss.h"
#include "AI/Junkyard/CRaven.h"
#include "AI/Junkyard/CRefrigerator.h"
#include "AI/Junkyard/CSupercow.h"

CPlaceholderActor* CreateJunkyardActor(int classId)
{
	switch (classId)
	{
	case 13:
		return new CDog();
	case 14:
		return new CRaven();
	case 24:
		return new CGarbageTruckBoss();
	case 25:
		return new CChunkManager();
	case 27:
		return new CConveyBelt();
	case 45:
		return new CRefrigerator();
	case 46:
		return new CSupercow();
	default:
		return nullptr;
	}
}
