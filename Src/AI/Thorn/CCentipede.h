#pragma once
// A thorn-world centipede lurking in the ground: it lunges at a hero who
// comes close and cuts a visible hero it touches in two. Hit, it bleeds a
// drop of blood that hurts on contact; killed, it bursts into seven drops
// and is gone for good once they are.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Thorn/CCentipedeTuning.h"
#include "AI/Thorn/ThrownBlobs.h"
#include "Game/LevelData/ActorClassIds.h"

class CCentipede final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CCentipede;
	static constexpr int DROPS = 7;
	// The hero's damage table row of the lunge (its cut); drops hurt as stings.
	static constexpr int ATTACK_CUT = 24;
	// How far below the camera's centre a drop counts as gone (px).
	static constexpr float DROP_GONE_BELOW = 720.f;
	static constexpr float DROP_PULL = 4200.f;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_CENTIPEDE};

	CCentipede();
	~CCentipede() override;

	bool InitFromRecord(const ActorRecord& record) override;
	bool LoadRes() override;
	void Update(float ms) override;
	void Draw() override;
	bool HasCollision() override { return false; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	bool Release() override;

	// A hero within the lunge ranges (strictly).
	bool IsHeroInReach();
	// Cuts every visible hero its box touches; the number cut.
	int Lunge();
	// The first attacker's blow: bleeds one drop, or dies in seven.
	void TakeHit();
	bool IsHurt() const { return m_hurt; }
	void SetHurt(bool hurt) { m_hurt = hurt; }
	CExudant* Drop(int i) const { return m_drops[i]; }
	const CCentipedeTuning& Tuning() const { return m_tuning; }

private:
	void ThrowDrop(int i, float vyLow);

	CCentipedeTuning m_tuning;
	ThrownBlobs m_drops;
	bool m_hurt = false;
};
