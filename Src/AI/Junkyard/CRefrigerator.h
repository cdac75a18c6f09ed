#pragma once
// The fridge that hangs over the cow: three head bumps from below, or the
// hero's weapons while the cow is in view, bring it down; it falls on the
// cow, which launches, and the triggers bound to it switch off for good.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CRefrigerator final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CRefrigerator;
	static constexpr int MAX_HP = 200;
	static constexpr float G = 2200.f;

	CRefrigerator();

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_REFRIGERATOR};

	bool LoadRes() override;
	void Activate() override;
	void Update(float ms) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	// Once active it keeps its state and stays active wherever the camera is.
	void InActivate() override {}
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float, float) override { return false; }
	void Reset() override;
	void CreatePhysics(b2World* world) override;
	void InitActorColBox() override;
	bool Release() override { return true; }
	void SetSupercow(CActor* cow) { m_pSupercow = cow; }
	CActor* GetSupercow() const { return m_pSupercow; }
	// Whether a shape is the fridge's own circle.
	bool IsCircle(const b2Fixture* shape) const { return shape && shape == m_pShape; }

private:
	friend class CRefrigeratorStateFall;

	// The block a hero bumps from below.
	ShapeProperties m_BlockProperties;
	bool m_bBounced = false;
	CActor* m_pSupercow = nullptr;
};
