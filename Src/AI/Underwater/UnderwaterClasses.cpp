// The underwater world's class rows.
#include "Game/Level/ActorClasses.h"

#include "AI/Underwater/CHercules.h"
#include "AI/Underwater/CSquirrel.h"
#include "AI/Underwater/CSubmarine.h"
#include "AI/Underwater/CValve.h"

namespace
{
const ActorClassRow UnderwaterRows[] = {
    {33, "CHercules", "Hercules", "data/2d/lv_underwater/muscle_cat.celpack", CreateActor<CHercules>},
    {36, "CSquirrel", "Squirrel", "data/2d/lv_underwater/red_monster.celpack", CreateActor<CSquirrel>},
    {50, "CSubmarine", "Submarine", "data/2d/lv_underwater/submarine.celpack", CreateActor<CSubmarine>},
    {59, "CValve", "Valve", "data/2d/lv_underwater/valve.celpack", CreateActor<CValve>},
};
} // namespace

std::span<const ActorClassRow> UnderwaterClasses()
{
	return UnderwaterRows;
}
