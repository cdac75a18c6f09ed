#pragma once
// The junk-heap boss: a heap that only a thrown box can hurt. A magnet crane
// brings a box (or, while a box lies in the arena, the truck's horn to drop
// on a hero); a knocked box rolls onto a spring that throws it into the
// heap. Weapons only make the heap flinch and spit a volley of fish. Weakened
// it patrols and fires without pause; dead it walks to and fro under crashes
// and ends the level. It drives all its parts itself.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Junkyard/CChunkManagerTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <memory>

class CAttachActor;

class CChunkManager final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CChunkManager;
	static constexpr int FISH_NUM = 7;
	static constexpr int DEAD_EFFECT_NUM = 3;
	static constexpr unsigned CHUNK_TIME_DEAD_EFFECT = 150;
	static constexpr float CHUNK_DEAD_MOVE_SPEED_X = 400.f;
	// Enemy attack kinds of the heap, its horn and its fish.
	static constexpr int ATTACK_CHUNK = 6;
	static constexpr int ATTACK_TRUMP = 7;
	static constexpr int ATTACK_FISH = 8;
	// The message a hero on the spring gets (with the spring's top edge).
	static constexpr int SPRING_MESSAGE_KIND = RQ_MESSAGE_KIND_SPRING;

	CChunkManager();
	~CChunkManager() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_CHUNK};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	bool IsAutoAimingTarget(int) override { return false; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float, float) override { return false; }
	bool CheckInActivate(float cx, float cy) override;
	void RefreshLua() override;
	bool Release() override;

	bool AnyHit() const { return m_bHitByGun || m_bHitByWhip || m_bHitByBox; }
	// A box reached the heap this frame.
	void HitByBox() { m_bHitByBox = true; }
	// How far the magnet and the box have come in their round (0: no box).
	int GetMagnetPhase() const { return m_nMagnetPhase; }
	int GetBoxPhase() const { return m_nBoxPhase; }
	void SetMagnetPhase(int phase) { m_nMagnetPhase = phase; }
	void SetBoxPhase(int phase) { m_nBoxPhase = phase; }
	// The parts it drives.
	CAttachActor* GetBox() const { return m_pBox; }
	CAttachActor* GetSpring() const { return m_pSpring; }
	CAttachActor* GetFish(int i) const { return m_pFish[std::size_t(i)]; }
	// The fish the volley spits next.
	int GetFishIndex() const { return m_nFishIndex; }
	// The level's end has been asked for.
	bool IsLevelEndCalled() const { return m_bLevelEndCalled; }
	const CChunkManagerTuning& Tuning() const { return m_Tuning; }

private:
	friend class CChunkStateInit;
	friend class CChunkStatePush;
	friend class CChunkStateBoxOrGun;
	friend class CChunkStateShoot;
	friend class CChunkStateDie;

	void ActivateAttchedActor(bool on);
	void ClearHittedState() { m_bHitByGun = m_bHitByWhip = m_bHitByBox = false; }
	static bool IsTwoActorsTouched(CActor* a, CActor* b);
	int GetRandTarget();
	void ShowDeadEffect(int index, float x, float y);
	bool IfCanShowEffect();
	void SetDeadEffectTime() { m_nDeadEffectTime = Now(); }
	// A box that reached the heap costs the enemy factor in hit points.
	void TakeBoxHit();
	// HP at or below which the heap patrols, and fires without pause.
	bool IsPatrolling();
	bool IsFiringEndlessly();
	// The volley's step after an animation of the shoot state has ended.
	void VolleyStep();
	// The death walk's step; ends the level once at its end point.
	void DeathWalk();
	void StartDeathWalk();

	std::array<CAttachActor*, FISH_NUM> m_pFish{};
	bool m_bHitByGun = false;
	bool m_bHitByWhip = false;
	bool m_bHitByBox = false;
	int m_nMagnetPhase = 0;
	int m_nBoxPhase = 1;
	unsigned m_nWaitStartTime = 0;
	unsigned m_nDeadEffectTime = 0;
	CAttachActor* m_pBox = nullptr;
	CAttachActor* m_pTrump = nullptr;
	CAttachActor* m_pMagnet = nullptr;
	CAttachActor* m_pSpring = nullptr;
	std::array<std::unique_ptr<AnimObject2D>, DEAD_EFFECT_NUM> m_pDeadEffect;
	AttackerInfo m_LastAttacker;
	int m_nDeadStep = 0;
	int m_nDeadEffectIndex = 0;
	float m_fDeadStartX = 0.f;
	CActor* m_pTarget = nullptr;
	// The volley: the fish to spit next, the divisor of its slowing, done.
	int m_nFishIndex = 0;
	float m_fAccelDivisor = 1.f;
	bool m_bVolleyDone = false;
	bool m_bLevelEndCalled = false;
	CChunkManagerTuning m_Tuning;

	void UpdateSpring();
	void UpdatePatrol();
	void KnockTrump(float vx, bool ownSound);
	// The horn lies on the arena's floor: after its bounce or a knock it
	// stops there instead of falling through.
	bool TrumpRests() const;
	void RestTrumpOnFloor();
	void HurtHeroes();
	void UpdateMagnet();
	void UpdateBox();
	void UpdateRollingBox();
	void UpdateBoxOnSpring();
	void UpdateFish();
	void MagnetReturns();
	void ReloadAtHome();
};
