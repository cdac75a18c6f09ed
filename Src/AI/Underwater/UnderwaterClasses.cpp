// The underwater world's class rows.
#include "AI/Framework/ActorClasses.h"

#include "AI/Underwater/CBigMouse.h"
#include "AI/Underwater/CBlueDoor.h"
#include "AI/Underwater/CGoldFishTank.h"
#include "AI/Underwater/CHercules.h"
#include "AI/Underwater/CSquirrel.h"
#include "AI/Underwater/CSubmarine.h"
#include "AI/Underwater/CSwitch.h"
#include "AI/Underwater/CValve.h"

namespace
{
const ActorClassRow UnderwaterRows[] = {
    {CHercules::CLASS_ID, CreateActor<CHercules>}, {CSquirrel::CLASS_ID, CreateActor<CSquirrel>},
    {CBigMouse::CLASS_ID, CreateActor<CBigMouse>}, {CSubmarine::CLASS_ID, CreateActor<CSubmarine>},
    {CValve::CLASS_ID, CreateActor<CValve>},       {CSwitch::CLASS_ID, CreateActor<CSwitch>},
    {CBlueDoor::CLASS_ID, CreateActor<CBlueDoor>}, {CGoldFishTank::CLASS_ID, CreateActor<CGoldFishTank>},
};
} // namespace

std::span<const ActorClassRow> UnderwaterClasses()
{
	return UnderwaterRows;
}
