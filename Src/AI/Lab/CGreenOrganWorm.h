#pragma once
// A floating green organ of the laboratory. It blinks into view (no weapon
// aims at it meanwhile), then lunges at the nearest hero again and again,
// hurting any hero it touches who is not ramming it. Any hit kills it: a
// hero's body attack leaves only a puff, anything else bursts it into three
// small worms that fall, crawl at the nearest hero, leap at him and hurt by
// touch until they are killed. The worms come from the attach-actor pool
// and are the organ's to update, draw and give back.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lab/CGreenOrganWormTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>

class CAttachActor;

class CGreenOrganWorm final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CGreenOrganWorm;
	static constexpr int WORMS = 3;
	// The worms' collision kind among the attach actors.
	static constexpr int WORM_KIND = 9;
	// The hero's row of the enemy attacks its touch deals ("general").
	static constexpr int ATTACK_KIND = 2;
	// The hero's body attack, as it records itself.
	static constexpr int BODY_ATTACK = 3;
	static constexpr float WORM_GRAVITY = 2200.f;
	static constexpr float WORM_MAX_FALL = 1000.f;
	// A worm this near its hero (x, strictly) leaps.
	static constexpr float WORM_LEAP_REACH = 50.f;

	CGreenOrganWorm();
	~CGreenOrganWorm() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_GREEN_ORGAN_WORM};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void Activate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void RefreshLua() override;
	bool HasCollision() override { return false; }
	bool Release() override;

	// The boxes meet (strictly).
	bool IsCollisionWithHero(int hero);
	// Touch damage to every hero it meets who is not ramming it.
	void TryToAttack();
	// The state a recorded hit leads to (always death), or null.
	CState* CheckAttack();
	// The three worms out at their places around it, falling.
	void ActiveWorms();

	const CGreenOrganWormTuning& Tuning() const { return m_Tuning; }
	float GetTimer() const { return m_fTimer; }
	bool KilledByBody() const { return m_bKilledByBody; }
	CAttachActor* GetWorm(int i) const { return m_worms[static_cast<std::size_t>(i)]; }
	int ActiveWormCount() const;

private:
	friend class CGreenOrganWormNormal;
	friend class CGreenOrganWormAttack;

	// Every worm still out back in, off the physics.
	void PutWormsAway();

	std::array<CAttachActor*, WORMS> m_worms{};
	float m_fTimer = 0.f;
	bool m_bKilledByBody = false;
	CGreenOrganWormTuning m_Tuning;
};
