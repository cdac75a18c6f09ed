#pragma once
// A seesaw's ground: its needle shape holds the hero of one player at the
// seesaw's height.
class b2Fixture;

class ISeesawGround
{
public:
	virtual ~ISeesawGround() = default;
	virtual bool IsNeedleShape(const b2Fixture* shape, int mainPlayer) const = 0;
};
