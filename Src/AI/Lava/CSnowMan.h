#pragma once
// The lava world's snowman: it pops up at random places, throws one to three
// fireballs at the heroes (more as it weakens) and ducks away when whipped.
// Beaten, it melts in a shower of splashes and opens the way on: the level's
// transfer trigger and its hidden gem carrier come to where it melted, and
// the ending music starts.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lava/CSnowManTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>

class CAttachActor;
class CGemTransfer;
class CTrigger;

class CSnowMan final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CSnowMan;
	static constexpr int FIREBALL_NUM = 3;
	// Fireballs leave this far in front of it.
	static constexpr float FIREBALL_AHEAD = 180.f;
	static constexpr float GRAVITY = 2200.f;
	// The hop it melts with; it lands back where it melted (a body falling
	// out of the level would leave play before its melt ends).
	static constexpr float MELT_HOP = -1000.f;
	// Splashes burst every 100 ms for the first 4 s of the melt; after 5 s
	// the way opens.
	static constexpr unsigned SPLASH_STEP_MS = 100;
	static constexpr unsigned SPLASH_END_MS = 3999;
	static constexpr unsigned OPEN_MS = 5000;
	// The hide time: 500 ms plus a weighted part of a random 0 .. 2999.
	static constexpr unsigned HIDE_MIN_MS = 500;

	CSnowMan();
	~CSnowMan() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_SNOWMAN};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void InitActorColBox() override;
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;
	void RefreshLua() override;
	bool Release() override;

	// Finds the level's kind-3 gem and transfer trigger (each once).
	void GetGemAndTrigger();
	// On: the trigger and the gem where it melted, the ending music; off:
	// the trigger off. Nothing without both.
	void EnableTriggerAndGem(bool enable);
	void ActivateFireBall(int index);
	bool IsFireBallActive(int index) const;
	void SetFireBallNum(int n);
	int GetFireBallNum() const { return m_fireballCount; }
	// How long it stands before a throw of the current count.
	unsigned GetStandTime() const;
	// Hurts every hero its body meets.
	void TryToAttack();
	// This frame's blow: hit points off; a whip or a plasma shot sends it
	// into hiding.
	void TakeHit();
	// The fireballs of a throw at these hit points: 1, 2 or 3.
	int FireBallsFor(int hp) const;
	// A hide time from a roll of 0 .. 2999 and the current count.
	unsigned HideTimeFor(int roll) const;

	const CSnowManTuning& Tuning() const { return m_tuning; }
	const CAttachActor* GetFireBall(int i) const { return m_fireballs[static_cast<size_t>(i)]; }
	CGemTransfer* GetGem() const { return m_gem; }
	CTrigger* GetTrigger() const { return m_trigger; }
	unsigned GetTimer() const { return m_timer; }
	unsigned GetHideTime() const { return m_hideTime; }
	bool IsHurt() const { return m_hurt; }
	const zov::core::vector2df& GetDeathPos() const { return m_deathPos; }
	// Splash bursts so far in its melt.
	int GetSplashes() const { return m_splashes; }

private:
	friend class CSnowManStand;
	friend class CSnowManFire;
	friend class CSnowManHide;
	friend class CSnowManDie;

	CSnowManTuning m_tuning;
	std::array<CAttachActor*, FIREBALL_NUM> m_fireballs{};
	CTrigger* m_trigger = nullptr;
	CGemTransfer* m_gem = nullptr;
	zov::core::vector2df m_deathPos;
	int m_fireballCount = 1;
	unsigned m_timer = 0;
	unsigned m_hideTime = 0;
	int m_splashes = 0;
	bool m_hurt = false;
	bool m_disabled = false;
};
