// The lava world's class rows.
#include "Game/Level/ActorClasses.h"

#include "AI/Lava/CBombCat.h"
#include "AI/Lava/CFireActor.h"
#include "AI/Lava/CGate.h"
#include "AI/Lava/CGateControl.h"
#include "AI/Lava/CGemTransfer.h"
#include "AI/Lava/CGrimtab.h"
#include "AI/Lava/CGrimtabPillar.h"
#include "AI/Lava/CGrimtabPlatform.h"
#include "AI/Lava/COfficeWork.h"
#include "AI/Lava/CShadow.h"
#include "AI/Lava/CSnowMan.h"

namespace
{
const ActorClassRow LavaRows[] = {
    {28, "CGrimtab", "Grimtab", "data/2d/lv03/grim_tab.celpack", CreateActor<CGrimtab>},
    {30, "CSnowMan", "SnowMan", "data/2d/lv03/snowman.celpack", CreateActor<CSnowMan>},
    {35, "CShadow", "Shadow", "data/2d/lv03/shadow.celpack", CreateActor<CShadow>},
    {38, "COfficeWork", "OfficeWorker", "data/2d/lv03/office_worker.celpack", CreateActor<COfficeWork>},
    {42, "CGate", "Gate", "data/2d/lv03/wheel.celpack", CreateActor<CGate>},
    {43, "CGateControl", "GateControl", "data/2d/lv03/wheel.celpack", CreateActor<CGateControl>},
    {47, "CGemTransfer", "GemTransfer", "data/2d/lv03/gem.celpack", CreateActor<CGemTransfer>},
    {49, "CFireActor", "Fire", "data/2d/lv03/effect_fire.celpack", CreateActor<CFireActor>},
    {51, "CBombCat", "BombCat", "data/2d/lv03/bomb_cat.celpack", CreateActor<CBombCat>},
    {53, "CGrimtabPillar", "Pillar", "data/2d/lv03/pillar.celpack", CreateActor<CGrimtabPillar>},
    {56, "CGrimtabPlatform", "Platform", "data/2d/lv03/grim_tab.celpack", CreateActor<CGrimtabPlatform>},
};
} // namespace

std::span<const ActorClassRow> LavaClasses()
{
	return LavaRows;
}
