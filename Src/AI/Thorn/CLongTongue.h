#pragma once
// A thorn-world creature with a long tongue. The in-and-out kind hides in
// the ground, comes out when a hero is near, lashes at one in reach and
// hops while one is farther; a hit sends it under for a while. The flip
// kind stands and lashes for ever, turning after each lash, until a hit of
// attack type 2 removes it.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Thorn/CLongTongueTuning.h"
#include "Game/LevelData/ActorClassIds.h"

class CLongTongue final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CLongTongue;
	static constexpr int WORD_TYPE = 21;
	static constexpr int TYPE_IN_OUT = 0;
	static constexpr int TYPE_FLIP = 1;
	// The hero's damage table row of the lash.
	static constexpr int ATTACK_LASH = 25;
	// The hit that removes the flip kind.
	static constexpr int ATTACK_TYPE_REMOVES = 2;
	static constexpr float GRAVITY = 2200.f;
	static constexpr float HOP_SPEED = 500.f;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_LONG_TONGUE};

	CLongTongue();

	bool InitFromRecord(const ActorRecord& record) override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void RefreshLua() override;
	bool Release() override { return true; }

	int GetKind() const { return m_type; }
	bool IsReady() const { return m_ready; }
	void SetReady(bool ready) { m_ready = ready; }
	int GetHurtTimer() const { return m_hurtTimer; }
	void SetHurtTimer(int ms) { m_hurtTimer = ms; }
	const CLongTongueTuning& Tuning() const { return m_tuning; }
	// Back at its home point.
	void ResetPosition();
	// Visible, ready and at home: it comes out.
	void ComeOut();
	// Some hero with |dx| and |dy| (whole px) both below `range`.
	bool AnyHeroWithin(int range);
	// Some hero farther than the lash in x but within the coming-out distance.
	bool AnyHeroInHopBand();
	// Faces `flag` when the nearest hero in x is on its left, else the other way.
	void SetFace2NearestHero(bool flag);
	// Hurts every hero its box touches; the number hurt.
	int Lash();

private:
	CLongTongueTuning m_tuning;
	zov::core::vector2df m_homePos;
	int m_type = TYPE_IN_OUT;
	int m_hurtTimer = 0;
	bool m_ready = true;
};
