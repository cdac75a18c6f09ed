#pragma once
// The intestine's boss: a heavy blob that drops into its arena, lands with
// an acid splash, squeezes acid at a hero who stands close and otherwise
// jumps at one. Whip hits hurt it at once, but not while it is hurt; a gun
// hit hurts it and leaves it unaimable and deaf to hits for a while. It bursts into blood drops and
// ends the level when its hit points run out. Only its boss trigger wakes
// it, and it keeps the heroes and itself inside the arena.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>

class CAttachActor;

class COrganBoss final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::COrganBoss;
	// Enemy attack kinds of the body (and the landing splash) and the acid,
	// and the kind the hero records them by.
	static constexpr int BODY_ATTACK_KIND = 22;
	static constexpr int ACID_ATTACK_KIND = 23;
	static constexpr int RECORD_KIND = 37;
	static constexpr float BODY_RADIUS = 70.f;
	static constexpr float BODY_CENTRE_Y = -42.f;
	// The arena's fixed bounds, for the boss and (on the right) the heroes.
	static constexpr float ARENA_LEFT = 14.f;
	static constexpr float ARENA_RIGHT = 1000.f;
	static constexpr float ARENA_TOP = 484.f;
	static constexpr float ARENA_BOTTOM = 1203.f;
	static constexpr int SQUEEZE_RANGE = 250;
	static constexpr int FAR_JUMP_RANGE = 500;
	static constexpr float FAR_JUMP_SPEED = 600.f;
	static constexpr float NEAR_JUMP_SPEED = 300.f;
	static constexpr float JUMP_SPEED_Y = -2200.f;
	static constexpr float JUMP_GRAVITY = 5000.f;
	static constexpr float SHOW_SPEED_X = 200.f;
	static constexpr float SHOW_GRAVITY = 2000.f;
	static constexpr int GUN_INVINCIBLE_MS = 2000;
	static constexpr int SQUIRT_COUNT = 3;
	static constexpr int BLOOD_COUNT = 4;

	COrganBoss();
	~COrganBoss() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_ORGAN_BOSS};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Update(float ms) override;
	void Draw() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	using CLevelActor::CheckActivate;
	bool CheckActivate(const zov::core::rect<float>&) override { return false; }
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(const zov::core::rect<float>&) override { return false; }
	void InitActorColBox() override;
	void RefreshLua() override;
	bool Release() override;

	// True while a gun hit's pause runs; once it is over the heroes may aim
	// at it again.
	bool IsInvincible();
	void SpillLandFallAcid();
	void SqueezeAcid();
	void SpillBlood();
	// Starts a gun hit's pause.
	void StartInvincibility();

	bool Landed() const { return m_bLanded; }
	void SetLanded(bool landed) { m_bLanded = landed; }
	bool LandingHandled() const { return m_bLandingHandled; }
	void SetLandingHandled(bool handled) { m_bLandingHandled = handled; }
	CActor* Target() const { return m_pTarget; }
	void SetTarget(CActor* target) { m_pTarget = target; }
	int InvincibleMs() const { return m_nInvincibleMs; }
	int SqueezeIndex() const { return m_nSqueeze; }
	const std::array<CAttachActor*, SQUIRT_COUNT>& Squirts() const { return m_squirts; }
	const std::array<CAttachActor*, BLOOD_COUNT>& BloodDrops() const { return m_blood; }
	CAttachActor* Splash() const { return m_pSplash; }

	// Whether two actors' boxes in the world overlap.
	static bool IsTwoActorsTouched(CActor& a, CActor& b);

private:
	void AttackHeroes();
	// Shown once, then hidden when its animation is over.
	static void HideWhenEnded(CAttachActor* piece);

	std::array<CAttachActor*, SQUIRT_COUNT> m_squirts{};
	std::array<CAttachActor*, BLOOD_COUNT> m_blood{};
	CAttachActor* m_pSplash = nullptr;
	CActor* m_pTarget = nullptr;
	int m_nSqueeze = 0;
	int m_nInvincibleMs = 0;
	bool m_bLanded = false;
	bool m_bLandingHandled = false;
};
