#pragma once
// A pickup shaken out of a treasure box: falls under gravity onto the level's
// ground carrying one dynamic pickup of the level's manager, which draws and
// hands it out; after five seconds the pickup disappears.
#include "AI/Common/BonusManager.h"
#include "AI/Framework/Actor.h"

class CBonusActor final : public CActor
{
public:
	static constexpr unsigned kLifeTimeMs = 4999;

	CBonusActor(EBONUS_TYPE type, BonusManager& manager);
	~CBonusActor() override;

	using CActor::Init;
	using CActor::Update;
	bool Init() override;
	bool LoadRes() override;
	void Activate() override;
	void SetPosition(float x, float y, float z = 0.f) override;
	void Update(float ms) override;
	bool Release() override;
	bool HasCollision() override { return true; }

	EBONUS_TYPE GetBonusType() const { return m_eBonusType; }
	// Null once the manager dropped the record (a level reset).
	stBonus* GetBonus() { return m_rManager.GetDynamicBonus(m_nBonusHandle); }
	unsigned GetLifeTime() const { return m_nLifeTime; }

private:
	BonusManager& m_rManager;
	EBONUS_TYPE m_eBonusType;
	int m_nBonusHandle = -1;
	unsigned m_nLifeTime = 0;
	bool m_bOnGround = false;
	zov::core::rect<int> m_BoundRect;
};
