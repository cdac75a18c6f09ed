// The bungee duel's class rows.
#include "AI/Framework/ActorClasses.h"

#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "AI/Bungee/CWeirdMouth.h"

namespace
{
const ActorClassRow BungeeRows[] = {
    {CFlox::CLASS_ID, CreateActor<CFlox>},
    {CBungeeWorm::CLASS_ID, CreateActor<CBungeeWorm>, ActorRole::Hero},
    {CWeirdMouth::CLASS_ID, CreateActor<CWeirdMouth>},
};
} // namespace

std::span<const ActorClassRow> BungeeClasses()
{
	return BungeeRows;
}
