#pragma once
// The rolled-up fan's picture (class 112): turns while it is near the
// camera; the roll-up trigger over its mouth does the launching.
#include "AI/CPlaceholderActor.h"

class CRollUpFan : public CPlaceholderActor
{
public:
	CRollUpFan();
	void Activate() override;
};
