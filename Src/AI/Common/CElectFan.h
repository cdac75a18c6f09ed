#pragma once
// The electric fan of the electronics world (class 120), as far as the hero
// reads it: the air's angle (radians, 0 blows straight up, positive toward
// +x) and strength, and the message that puts a hero into its air stream for
// the frame. The fan's own area test comes with its world.
#include "AI/CPlaceholderActor.h"

class CElectFan : public CPlaceholderActor
{
public:
	CElectFan();

	// The hero is in the air stream this frame.
	void Blow(CActor* hero);

	float m_fAngle = 0.f;
	float m_fStrength = 0.f;
};
