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
    {CGrimtab::CLASS_ID, CreateActor<CGrimtab>},
    {CSnowMan::CLASS_ID, CreateActor<CSnowMan>},
    {CShadow::CLASS_ID, CreateActor<CShadow>},
    {COfficeWork::CLASS_ID, CreateActor<COfficeWork>},
    {CGate::CLASS_ID, CreateActor<CGate>},
    {CGateControl::CLASS_ID, CreateActor<CGateControl>},
    {CGemTransfer::CLASS_ID, CreateActor<CGemTransfer>},
    {CFireActor::CLASS_ID, CreateActor<CFireActor>},
    {CBombCat::CLASS_ID, CreateActor<CBombCat>},
    {CGrimtabPillar::CLASS_ID, CreateActor<CGrimtabPillar>},
    {CGrimtabPlatform::CLASS_ID, CreateActor<CGrimtabPlatform>},
};
} // namespace

std::span<const ActorClassRow> LavaClasses()
{
	return LavaRows;
}
