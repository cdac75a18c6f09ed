// The laboratory's and the intestine's class rows.
#include "Game/Level/ActorClasses.h"

#include "AI/Lab/CEyeWindow.h"
#include "AI/Lab/CGreenOrganWorm.h"
#include "AI/Lab/CLabIronCage.h"
#include "AI/Lab/CVolt.h"

namespace
{
const ActorClassRow LabRows[] = {
    {60, "CGreenOrganWorm", "GreenOrganWorm", "data/2d/lv05/green_organ.celpack",
     CreateActor<CGreenOrganWorm>},
    {77, "CEyeWindow", "EyeWindow", "data/2d/lv05/eyeball.celpack", CreateActor<CEyeWindow>},
    {78, "CLabIronCage", "IronCage", "data/2d/lv05/cage.celpack", CreateActor<CLabIronCage>},
    {79, "CVolt", "Volt", "data/2d/lv05/volt.celpack", CreateActor<CVolt>},
};
} // namespace

std::span<const ActorClassRow> LabClasses()
{
	return LabRows;
}
