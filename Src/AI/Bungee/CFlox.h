#pragma once
// The bungee duel's opponent (class id 44): a creature on its own elastic
// rope beside the hero. Contacts bump the hero and throw it back spraying
// slime drops; quick contacts start its spinning attack; each wall hit costs
// it rope and hit points until the rope snaps. Its round states
// (CFloxStates) run its rope, chase and the end of each round.
#include "AI/Bungee/CFloxTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"
#include "Utility/AnimObject2D.h"
#include "core/vector2d.h"

class CBungeeWorm;
class UniqueTimer;

class CFlox final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CFlox;
	static constexpr int kDrops = 100;
	static constexpr int kPlayers = 4;

	CFlox();
	~CFlox() override;

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Init;
	using CLevelActor::Update;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_FLOX};

	void Draw() override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	bool CheckActivate(float, float) override { return m_bCanActivate; }
	bool CheckInActivate(float, float) override { return false; }
	void RefreshLua() override;
	bool Init() override;
	bool Release() override;

	void ResetToInitPos();
	// Its hit points are gone: the rope snaps at its next wall hit and a
	// hero falling now no longer replays the round.
	bool IsBeaten() { return IsDead(); }
	// The target hero once its own has finished.
	void CheckHero();
	bool IsRopeDamaged();
	bool IsHitWall();
	bool IsReadyToSpin();
	void StartChasing(float x, float y);
	void Restrict();
	bool IsTwoActorsTouched(CActor* a, CActor* b);
	CBungeeWorm* Target() const;
	// One slime drop in slot `slot` at (x, y) flying along (dx, dy).
	void EmitDrop(int slot, float x, float y, float dx, float dy, int delay);
	unsigned FrameMs();

	int GetRopeMode() const { return m_nRopeMode; }
	void SetRopeMode(int mode) { m_nRopeMode = mode; }
	bool IsSpinning() const { return m_bSpinning; }
	// A spin that never ends with every drop in use: the busiest frame it has.
	void SpinEndlessly()
	{
		m_bSpinning = true;
		m_nSpinSteps = 1 << 30;
		m_nDropCount = kDrops;
	}
	// Thrown back from a wall; over once it has recoiled.
	bool IsWallBouncing() const { return m_bWallBounce; }
	void EndWallBounce() { m_bWallBounce = false; }
	int GetRopeDamage() const { return m_nRopeDamage; }
	int GetDropCount() const { return m_nDropCount; }
	// The round's figures.
	int GetTouchesToSpin() const { return m_nTouchesToSpin; }
	float GetChaseSpeedX() const { return m_fChaseSpeedX; }
	float GetChaseSpeedY() const { return m_fChaseSpeedY; }
	float GetRecoilSpeed() const { return m_fRecoilSpeed; }

private:
	friend class CFloxRoundState;
	friend class CFloxStateBungee;
	friend class CFloxStateBungee2;
	friend class CFloxStateBungee3;

	int m_nRopeMode = 0;
	bool m_bSpinning = false;
	bool m_bWallBounce = false;
	// Thrown toward its nearer wall by a hero's dash: only such a throw costs
	// it rope at the wall, so a hero who just hangs where it bumps into him,
	// or dashes one way at a beat, wins nothing.
	bool m_bKnocked = false;
	bool m_bChasing = false;
	zov::core::vector2df m_vPushDir;
	int m_nBounceTime = 0;
	int m_nSpinStepTime = 0;
	int m_nDropTime = 0;
	AnimObject2D m_Drops[kDrops];
	zov::core::vector2df m_vDropDir[kDrops];
	int m_nDropDelay[kDrops] = {};
	int m_nDropCount = 0;
	float m_fDropSpeed = 3.f;
	float m_fSpinSpeed = 500.f;
	int m_nSpinSteps = 9;
	int m_nSpinStep = 0;
	int m_nTouchTime = -1;
	int m_nSpinStepLength = 0;
	int m_nWaterTime = 0;
	// Every round opens with it waiting at the top this long (ms), so a hero
	// who dashes ahead from the start finds nothing beside him.
	int m_nStartWait = 0;
	CFloxTuning m_Tuning;
	CActor* m_pTarget = nullptr;
	int m_nContactArmed[kPlayers] = {1, 1, 1, 1};
	bool m_bHeroesArmed = true;
	UniqueTimer* m_pClock = nullptr;
	int m_nTouchCount = 0;
	int m_nTouchesToSpin = 5;
	bool m_bCountingTouches = false;
	zov::core::vector2df m_vChaseTarget;
	float m_fChaseSpeedX = 400.f;
	float m_fChaseSpeedY = 3200.f;
	float m_fRecoilSpeed = 1000.f;
	int m_nWallHits = 0;
	int m_nRopeDamage = 0;
	int m_nMaxRopeDamage = 9;

	void UpdateDrops(unsigned dt);
	void TouchHero(int i, CBungeeWorm* hero, const zov::core::vector2df& v0);
	void SpinHit(CBungeeWorm* hero);
	void StartSpin(CBungeeWorm* hero, const zov::core::vector2df& v0);
	void Recoil(CBungeeWorm* hero, const zov::core::vector2df& v0);
	void TouchHeroes();
	void SetRound(int round);
};
