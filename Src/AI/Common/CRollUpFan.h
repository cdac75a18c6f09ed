#pragma once
// The rolled-up fan's picture (class 112): turns while it is near the
// camera; the roll-up trigger over its mouth does the launching.
#include "AI/Framework/Actor.h"

class CRollUpFan final : public CActor
{
public:
	CRollUpFan();
	void Activate() override;
};
