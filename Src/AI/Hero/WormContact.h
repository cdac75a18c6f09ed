#pragma once
// What one contact of the hero's body with the level's ground means: by the
// ground's kind it pushes him out, stops, bounces, hurts, carries or slides
// him, and records the kinds he touches for his checks and states.
#include "Game/LevelData/ActorClassIds.h"
class CWorm;
class b2Fixture;
struct b2ContactPoint;

class CWormContact
{
public:
	// Direction codes of fast-slide ground: down to the right, down to the left.
	static constexpr int kFastSlideDownRight = 2;
	static constexpr int kFastSlideDownLeft = 8;
	// Class id of the gem carrier, whose ride ignores other ground.
	static constexpr int kGemCarrierClassId = actor_class::CGemTransfer;
	static constexpr int kMaggotPlatformClassId = actor_class::CMaggotPlatform;
	static constexpr unsigned kSeesawTag = 0x80040000u;
	// Ground this wide on both sides of him (30 px x the scale) makes a safe
	// rebirth point.
	static constexpr float kSafeHalfWidth = 30.f;

	// One contact point of his body or feet box with the other shape.
	static void Check(CWorm& hero, b2Fixture* other, const b2ContactPoint& point);

	// Whether the shape holds ground reaching 30 x scale px to both sides
	// of (x, y) within 30 x scale px below.
	static bool IsSafeForStand(const b2Fixture* shape, float x, float y, float scale);
	// When the move since the frame's start crossed the edge of the shape
	// (a move at least his radius long, against the normal): where he stops
	// short of it.
	static bool CrossedEdge(CWorm& hero, const b2Fixture* other, float nx, float ny, float& outX,
	                        float& outY);

private:
	static void Floor(CWorm& hero, const b2Fixture* other, float nx, float ny, float s, int layer,
	                  bool plain);
	// Ground lower than his body: a rising hero passes up by its ends too.
	static bool IsThinLedge(const b2Fixture* shape);
	// An upright face of the level's ground: pushed back out sideways.
	static void Side(CWorm& hero, float nx, float ny, float s);
	static void Roller(CWorm& hero, const b2Fixture* other);
	// `body`: the hurting shape is an actor's, which moves on its own;
	// `standing`: ground held him up before this contact.
	static void Hurt(CWorm& hero, float nx, float ny, float s, int mask, int factor, bool body,
	                 bool standing);
	static void FastSlide(CWorm& hero, const b2Fixture* other, float nx, float ny, float s, int code,
	                      int accel);
	static void SlideDown(CWorm& hero, const b2Fixture* other, float nx, float ny, float s);
	static void Solid(CWorm& hero, const b2Fixture* other, float nx, float ny, float s, int mask,
	                  unsigned flagsBefore);
	static void RecordSlope(CWorm& hero, float nx, float ny, float s, bool slideBefore);
	// Push out by the separation along the normal (floors only vertically,
	// or along both axes when forced).
	static void Push(CWorm& hero, float nx, float ny, float s, bool bothAxes = false);
	// Moves him by (-px, -py), merged with the step's other pushes.
	static void PushBy(CWorm& hero, float px, float py);
};
