// The hero's class row.
#include "Game/Level/ActorClasses.h"

#include "AI/Hero/CWorm.h"

namespace
{
const ActorClassRow HeroRows[] = {
    {CWorm::CLASS_ID, "CWorm", nullptr, "data/2d/bax.celpack", CreateActor<CWorm>, ActorRole::Hero},
};
} // namespace

std::span<const ActorClassRow> HeroClasses()
{
	return HeroRows;
}
