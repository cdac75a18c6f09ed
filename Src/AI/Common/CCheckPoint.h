#pragma once
// The checkpoint sign (class 90): the first live hero touching it makes it
// every hero's rebirth point, with a cheer when it was nobody's yet; it shows
// its reached look while the checkpoint store holds it.
#include "AI/Framework/Actor.h"

class CWorm;

class CCheckPoint final : public CActor
{
public:
	static constexpr int kAnimWaiting = 0;
	static constexpr int kAnimReached = 6;

	CCheckPoint();

	using CActor::Update;
	void Activate() override;
	void Update() override;
	// The id the store records: a negative one is no checkpoint.
	int GetCheckPointId() const { return m_nID; }
	// Whether this frame's touch cheered.
	bool HasCheered() const { return m_bCheered; }

private:
	bool m_bCheered = false;
};
