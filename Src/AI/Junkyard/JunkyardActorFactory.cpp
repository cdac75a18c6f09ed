#include "AI/Junkyard/JunkyardActorFactory.h"

#include "AI/Junkyard/CDog.h"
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
	case 45:
		return new CRefrigerator();
	case 46:
		return new CSupercow();
	default:
		return nullptr;
	}
}
