#pragma once
// The lava world's boss, a cat of nine lives (seven in Spanish). While its
// arena's pillar stands it sits on the arena platform, taunts and shoots
// fireballs that roll back into the pillar; once the pillar falls the
// platform drops and the cat runs off for good. Without a standing pillar it
// hunts: sneaks above a hero, seen only as a faint shimmer (so the player
// can follow it), throws itself at him, bites, bounces
// away; each hit during a throw or bounce costs a life and brings two
// rolling fires in from the view's edges. The last life beats it: it drops
// flat out onto the ground under it, lies there in view a moment and ends
// the level. It owns five fireballs, updated and drawn by it.
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "AI/Lava/CGrimtabTuning.h"
#include "Game/LevelData/ActorClassIds.h"

#include <memory>
#include <optional>
#include <vector>

class CFireActor;
class CGrimtabPillar;
class CGrimtabPlatform;

class CGrimtab final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CGrimtab;
	static constexpr int FIRES = 5;
	static constexpr int LIVES = 9;
	static constexpr int LIVES_SPANISH = 7;
	// Beaten, it lies with its face turned from the nearest hero and its
	// origin at least this far beyond his middle, so its face (from 35 px
	// ahead of the origin) lies clear of his pictures; it slides there this fast.
	static constexpr float BEATEN_CLEARANCE = 40.f;
	static constexpr float BEATEN_SLIDE_SPEED = 240.f;
	// The hero's row of the enemy attacks the cat deals.
	static constexpr int ATTACK_KIND = 17;
	static constexpr float GRAVITY = 2200.f;
	// Beaten, it lies on the ground this long before the level ends (ms).
	static constexpr int BEATEN_SHOW_TIME = 2000;
	// Fire is the one weapon kind it launches.
	static constexpr int WEAPON_FIRE = 0;
	// The shimmer of a sneaking cat: the opacity it is drawn with.
	static constexpr float SNEAK_ALPHA = 0.3f;

	CGrimtab();
	~CGrimtab() override;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_GRIM_TAB};

	using CLevelActor::Init;
	bool Init() override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void CheckCollision(b2Fixture* other, const b2ContactPoint* point) override;
	bool HasCollision() override { return true; }
	// Its body rests on its feet.
	void InitActorColBox() override;
	void Activate() override;
	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	void RefreshLua() override;
	bool Release() override;
	// Back to aiming from its platform.
	void ResetActorState();

	// The level's first arena pillar and platform, looked up once; null when
	// the level has none.
	CGrimtabPillar* GetPillar();
	CGrimtabPlatform* GetPlatform();
	bool IsPillarStanding();
	// A pool fireball not in play, made ready to launch; null when all five are.
	CFireActor* GetFire();
	// Launches a fireball of the kind from (x, y): rolling at rollSpeed once
	// it lands, after delayMs; dropped straight down, or shot at its own
	// velocity. Nothing without a free ball.
	void Fire(int kind, float x, float y, float rollSpeed, int delayMs, bool drop);
	// The hero's hurt state tells the cat it hurt him: it bites.
	void SetBiteFlag() { m_bite = true; }
	// A hero's message (tag RQ_MESSAGE_TAG_WORM) is his hurt state's answer to
	// the cat's blow: during a throw or a bounce the cat bites.
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	// The lives of a fresh cat in the current language.
	static int MaxLives();

	const CGrimtabTuning& Tuning() const { return m_tuning; }
	const std::vector<CFireActor*>& GetFiredFires() const { return m_fired; }
	const std::vector<std::unique_ptr<CFireActor>>& GetFirePool() const { return m_pool; }
	CActor* GetTargetHero() const { return m_target; }
	const zov::core::vector2df& GetSneakTarget() const { return m_sneakTarget; }
	bool HasArrived() const { return m_arrived; }
	bool IsBiting() const { return m_bite; }
	int GetAimMode() const { return m_aimMode; }
	bool HasLanded() const { return m_landed; }
	bool IsSneaking() const;
	// The opacity it draws with this frame: 0 hidden, 1 whole.
	float ShownAlpha() const;

private:
	friend class CGrimtabAiming;
	friend class CGrimtabShooting;
	friend class CGrimtabEscape;
	friend class CGrimtabSneaking;
	friend class CGrimtabThrowItself;
	friend class CGrimtabBounce;
	friend class CGrimtabGotoHeaven;
	friend class CGrimtabBite;
	friend struct GrimtabChecks;

	// Beaten: it lies with its face turned from the nearest hero, and slides
	// away from him until the face is clear of him, so he never stands over it.
	void TurnFaceFromHero();
	void SlideClearOfHero();
	// The first alive hero whose box meets the cat's takes its blow and
	// becomes its target.
	void HitTouchedHero();
	// A random alive hero; null when none is alive.
	static CActor* RandomAliveHero(const IActorLevel* level);

	zov::core::vector2df m_sneakTarget;
	zov::core::vector2df m_throwDir;
	bool m_arrived = false;
	bool m_throwSide = false;
	bool m_shotReady = false;
	int m_aimTime = 0;
	int m_aimCount = 0;
	int m_aimMode = 0;
	std::vector<CFireActor*> m_fired;
	CActor* m_target = nullptr;
	std::vector<std::unique_ptr<CFireActor>> m_pool;
	CGrimtabPillar* m_pillar = nullptr;
	CGrimtabPlatform* m_platform = nullptr;
	bool m_landed = false;
	bool m_bite = false;
	// Beaten: the ground line it falls onto (none: it stays where it was
	// hit), and how long it has lain there (ms).
	std::optional<float> m_beatenFloor;
	// Where the beaten cat slides to; none once there.
	std::optional<float> m_beatenClearX;
	int m_beatenTime = 0;
	CGrimtabTuning m_tuning;
};
