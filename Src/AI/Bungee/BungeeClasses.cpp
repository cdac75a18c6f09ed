// The bungee duel's class rows.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "AI/Bungee/CWeirdMouth.h"

namespace
{
#define QM_ACTOR_CLASS(cls, id, label, bank, role) {actor_class::cls, CreateActor<cls>, ActorRole::role},
#define QM_ACTOR_ROW(name, idName, id, label, bank, create, role)                                            \
	{actor_class::idName, create, ActorRole::role},
const ActorClassRow BungeeRows[] = {
#include "Game/LevelData/ActorClassRows/Bungee.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> BungeeClasses()
{
	return BungeeRows;
}
