// The hero's class row.
#include "AI/Framework/ActorClasses.h"

#include "AI/Hero/CWorm.h"

namespace
{
const ActorClassRow HeroRows[] = {
    {CWorm::CLASS_ID, CreateActor<CWorm>, ActorRole::Hero},
};
} // namespace

std::span<const ActorClassRow> HeroClasses()
{
	return HeroRows;
}
