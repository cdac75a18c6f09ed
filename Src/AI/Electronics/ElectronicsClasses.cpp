// The electronics world's and the final level's class rows. The circling
// disc is the thorn queen's platform in its disc shape: its row stands with
// the thorn world's.
#include "AI/Framework/ActorClasses.h"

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
// The disc platform's class: its records are read and refused.
constexpr int kSoftwareDiskPlatformClassId = 115;

// The disc-platform record is refused: the level keeps nothing of it (the
// discs heroes ride are the queen's platforms in the thorn world's rows).
CActor* RefuseDiscPlatformRecord(IActorLevel&)
{
	return nullptr;
}

const ActorClassRow ElectronicsRows[] = {
    {CLaserCamera::CLASS_ID, CreateActor<CLaserCamera>},
    {CElectLightening::CLASS_ID, CreateActor<CElectLightening>},
    {kSoftwareDiskPlatformClassId, RefuseDiscPlatformRecord},
    {CBombCapacitor::CLASS_ID, CreateActor<CBombCapacitor>},
    {CElectSwitch::CLASS_ID, CreateActor<CElectSwitch>},
    {CLava::CLASS_ID, CreateActor<CLava>},
    {CRock::CLASS_ID, CreateActor<CRock>},
    {CSpider::CLASS_ID, CreateActor<CSpider>},
    {CBeauty::CLASS_ID, CreateActor<CBeauty>},
    {CBaxFinal::CLASS_ID, CreateActor<CBaxFinal>},
    // The second level's columns, bees and USB snakes.
    {CDvdTower::CLASS_ID, CreateActor<CDvdTower>},
    {CDvdTowerManager::CLASS_ID, CreateActor<CDvdTowerManager>},
    {CElectBee::CLASS_ID, CreateActor<CElectBee>},
    {CUsbSnake::CLASS_ID, CreateActor<CUsbSnake>},
};
} // namespace

std::span<const ActorClassRow> ElectronicsClasses()
{
	return ElectronicsRows;
}
