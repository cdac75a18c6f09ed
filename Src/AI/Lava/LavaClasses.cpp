// The lava world's class rows.
#include "AI/Framework/ActorClasses.h"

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
    {CGrimtab::CLASS_ID, "CGrimtab", "Grimtab", "data/2d/lv03/grim_tab.celpack", CreateActor<CGrimtab>},
    {CSnowMan::CLASS_ID, "CSnowMan", "SnowMan", "data/2d/lv03/snowman.celpack", CreateActor<CSnowMan>},
    {CShadow::CLASS_ID, "CShadow", "Shadow", "data/2d/lv03/shadow.celpack", CreateActor<CShadow>},
    {COfficeWork::CLASS_ID, "COfficeWork", "OfficeWorker", "data/2d/lv03/office_worker.celpack",
     CreateActor<COfficeWork>},
    {CGate::CLASS_ID, "CGate", "Gate", "data/2d/lv03/wheel.celpack", CreateActor<CGate>},
    {CGateControl::CLASS_ID, "CGateControl", "GateControl", "data/2d/lv03/wheel.celpack",
     CreateActor<CGateControl>},
    {CGemTransfer::CLASS_ID, "CGemTransfer", "GemTransfer", "data/2d/lv03/gem.celpack",
     CreateActor<CGemTransfer>},
    {CFireActor::CLASS_ID, "CFireActor", "Fire", "data/2d/lv03/effect_fire.celpack", CreateActor<CFireActor>},
    {CBombCat::CLASS_ID, "CBombCat", "BombCat", "data/2d/lv03/bomb_cat.celpack", CreateActor<CBombCat>},
    {CGrimtabPillar::CLASS_ID, "CGrimtabPillar", "Pillar", "data/2d/lv03/pillar.celpack",
     CreateActor<CGrimtabPillar>},
    {CGrimtabPlatform::CLASS_ID, "CGrimtabPlatform", "Platform", "data/2d/lv03/grim_tab.celpack",
     CreateActor<CGrimtabPlatform>},
};
} // namespace

std::span<const ActorClassRow> LavaClasses()
{
	return LavaRows;
}
