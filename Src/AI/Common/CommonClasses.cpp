// The rows of the objects every world shares.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Common/CArmor.h"
#include "AI/Common/CArrowRoad.h"
#include "AI/Common/CBalloon.h"
#include "AI/Common/CCheckPoint.h"
#include "AI/Common/CElectFan.h"
#include "AI/Common/CLucencyWall.h"
#include "AI/Common/CRollUpFan.h"
#include "AI/Common/CRoller.h"
#include "AI/Common/CSlidePlatform.h"
#include "AI/Common/CTransferBelt.h"
#include "AI/Common/CWheel.h"

namespace
{
#define QM_ACTOR_CLASS(cls, id, label, bank, role) {actor_class::cls, CreateActor<cls>, ActorRole::role},
#define QM_ACTOR_ROW(name, idName, id, label, bank, create, role)                                            \
	{actor_class::idName, create, ActorRole::role},
const ActorClassRow CommonRows[] = {
#include "Game/LevelData/ActorClassRows/Common.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> CommonClasses()
{
	return CommonRows;
}
