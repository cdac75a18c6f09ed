#include "DuelFighter.h"

#include "AI/Bungee/BungeeShaft.h"
#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Bungee/CFlox.h"
#include "GameState/GSLevel.h"
#include "RouteGame.h"

#include <cmath>

namespace route
{
// Named: the route tests build as one unit.
namespace duel_bot
{
using BungeeShaft::LEFT_WALL;
using BungeeShaft::RIGHT_WALL;
constexpr float kMiddle = (LEFT_WALL + RIGHT_WALL) / 2.f;
// He stays this far off a wall himself.
constexpr float kWallRoom = 120.f;
// He dashes at an opponent this near sideways and this level with him.
constexpr float kDashReach = 330.f;
constexpr float kLevelWith = 110.f;
// Sideways, he keeps this far from the opponent's side before a dash.
constexpr float kStandOff = 150.f;
// A dash is a key press: a frame down, then up.
constexpr int kTapEvery = 2;
} // namespace duel_bot

CBungeeWorm* DuelFighter::Hero(GSLevel* level)
{
	return level && level->GetMainPlayerCount() > 0 ? dynamic_cast<CBungeeWorm*>(level->GetMainHero(0))
	                                                : nullptr;
}

CFlox* DuelFighter::Opponent(GSLevel* level)
{
	if (level)
		for (CActor* a : level->GetAllActors())
			if (auto* flox = dynamic_cast<CFlox*>(a))
				return flox;
	return nullptr;
}

std::set<SDL_Keycode> DuelFighter::Keys(const CBungeeWorm& hero, const CFlox& flox, int frame)
{
	using namespace duel_bot;
	const float x = hero.GetX(), fx = flox.GetX();
	// Push toward the wall nearer the opponent; stand on its middle side.
	const float push = fx >= kMiddle ? 1.f : -1.f;
	const float stand = fx - push * kStandOff;
	if (x < LEFT_WALL + kWallRoom)
		return {GameKey("Right")};
	if (x > RIGHT_WALL - kWallRoom)
		return {GameKey("Left")};
	const float dx = fx - x;
	const bool onItsSide = dx * push > 0.f;
	const bool level = std::fabs(flox.GetY() - hero.GetY()) < kLevelWith;
	if (onItsSide && level && std::fabs(dx) < kDashReach)
	{
		// Face it, then dash.
		std::set<SDL_Keycode> keys{GameKey(push > 0.f ? "Right" : "Left")};
		if (frame % kTapEvery == 0)
			keys.insert(GameKey("Jump"));
		return keys;
	}
	if (std::fabs(stand - x) < 20.f)
		return {};
	return {GameKey(stand > x ? "Right" : "Left")};
}

void DuelFighter::Frame(RouteGame& game, int frame)
{
	GSLevel* level = game.Level();
	const bool help = level && (level->IsTutorialPictureShown() || level->IsHintDialogOpen());
	std::set<SDL_Keycode> keys;
	const CBungeeWorm* hero = Hero(level);
	const CFlox* flox = Opponent(level);
	if (level && hero && flox && level->IsLoadingEnded() && !help)
		keys = Keys(*hero, *flox, frame);
	game.Frame(keys, help && frame % 2 == 0);
}
} // namespace route
