#pragma once
// The pieces an actor takes from the attach-actor pool (bombs, sinkers,
// fireballs, balls, the parts and eyes it carries): taken for him, loaded
// from his own sprite bank and not aimed at, copied, and given back.
class CAttachActor;
class CActor;

class PooledPiece
{
public:
	// The piece (a new one from the pool when null) loaded from the host's
	// bank as the host's; null when there is no pool or bank, or it cannot load.
	static CAttachActor* Load(CActor& host, CAttachActor* piece);
	// The host's piece, taken from the pool for him when he has none yet;
	// null without a pool.
	static CAttachActor* Take(CActor& host, CAttachActor*& piece);
	// A copy of the piece for the same host.
	static CAttachActor* Clone(CActor& host, CAttachActor& piece);
	// Back to the pool; the pointer is cleared.
	static void Give(CAttachActor*& piece);
	// Out of the physics world, then back to the pool; the pointer is cleared.
	static void RemoveAndGive(CAttachActor*& piece);
};
