// The underwater world's class rows.
#include "Game/Level/ActorClasses.h"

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
    {33, "CHercules", "Hercules", "data/2d/lv_underwater/muscle_cat.celpack", CreateActor<CHercules>},
    {36, "CSquirrel", "Squirrel", "data/2d/lv_underwater/red_monster.celpack", CreateActor<CSquirrel>},
    {37, "CBigMouse", "BigMouse", "data/2d/lv_underwater/rat.celpack", CreateActor<CBigMouse>},
    {50, "CSubmarine", "Submarine", "data/2d/lv_underwater/submarine.celpack", CreateActor<CSubmarine>},
    {59, "CValve", "Valve", "data/2d/lv_underwater/valve.celpack", CreateActor<CValve>},
    {66, "CSwitch", "Switch", "data/2d/lv_underwater/switch.celpack", CreateActor<CSwitch>},
    {67, "CBlueDoor", "BlueDoor", "data/2d/lv_underwater/bluedoor.celpack", CreateActor<CBlueDoor>},
    {118, "CGoldFishTank", "GoldFishTank", "data/2d/lv_underwater/fish.celpack", CreateActor<CGoldFishTank>},
};
} // namespace

std::span<const ActorClassRow> UnderwaterClasses()
{
	return UnderwaterRows;
}
