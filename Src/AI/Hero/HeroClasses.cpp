// The hero's class row.
#include "AI/Framework/ActorClasses.h"
#include "Game/LevelData/ActorClassIds.h"

#include "AI/Hero/CWorm.h"

namespace
{
const ActorClassRow HeroRows[] = {
#include "AI/Framework/ActorCreateRows.h"
#include "Game/LevelData/ActorClassRows/Hero.inc"
};
#undef QM_ACTOR_CLASS
#undef QM_ACTOR_ROW
} // namespace

std::span<const ActorClassRow> HeroClasses()
{
	// The span views an array of static lifetime, so callers may keep it and own nothing.
	return HeroRows;
}
