// The electronics world's and the final level's class rows. The circling
// disc is the thorn queen's platform in its disc shape.
#include "Game/Level/ActorClasses.h"

#include "AI/Electronics/CLaserCamera.h"
#include "AI/Electronics/CLava.h"
#include "AI/Thorn/CQueenPlatform.h"

namespace
{
const ActorClassRow ElectronicsRows[] = {
    {CLaserCamera::CLASS_ID, "CLaserCamera", "LaserCamera", "data/2d/lv_elect/elect_cam.celpack",
     CreateActor<CLaserCamera>},
    {CQueenPlatform::DISC_CLASS_ID, "CQueenPlatform", nullptr, "data/2d/lv_elect/elect_disk.celpack",
     CreateActor<CQueenPlatform>},
    {145, "CLava", "LavaFinal", "data/2d/level_end/lava.celpack", CreateActor<CLava>},
};
} // namespace

std::span<const ActorClassRow> ElectronicsClasses()
{
	return ElectronicsRows;
}
