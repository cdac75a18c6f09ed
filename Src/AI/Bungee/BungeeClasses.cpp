// The bungee duel's class rows.
#include "AI/Framework/ActorClasses.h"

#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "AI/Bungee/CWeirdMouth.h"

namespace
{
const ActorClassRow BungeeRows[] = {
    {CFlox::CLASS_ID, "CFlox", "Flox", "data/2d/lv_bungee/suspension_monster.celpack", CreateActor<CFlox>},
    {CBungeeWorm::CLASS_ID, "CBungeeWorm", "BungeeWorm", "data/2d/lv_bungee/bax_fly.celpack",
     CreateActor<CBungeeWorm>, ActorRole::Hero},
    {CWeirdMouth::CLASS_ID, "CWeirdMouth", nullptr, "data/2d/lv_bungee/water_monster.celpack",
     CreateActor<CWeirdMouth>},
};
} // namespace

std::span<const ActorClassRow> BungeeClasses()
{
	return BungeeRows;
}
