#pragma once
// The electric fan of the electronics world (class 120): while it runs, every
// living hero whose box centre lies in its air stream gets its message each
// frame and reads the stream's angle and strength from it; thirty wind
// particles show the stream. A trigger starts or stops it once; a capacitor
// blast breaks it for good.
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

#include <array>
#include <memory>

class CElectFan final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CElectFan;
	static constexpr int kWordAngle = 57;
	static constexpr int kWordSpeed = 58;
	static constexpr int kWordRange = 59;
	static constexpr int kWordRun = 60;
	static constexpr int kWordSmall = 61;
	static constexpr int kParticles = 30;
	static constexpr const char* kParticleBank = "data/2d/lv_elect/effect_elect_fan.celpack";
	// The capacitor's tag: only its blast breaks a fan.
	static constexpr unsigned kCapacitorTag = 0x40000027u;

	CElectFan();
	~CElectFan() override;

	using CLevelActor::CheckActivate;
	using CLevelActor::CheckInActivate;
	using CLevelActor::Init;
	using CLevelActor::Update;
	bool InitFromRecord(const ActorRecord& record) override;
	bool Init() override;
	bool Release() override;
	bool LoadRes() override;
	void Reset() override;
	void Update(float ms) override;
	void Draw() override;
	void Activate() override;
	void ActivateByTrigger() override;
	bool CheckActivate(float cx, float cy) override;
	bool CheckInActivate(float cx, float cy) override;
	void InitActorColBox() override;
	virtual void ResetActorState();

	void RunFan();
	void StopFan();
	// Puts the hero into the stream for this frame.
	void Blow(CActor* hero);
	bool IsRunning() const { return m_bRunning; }
	bool IsBroken() const { return m_bBroken; }
	// The air stream in the fan's unturned frame, relative to its position.
	zov::core::rect<int> GetWindZone() const;
	// Whether a world point lies in the air stream.
	bool IsInWind(const zov::core::vector2df& point) const;
	float GetParticleDistance(int i) const { return m_particles[i].distance; }
	AnimObject2D* GetParticle(int i) const { return m_particles[i].sprite.get(); }
	float GetWindAngle() const { return m_fAngle; }
	float GetStrength() const { return m_fStrength; }
	float GetRange() const { return m_fRange; }
	// A stream other than the record's.
	void SetStream(float angle, float strength)
	{
		m_fAngle = angle;
		m_fStrength = strength;
	}

private:
	// Radians: 0 blows straight up, positive turns it clockwise on screen.
	float m_fAngle = 0.f;
	// The push the receiving hero reads; the fan itself does not use it.
	float m_fStrength = 0.f;
	// The length of the air stream in pixels.
	float m_fRange = 0.f;

	struct Particle
	{
		std::unique_ptr<AnimObject2D> sprite;
		zov::core::vector2df offset;
		float distance = 0.f;
	};
	int Anim(int plain) const { return m_bSmall ? plain + 3 : plain; }
	void BlowHeroes();
	void MoveParticles(float ms);

	bool m_bSmall = false;
	bool m_bTriggerUsed = false;
	bool m_bRunning = false;
	// Broken and its breaking shown: no wind, no particles, ever again.
	bool m_bBroken = false;
	// The polygon's corners (x_l, y_t) and (x_r, T).
	zov::core::rect<int> m_wind;
	zov::core::vector2df m_origin;
	std::array<Particle, kParticles> m_particles;
};
