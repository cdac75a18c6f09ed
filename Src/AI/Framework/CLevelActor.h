#pragma once
// The base of every actor a level builds from its records. It reads the
// record's place, depth, words and bound triggers, keeps the home point,
// wakes and sleeps around the view, goes back to the record on a reset and
// gives its actors their level's heroes and camera (through the
// IActorLevel each is built with), sounds and physics. Most actors are their own sprite; the
// few shown through a sprite of their own (the placeholder, the balloon)
// use the protected sprite tools below.
#include "AI/Framework/Actor.h"
#include "AI/Framework/Kit/Sfx.h"
#include "Game/LevelData/ActorRecord.h"
#include "Utility/AnimObject2D.h"

#include <cstdint>

class CWorm;
struct b2ContactPoint;

class CLevelActor : public CActor
{
public:
	using CActor::CheckActivate;
	using CActor::CheckInActivate;
	using CActor::Init;
	using CActor::Update;

	// The record's place, depth, words and bound triggers; the class loads
	// its sprite in LoadRes.
	virtual bool InitFromRecord(const ActorRecord& record);
	bool Init(const short* record) override;
	// The framework's frame (states, animation, sounds).
	void Update(float ms) override;
	void Update() override { Update(static_cast<float>(GetFrameTime())); }
	// Back to the record's place, then the framework's reset.
	void Reset() override;

	// The framework's tests about the view's centre; a removed actor never
	// wakes and sleeps at once.
	virtual bool CheckActivate(const zov::core::rect<float>& view);
	virtual bool CheckInActivate(const zov::core::rect<float>& view);
	// The same around the camera centre (cx, cy) with the level's view size.
	bool CheckActivate(float cx, float cy) override { return CheckActivate(ViewAround(cx, cy)); }
	bool CheckInActivate(float cx, float cy) override { return CheckInActivate(ViewAround(cx, cy)); }

	bool IsActive() const { return m_bActive; }
	// Out of the level's play until the next reset.
	void Remove() { m_removed = true; }
	bool IsRemoved() const { return m_removed; }
	int GetClassId() const { return m_Params[ActorRecord::CLASS_ID]; }
	int GetId() const { return m_Params[ActorRecord::ID]; }
	uint16_t GetSysFlags() const { return static_cast<uint16_t>(m_Params[ActorRecord::EX_FLAGS]); }
	float GetDepth() const { return m_fPosZ; }
	// Word 16; a negative value counts as 0.
	int GetKillScore() const;
	zov::core::vector2df GetHomePoint() const { return m_home; }
	void SetHomePoint(const zov::core::vector2df& p) { m_home = p; }

	// ---- The level's services ------------------------------------------------
	// Each asks the actor's own level; the static forms ask the level given
	// (for the shared states, which have no level of their own).
	int HeroCount() const { return HeroCount(Level()); }
	static int HeroCount(const IActorLevel* level);
	// Main player i, null when there is none.
	CWorm* Hero(int i) const { return Hero(Level(), i); }
	static CWorm* Hero(const IActorLevel* level, int i);
	// The level camera's view (left, top, right, bottom); empty without a level.
	zov::core::rect<float> CameraRect() const { return CameraRect(Level()); }
	static zov::core::rect<float> CameraRect(const IActorLevel* level);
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
	// The game clock in ms.
	unsigned Now();

protected:
	// The view of the level's size around (cx, cy).
	zov::core::rect<float> ViewAround(float cx, float cy) const;
	// The record's place again, neither removed nor finished, and unseen: the
	// part of a reset that comes before the framework's.
	void ResetToRecord();

	// ---- Actors shown through their own sprite ------------------------------
	AnimObject2D& GetSprite() { return m_sprite; }
	// Frame 0 of the class's sprite bank; false when the class has none or it
	// cannot be loaded.
	bool LoadSprite();
	// The body's shape, and the boxes from the bounds of the sprite's frame 0.
	void InitSpriteColBox();
	// The sprite at the actor's place.
	void DrawSprite();
	// Awake, the framework's state left alone.
	void ActivateShown() { m_bActive = true; }
	void InActivateShown()
	{
		m_bActive = false;
		m_outsideSinceInactive = false;
	}
	// Awake once the box meets the view widened by 100 after it was seen
	// outside that area; asleep when the box leaves the view widened by 200
	// or the actor was removed.
	bool CheckActivateShown(const zov::core::rect<float>& view);
	bool CheckInActivateShown(const zov::core::rect<float>& view);

private:
	AnimObject2D m_sprite;
	zov::core::vector2df m_home;
	bool m_removed = false;
	bool m_outsideSinceInactive = true;
};
