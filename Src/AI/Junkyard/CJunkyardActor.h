#pragma once
// The base of the junkyard's actors: it runs the actor framework (state
// machine, the actor's own sprite, attacker record, activation box, sounds)
// under the interface the level drives its actors through, and gives the
// actors the running level's heroes, camera and services.
#include "AI/Framework/CPlaceholderActor.h"

class CWorm;
struct b2ContactPoint;

class CJunkyardActor : public CPlaceholderActor
{
public:
	using CActor::CheckActivate;
	using CActor::CheckInActivate;
	using CActor::Init;
	using CActor::Update;

	// The record's place, words and bound triggers.
	bool Init(const ActorRecord& record) override;
	// The class's sprite bank into the actor itself.
	bool LoadRes() override { return CActor::LoadRes(); }
	void Update(float ms) override;
	void Draw() override { CActor::Draw(); }
	void Reset() override;
	void Activate() override;
	void InActivate() override;
	void InitActorColBox() override { CActor::InitActorColBox(); }
	// The framework's tests against the view's centre.
	bool CheckActivate(const zov::core::rect<float>& view) override;
	bool CheckInActivate(const zov::core::rect<float>& view) override;

	static int HeroCount();
	// Main player i, null when there is none.
	static CWorm* Hero(int i);
	// The level camera's view (left, top, right, bottom); empty without a level.
	static zov::core::rect<float> CameraRect();
	// A fresh instance of a sound effect through the sound manager.
	static void PlaySfx(const char* name);
	// Boxes meet (edges touching count).
	static bool Overlap(const zov::core::rect<int>& a, const zov::core::rect<int>& b);
	// In and out of the level's physics world (nothing without one).
	static void AddBody(CActor* actor);
	static void RemoveBody(CActor* actor);
	// Out of a penetrating contact (by the separation along the normal): a
	// wall or slope stops it, a floor only stops its fall.
	static void PushOutOfContact(CActor& actor, const b2ContactPoint& point);
	// The frame time of the game clock in ms.
	float FrameMs() { return static_cast<float>(GetFrameTime()); }
	unsigned Now();
};
