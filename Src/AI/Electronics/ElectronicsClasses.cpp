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
    {CLaserCamera::CLASS_ID, "CLaserCamera", "LaserCamera", "data/2d/lv_elect/elect_cam.celpack",
     CreateActor<CLaserCamera>},
    {CElectLightening::CLASS_ID, "CElectLightening", "ElectLightening",
     "data/2d/lv_elect/effect_elect_lightening.celpack", CreateActor<CElectLightening>},
    {kSoftwareDiskPlatformClassId, "CSoftwareDiskPlatform", "SoftwareDiskPlatform",
     "data/2d/lv_elect/elect_disk.celpack", RefuseDiscPlatformRecord},
    {CBombCapacitor::CLASS_ID, "CBombCapacitor", "BombCapacitor",
     "data/2d/lv_elect/elect_capacitance.celpack", CreateActor<CBombCapacitor>},
    {CElectSwitch::CLASS_ID, "CElectSwitch", "ElectSwitch", "data/2d/lv_elect/fan_button.celpack",
     CreateActor<CElectSwitch>},
    {CLava::CLASS_ID, "CLava", "LavaFinal", "data/2d/level_end/lava.celpack", CreateActor<CLava>},
    {CRock::CLASS_ID, "CRock", nullptr, "data/2d/level_end/rock.celpack", CreateActor<CRock>},
    {CSpider::CLASS_ID, "CSpider", "Spider", "data/2d/lv_elect/elect_spider.celpack", CreateActor<CSpider>},
    {CBeauty::CLASS_ID, "CBeauty", "Beauty", "data/2d/level_end/sister.celpack", CreateActor<CBeauty>},
    // The scene's hero is drawn from the hero's own bank.
    {CBaxFinal::CLASS_ID, "CBaxFinal", "BaxFinal", "data/2d/bax_all.celpack", CreateActor<CBaxFinal>},
    // The second level's columns, bees and USB snakes.
    {CDvdTower::CLASS_ID, "CDvdTower", "DvdTower", "data/2d/lv_elect/dvdrom.celpack", CreateActor<CDvdTower>},
    {CDvdTowerManager::CLASS_ID, "CDvdTowerManager", "DvdTowerManager", "data/2d/lv_elect/dvdrom.celpack",
     CreateActor<CDvdTowerManager>},
    {CElectBee::CLASS_ID, "CElectBee", "ElectBee", "data/2d/lv_elect/elect_bee.celpack",
     CreateActor<CElectBee>},
    {CUsbSnake::CLASS_ID, "CUsbSnake", "UsbSnake", "data/2d/lv_elect/usbsnake.celpack",
     CreateActor<CUsbSnake>},
};
} // namespace

std::span<const ActorClassRow> ElectronicsClasses()
{
	return ElectronicsRows;
}
