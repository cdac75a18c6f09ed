#pragma once
// A venom drop the spider spits: it forms at the spider's mouth, lets go,
// falls with the spider's sideways speed, hurts the first hero it touches
// and bursts there or on the ground, then is free again. Only its spider
// keeps, wakes, moves and draws it.
#include "AI/Electronics/CVenomTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"

#include <memory>

class CVenom final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = 104;
	static constexpr const char* kBank = "data/2d/lv_elect/elect_spider_mucus.celpack";
	// The hero's damage table row of a drop.
	static constexpr int ATTACK_VENOM = 41;
	// The bank frame at which a forming drop lets go.
	static constexpr int LET_GO_FRAME = 4;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_VENOM};

	CVenom();

	// A free drop at the owner's place, facing as it does; null when it cannot load.
	static std::unique_ptr<CVenom> Make(const CActor& owner);

	bool InitFromRecord(const ActorRecord& record) override;
	// The drop's class has no row: it names its bank itself.
	bool LoadRes() override { return Load(kBank, true); }
	void Reset() override;
	using CLevelActor::Update;
	void Update(float ms) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool IsDead() override { return m_free; }
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>&) override { return !m_free; }
	// Free, or out of the view: it sleeps, free.
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	bool Release() override { return true; }

	// Forming at (x, y), turned by `angle`, to fall with vx once it lets go.
	void Launch(float x, float y, float angle, float vx);
	void Free();
	bool IsFree() const { return m_free; }
	bool HasLanded() const { return m_landed; }
	void ClearLanded() { m_landed = false; }
	float GetAngle() const { return m_angle; }
	void SetAngle(float angle) { m_angle = angle; }
	// The bank frame the current animation shows.
	int ShownFrame() const;
	// Starts the fall: the launch speed, the pull down.
	void StartFall();
	// Turns toward the fall, by whole radians only.
	void FollowFall();
	// Hurts the first hero it touches; false when none.
	bool Attack();

private:
	CVenomTuning m_tuning;
	float m_angle = 0.f;
	float m_launchVX = 0.f;
	bool m_free = true;
	bool m_landed = false;
};
