#pragma once
// A stand-in actor for tests, benchmarks and the editor's fuzzer: it keeps
// its record, stands at the record's place and depth, shows frame 0 of its
// class's sprite bank and becomes active near the camera, with no states.
#include "AI/Framework/CLevelActor.h"

class CPlaceholderActor final : public CLevelActor
{
public:
	CPlaceholderActor() = default;

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::GetSprite;
	using CLevelActor::Update;

	// The bank of the class's sprite row; false when the class has none or it
	// cannot be loaded.
	bool LoadRes() override { return LoadSprite(); }
	// Its sprite alone moves: no states.
	void Update(float ms) override { GetSprite().Update(ms); }
	void Draw() override { DrawSprite(); }
	// Back to the record's place, inactive.
	void Reset() override { ResetToRecord(); }

	void Activate() override { ActivateShown(); }
	void InActivate() override { InActivateShown(); }
	// The collision box from the shown frame's bounds.
	void InitActorColBox() override { InitSpriteColBox(); }
	bool HasCollision() override { return m_hasCollision; }
	void SetHasCollision(bool on) { m_hasCollision = on; }

	bool CheckActivate(const zov::core::rect<float>& view) override { return CheckActivateShown(view); }
	bool CheckInActivate(const zov::core::rect<float>& view) override { return CheckInActivateShown(view); }

private:
	bool m_hasCollision = false;
};
