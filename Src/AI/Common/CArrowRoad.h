#pragma once
// An arrow sign (class 146): one arrow the record's flip flags mirror and
// turn, so it points in eight directions. No body, no behaviour.
#include "AI/CPlaceholderActor.h"

class CArrowRoad : public CPlaceholderActor
{
public:
	using CPlaceholderActor::Init;
	bool Init(const ActorRecord& record) override;
	void Activate() override;
};
