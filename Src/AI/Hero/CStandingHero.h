#pragma once
// A hero record of a world that is not built yet: a main
// player that stands where the level file puts it and shows its class's
// sprite, so the level, the camera and the save data have their hero.
#include "AI/Hero/WormBase.h"

class CStandingHero : public CWormBase
{
public:
	using CActor::Init;

	bool Init(const short* record) override;
	bool LoadRes() override;
};
