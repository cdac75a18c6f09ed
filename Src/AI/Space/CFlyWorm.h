#pragma once
// The hero of the space race (class id 29): he rides a rocket on the tube's
// circle around the view's centre, steered by tilting (RocketTilt), and flies
// forward along the race at a speed that builds to a maximum. Race objects
// hit him through attack messages; his states (CWormRocketStates) run the
// race from the start to the hand-over at the finish.
#include "AI/Framework/ActorCast.h"
#include "AI/Hero/WormBase.h"
#include "AI/Space/CFlyWormTuning.h"
#include "AI/Space/RocketTilt.h"
#include "Common/ShellGlobals.h"
#include "Game/LevelData/ActorClassIds.h"

#include <memory>
#include <vector>

class CMessagePool;

class CFlyWorm final : public CWormBase
{
	friend class CWormStateFlyInit;
	friend class CWormStateFlyNormal;
	friend class CWormStateFlyCollide;
	friend class CWormStateFlyInvincible;
	friend class CWormStateFlyDie;
	friend class CWormStateFlyWin;
	friend class CWormStateFlyLose;
	friend void SteerByTilt(CFlyWorm* hero, std::vector<float>& average);
	friend void CheckArrival(CFlyWorm* hero);
	friend void StartFinishSequence(CFlyWorm* hero);
	friend class CFlyWormTestPeer;

public:
	static constexpr int CLASS_ID = actor_class::CFlyWorm;
	// The hero's circle around the view's centre.
	static constexpr float RADIUS = static_cast<float>(SCREEN_HEIGHT / 2 - 110);
	// The pause after the finish line before the jingle: the race's end runs
	// straight into its card, not through seconds of empty stars.
	static constexpr float WORM_FINISH_DELAY_TIME = 600.f;
	// The level's big text that tells a player he lost the race.
	static constexpr int kTextRaceLost = 24;

	CFlyWorm();
	~CFlyWorm() override;

	using CActor::Init;
	using CActor::Update;

	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_FLY_WORM};

	bool Init() override;
	bool Init(const short* record) override;
	void Reset() override;
	void Update() override;
	void Draw() override;
	void AddAttacker(const AttackerInfo& info) override;
	void AddAttacker(CActor* attacker, int damage, int attackType) override;
	const AttackerInfo& GetAttackerInfo(int n) override;
	void CleanAttackerInfo() override {}
	bool HasAttacker() override;
	void Activate() override;
	void ReceiveMsg(RQ_MESSAGE_PACK& msg) override;
	// The shield check compares the tilt with the last frame's: it keeps this one.
	void AfterLook(TransitionCheck check) override;
	void RefreshLua() override;
	bool Release() override;
	void Rebirth() override { CActor::Reset(); }
	bool IsDieAnimNeeded() override { return GetHP() < 1; }

	void SetInvincible(float seconds) { m_fInvincibleTime = seconds; }
	// In the invincible flight a power-up gives.
	bool IsInInvincibleFlight() const;
	// In the won or the lost race's end.
	bool IsRaceOver() const;
	void ResetEffectAndSpeed();
	// Place on the circle, the boost and the speed law, one frame.
	void UpdatePosAndSpeed();
	void SetAnimationByDegree();
	void SetRocketEmitterAnim(bool boostKey);
	void AppendRocketEmitter();
	// Whether every other main player has arrived / finished his sequence /
	// whether one of them won.
	bool GetAnotherArrived() const;
	bool GetAnotherFinished() const;
	bool GetAnotherResult() const;
	// The level camera's centre.
	static float CameraX(IActorLevel* level);
	static float CameraY(IActorLevel* level);

	// Where he is: his angle on the circle and how far along the race (the
	// race runs toward negative distances), and his speed along it.
	float TubeAngle() const { return m_fTubeAngle; }
	float Distance() const { return m_fDistance; }
	float Speed() const { return m_fSpeed; }
	bool HasArrived() const { return m_bArrived; }
	bool HasWon() const { return m_bWon; }
	// While the crow shoves him, his own steering rests.
	bool IsPushed() const { return m_bPushed; }
	void PushTo(float angle)
	{
		m_fTubeAngle = angle;
		m_bPushed = true;
	}
	void EndPush() { m_bPushed = false; }
	// A ball's insane speed: held without acceleration until it runs out.
	void GoInsane(float speed)
	{
		m_fSpeed = speed;
		m_fAccel = 0.f;
		m_fInsaneTime = 0.f;
		m_bInsane = true;
	}
	bool IsInsane() const { return m_bInsane; }
	float InvincibleTime() const { return m_fInvincibleTime; }
	// Milliseconds spent in the current shield.
	unsigned ShieldTime() const { return m_nShieldTime; }
	const RocketTilt& Tilt() const { return m_tilt; }
	const CFlyWormTuning& Tuning() const { return m_Tuning; }

private:
	std::unique_ptr<CMessagePool> m_pMessagePool;
	float m_fInvincibleTime = 0.f;
	float m_fTubeAngle = 0.f;
	float m_fRocketRotation = 0.f;
	float m_fDistance = 0.f;
	float m_fAccel = 0.f;
	float m_fSpeed = 0.f;
	float m_fInsaneTime = 0.f;
	bool m_bInsane = false;
	bool m_bCollided = false;
	bool m_bPushed = false;
	std::unique_ptr<AnimObject2D> m_pShield;
	std::unique_ptr<AnimObject2D> m_pRocketEmitter;
	std::unique_ptr<AnimObject2D> m_pCollideEffect;
	bool m_bWon = false;
	bool m_bArrived = false;
	int m_nFinishStep = 0;
	float m_fFinishDelay = 0.f;

	// What each hero keeps of his steering: the tilt source, the smoothing
	// lists of the normal and the shield state, the jolt check's last z, the
	// time spent shielded and the stun's shake time.
	RocketTilt m_tilt;
	std::vector<float> m_normalAverage;
	std::vector<float> m_shieldAverage;
	float m_fLastZ = 0.f;
	unsigned m_nShieldTime = 0;
	float m_fShakeTime = 0.f;
	CFlyWormTuning m_Tuning;

	bool LoadSprite(std::unique_ptr<AnimObject2D>& sprite, const char* bank);
};
