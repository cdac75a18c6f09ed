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
    {CHercules::CLASS_ID, "CHercules", "Hercules", "data/2d/lv_underwater/muscle_cat.celpack",
     CreateActor<CHercules>},
    {CSquirrel::CLASS_ID, "CSquirrel", "Squirrel", "data/2d/lv_underwater/red_monster.celpack",
     CreateActor<CSquirrel>},
    {CBigMouse::CLASS_ID, "CBigMouse", "BigMouse", "data/2d/lv_underwater/rat.celpack",
     CreateActor<CBigMouse>},
    {CSubmarine::CLASS_ID, "CSubmarine", "Submarine", "data/2d/lv_underwater/submarine.celpack",
     CreateActor<CSubmarine>},
    {CValve::CLASS_ID, "CValve", "Valve", "data/2d/lv_underwater/valve.celpack", CreateActor<CValve>},
    {CSwitch::CLASS_ID, "CSwitch", "Switch", "data/2d/lv_underwater/switch.celpack", CreateActor<CSwitch>},
    {CBlueDoor::CLASS_ID, "CBlueDoor", "BlueDoor", "data/2d/lv_underwater/bluedoor.celpack",
     CreateActor<CBlueDoor>},
    {CGoldFishTank::CLASS_ID, "CGoldFishTank", "GoldFishTank", "data/2d/lv_underwater/fish.celpack",
     CreateActor<CGoldFishTank>},
};
} // namespace

std::span<const ActorClassRow> UnderwaterClasses()
{
	return UnderwaterRows;
}
