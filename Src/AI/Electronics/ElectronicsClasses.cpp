// The electronics world's and the final level's class rows. The circling
// disc is the thorn queen's platform in its disc shape: its row stands with
// the thorn world's.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Electronics/CBaxFinal.h"
#include "AI/Electronics/CBeauty.h"
#include "AI/Electronics/CBombCapacitor.h"
#include "AI/Electronics/CDvdTower.h"
#include "AI/Electronics/CDvdTowerManager.h"
#include "AI/Electronics/CElectBee.h"
#include "AI/Electronics/CElectLightening.h"
#include "AI/Electronics/CElectSwitch.h"
#include "AI/Electronics/CLaserCamera.h"
#include "AI/Electronics/CLava.h"
#include "AI/Electronics/CRock.h"
#include "AI/Electronics/CSpider.h"
#include "AI/Electronics/CUsbSnake.h"

namespace
{
// The disc-platform record is refused: the level keeps nothing of it (the
// discs heroes ride are the queen's platforms in the thorn world's rows).
CActor* RefuseDiscPlatformRecord(IActorLevel&)
{
	return nullptr;
}

const ActorClassRow ElectronicsRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Electronics.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> ElectronicsClasses()
{
	return ElectronicsRows;
}
