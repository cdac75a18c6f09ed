#pragma once
// An arrow sign (class 146): one arrow the record's flip flags mirror and
// turn, so it points in eight directions. No body, no behaviour.
#include "AI/Framework/Actor.h"

class CArrowRoad final : public CActor
{
public:
	CArrowRoad();

	using CActor::Init;
	bool Init() override;
	bool Init(const short* record) override;
	void Activate() override;
};
