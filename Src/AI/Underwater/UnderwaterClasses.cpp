// The underwater world's class rows.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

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
// The class list in Underwater.inc is expanded in place, so the classes it names need their
// headers included above. The macros are undefined afterwards.
const ActorClassRow UnderwaterRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Underwater.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> UnderwaterClasses()
{
	// The array is static, so the returned span does not dangle.
	return UnderwaterRows;
}
