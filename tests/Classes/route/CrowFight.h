#pragma once
// Fights the crow in its arena as a player does: faces it and shoots until a
// shot stuns it, then runs under it and whips it, tapping away the help and
// the boss hint.
#include <string>

namespace route
{
class RouteGame;

// The frames until the crow's level ends, or -1 with the reason.
int FightCrow(RouteGame& game, std::string& why);
} // namespace route
