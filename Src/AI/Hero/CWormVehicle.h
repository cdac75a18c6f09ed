#pragma once
// What the hero asks of a vehicle he rides (the submarine, the big rat), and
// how they talk. A vehicle carries its own tag of the vehicles group
// (RQ_MESSAGE_TAG_SUBMARINE, RQ_MESSAGE_TAG_BIG_MOUSE) and:
//  - every frame its offer stands, sends the hero {its tag, kInvite, 0, 0,
//    itself}; he gets on from a jump or an air whip (the big rat: only while
//    he falls; the submarine also when he walks into it) when IsAvailable()
//    holds;
//  - hears in its ReceiveMsg {RQ_MESSAGE_TAG_WORM, kInvite, 0, 0, hero}, its
//    one notice that he is aboard;
//  - keeps its position meaningful: the riding hero stands at it plus the
//    hero's WORM_SUBMARINE_STAND_OFFSET_X / _Y every frame;
//  - lets him go with {its tag, kLeave, param, 0, itself}: a submarine's
//    non-zero param (2 out of time, 3 destroyed) takes him down with it;
//  - a submarine that begins to crash sends {its tag, kCrash, 1, 0, itself}:
//    the hero is shown struck; when the crash is over it takes his hit
//    points and lets him go, and he dies there.
// A vehicle class derives from it beside its actor base; a sender without it
// is always available.
class CActor;

class CWormVehicle
{
public:
	static constexpr int kInvite = 0x400;
	static constexpr int kLeave = 0x800;
	static constexpr int kCrash = 0x1000;

	virtual ~CWormVehicle() = default;
	// Whether the hero may get on now.
	virtual bool IsAvailable() const { return true; }

	static bool IsAvailable(const CActor* sender);
};
