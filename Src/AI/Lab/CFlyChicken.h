#pragma once
// The laboratory's flying chicken, a boss. It flies after the nearest hero
// and pecks whoever it touches; each hit makes it hop, turn round and
// answer every 150 ms while the hurt lasts: with an ammunition pickup while
// its hero is short of shots, else with its one hovering bomb (above 40 %
// of its hit points) or egg missiles. Its bomb can blow it up too. When it
// dies it tumbles onto its back on the ground under it and two seconds
// later ends the level, lying there in view while the level fades. A wall
// as tall as its body stops it where its drawing meets the wall, so at a
// hall's end it stays in view, its head within a peck of a hero backed up
// against the wall. Alive, it
// never sinks its drawing into the ground its hero stands on. Its missiles and
// its bomb come from the attach-actor pool; its pickup is one dynamic
// record of the level's pickups, kept for the level's whole run.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lab/CAttachClones.h"
#include "Game/LevelData/ActorClassIds.h"

#include <optional>
#include <vector>

class CAttachActor;
class CWorm;

class CFlyChicken final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CFlyChicken;
	static constexpr float PURSUE_V_X = 200.f;
	static constexpr float PURSUE_V_UP = -50.f;
	static constexpr float PURSUE_V_DOWN = 50.f;
	static constexpr float PURSUE_V_Y_FAST = 150.f;
	static constexpr unsigned PURSUE_RETARGET_TIME = 500;
	static constexpr float BOMB_INIT_OFFSET_X = 50.f;
	static constexpr float BOMB_INIT_OFFSET_Y = 100.f;
	static constexpr unsigned BOMB_LIFE_TIME = 1500;
	static constexpr float BOMB_DAMAGE_RANGE = 200.f;
	// The hurt answers once its clock has passed this (ms).
	static constexpr unsigned HURT_ACT_TIME = 149;
	static constexpr unsigned DEATH_TIME = 2000;
	static constexpr unsigned CRASH_SOUND_TIME = 300;
	// A hero with no more shots than this gets the pickup instead.
	static constexpr int LOW_AMMO = 99;
	// Bombs above this share of its hit points (percent), missiles at or below.
	static constexpr int MISSILE_HP_PERCENT = 40;
	static constexpr float PICKUP_OFFSET_X = 50.f;
	static constexpr float PICKUP_OFFSET_Y = 100.f;
	static constexpr float HURT_HOP = 20.f;
	// Its fall when beaten (px/s^2), and how far under its origin its back
	// lies: the ground it comes to rest on is looked for from there.
	static constexpr float CRASH_GRAVITY = 1800.f;
	static constexpr float LIE_DEPTH = 100.f;
	// The hurt-ground category its contacts answer.
	static constexpr const char* BOMB_BANK = "data/2d/lv03/bomb_cat.celpack";
	static constexpr int BOMB_ANIM = 2;
	// The hero rows of its attacks: the peck, and the bomb's blast.
	static constexpr int PECK_KIND = 2;
	static constexpr int BOMB_KIND = 31;

	enum CHICKEN_WEAPON_TYPE
	{
		CHICKEN_BOMB = 0,
		CHICKEN_MISSILE = 1,
	};

	CFlyChicken();
	~CFlyChicken() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_EGG_COCK, true};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	void Activate() override;
	void InActivate() override;
	using CLevelActor::CheckInActivate;
	bool CheckInActivate(float cx, float cy) override;
	void CreatePhysics(b2World* world) override;
	void RefreshLua() override;
	bool Release() override;

	// Strict overlap of the world boxes.
	bool IsCollisionWithHero(CActor* hero);
	// Pecks every hero it overlaps.
	void TryToAttack();
	bool IsGunBonusActive();
	// Shows the pickup at (x, y).
	void ActivateGunBonus(float x, float y);
	// The bomb (when it is not out already) or one more missile.
	void ShootWeapon(CHICKEN_WEAPON_TYPE type);
	// Bomb or missile or pickup, as its target hero's shots and its hit
	// points call for.
	void Answer();
	// Above MISSILE_HP_PERCENT of its hit points.
	bool AboveMissileShare(int hp) const;

	const std::vector<CAttachActor*>& Missiles() const { return m_missiles.Clones(); }
	CAttachActor* Bomb() const { return m_pBomb; }
	int BonusHandle() const { return m_nBonusHandle; }
	unsigned Timer() const { return m_nTimer; }
	// Beaten: starts its fall onto the ground under it.
	void StartCrash();
	// One frame of the fall; true once it lies on the ground.
	bool Crash();

private:
	friend class CFlyChickenInitState;
	friend class CFlyChickenHurtState;

	// The pickup record, while the level still has it.
	struct stBonus* GunBonus();
	// Releases the bomb to the pool.
	void ReleaseBomb();
	// Moved from fromX this frame: a wall facing its whole body keeps it
	// where its drawing's side (the frame shown) touches the wall.
	void KeepOutOfWalls(float fromX);
	// Alive, its drawing's bottom sinks no lower than the ground line its
	// hero is over: chasing the hero's height would dip its feet into the
	// floor he stands on. Ground it is already below it flies on past.
	void KeepAboveGround();

	CAttachClones m_missiles;
	CAttachActor* m_pBomb = nullptr;
	bool m_bBombInPhysics = false;
	// Chase re-aim clock, hurt clock, death clock (ms).
	unsigned m_nTimer = 0;
	int m_nBonusHandle = -1;
	// Where its back comes to rest when beaten; none: it stays where it was hit.
	std::optional<float> m_crashFloor;
};
