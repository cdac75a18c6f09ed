// The thorn world's class rows.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Thorn/CCentipede.h"
#include "AI/Thorn/CHoneycomb.h"
#include "AI/Thorn/CLongTongue.h"
#include "AI/Thorn/CMaggot.h"
#include "AI/Thorn/CMaggotPlatform.h"
#include "AI/Thorn/CQueen.h"
#include "AI/Thorn/CQueenPlatform.h"
#include "AI/Thorn/CVulnus.h"

namespace
{
#define QM_ACTOR_CLASS(cls, id, label, bank, role) {actor_class::cls, CreateActor<cls>, ActorRole::role},
#define QM_ACTOR_ROW(name, idName, id, label, bank, create, role)                                            \
	{actor_class::idName, create, ActorRole::role},
const ActorClassRow ThornRows[] = {
#include "Game/LevelData/ActorClassRows/Thorn.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> ThornClasses()
{
	return ThornRows;
}
