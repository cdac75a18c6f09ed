// The bungee duel's class rows.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "AI/Bungee/CWeirdMouth.h"

namespace
{
// BungeeClasses returns a span into this static table, so it stays valid for the whole run. The
// row macros must be defined before the .inc expands.
const ActorClassRow BungeeRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Bungee.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> BungeeClasses()
{
	return BungeeRows;
}
