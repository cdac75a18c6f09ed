#pragma once
// What the hero asks of an enemy that grabs him (the UFO, the muscle cat's
// biter, the USB snake, the red monster, the granny's bundle): whether it
// may grab him now and where it holds him. A grabbing class derives from it
// beside its actor base; a sender without it never blocks and holds him at
// its own position.
#include "core/vector2d.h"

class CActor;
struct RQ_MESSAGE_PACK;

class CWormGrabber
{
public:
	virtual ~CWormGrabber() = default;
	// The grab-blocking flag of the UFO and the red monster.
	virtual bool IsGrabBlocked() const { return false; }
	// Where a held hero is put every frame: the biter's punch point, the
	// bundle's point.
	virtual zov::core::vector2df GetHoldPoint() const = 0;

	// The actor that sent a message, or null.
	static CActor* Sender(const RQ_MESSAGE_PACK* msg);
	static bool IsBlocked(CActor* sender);
	static zov::core::vector2df HoldPoint(CActor* sender);
};
