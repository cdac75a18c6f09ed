#pragma once
// Builds the bungee duel's actors from their class ids.
class CActor;

namespace BungeeActorFactory
{
// Null for a class id that is not the duel's.
CActor* Create(int classId);
} // namespace BungeeActorFactory
