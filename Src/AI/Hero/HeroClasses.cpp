// The hero's class row.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Hero/CWorm.h"

namespace
{
#define QM_ACTOR_CLASS(cls, id, label, bank, role) {actor_class::cls, CreateActor<cls>, ActorRole::role},
#define QM_ACTOR_ROW(name, idName, id, label, bank, create, role)                                            \
	{actor_class::idName, create, ActorRole::role},
const ActorClassRow HeroRows[] = {
#include "Game/LevelData/ActorClassRows/Hero.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> HeroClasses()
{
	return HeroRows;
}
