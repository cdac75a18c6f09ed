#pragma once
// The girl of the final level's closing scene (class 143): she waits for the
// final hero, kisses him three times, is flattened by a cow from the sky that
// knocks her crown off, and drops into the water with the cow when the rock
// falls. She owns two pooled pieces, the cow and the crown, and finds the
// scene's other actors by their tags.
#include "AI/Electronics/CLevelFinalTuning.h"
#include "AI/Framework/ActorCast.h"
#include "AI/Framework/CLevelActor.h"
#include "Game/LevelData/ActorClassIds.h"

class CAttachActor;
class CRock;

class CBeauty final : public CLevelActor
{
public:
	static constexpr int CLASS_ID = actor_class::CBeauty;
	static constexpr ActorCastRule kActorCast{RQ_MESSAGE_TAG_BEAUTY};
	// How far below her start she counts as in the water.
	static constexpr float FALL_DISTANCE = 280.f;

	CBeauty();
	~CBeauty() override;
	CBeauty(const CBeauty&) = delete;
	CBeauty& operator=(const CBeauty&) = delete;

	void Draw() override;
	bool LoadRes() override;
	using CLevelActor::Update;
	void Update(float ms) override;
	void Activate() override;
	void InActivate() override;
	void RefreshLua() override { m_tuning.ReadFromScript(); }
	using CLevelActor::Init;
	bool Init() override;
	bool Release() override;

	// The scene's final hero shows his last greeting and it has ended.
	bool IsBaxReady() const;
	// The third kiss has ended.
	bool HasActionEnded() const;
	void StartKissing();
	// A kiss has ended: the next one.
	void NextKiss();
	void LaunchCow();
	bool IsCowOnTop() const;
	// Once only: later calls find the crown flying and do nothing.
	void DropCrown();
	bool IsRockShaking();
	void StartShaking();
	// Stops the cow for good once it has landed.
	bool CheckCowOnLand();
	bool IsRockFalling() const;
	void FallDown();
	bool IsInWater() const;
	void StopFalling();
	// The final hero has taken the crown.
	bool IsCrownStolen() const;
	void HideCrown();
	// A crown landing plays its sound and bounces it on, halving its bounce;
	// true at the landing that brings it to rest.
	bool CheckCrownOnLand();
	// Adds the frame to the moo timer; a moo when it passes the interval.
	void CountMoo(float ms);
	void ResetMooTimer() { m_mooTimer = 0.f; }

	int GetKissCount() const { return m_kisses; }
	CAttachActor* GetCow() const { return m_cow; }
	CAttachActor* GetCrown() const { return m_crown; }
	const CLevelFinalTuning& Tuning() const { return m_tuning; }

private:
	// A piece from the pool loaded from `bank`, its start at `start`.
	CAttachActor* TakePiece(CAttachActor* piece, const char* bank, float x, float y);

	CLevelFinalTuning m_tuning;
	CAttachActor* m_cow = nullptr;
	CAttachActor* m_crown = nullptr;
	CRock* m_rock = nullptr;
	int m_kisses = 0;
	float m_mooTimer = 0.f;
};
