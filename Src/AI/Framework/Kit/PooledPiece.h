#pragma once
// The pooled pieces an actor throws (bombs, sinkers, fireballs, balls): taken
// from the attach-actor pool, drawn from the thrower's own sprite bank, not
// aimed at, and given back to the pool.
class CAttachActor;
class CActor;

class PooledPiece
{
public:
	// The piece (a new one from the pool when null) loaded from the host's
	// bank as the host's; null when there is no pool or bank, or it cannot load.
	static CAttachActor* Load(CActor& host, CAttachActor* piece);
	// A copy of the piece for the same host.
	static CAttachActor* Clone(CActor& host, CAttachActor& piece);
	// Back to the pool; the pointer is cleared.
	static void Give(CAttachActor*& piece);
};
