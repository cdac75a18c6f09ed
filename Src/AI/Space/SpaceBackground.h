#pragma once
// The race level's starfield: one streaming layer per hero's view, painted
// once from the background bank (each race its own picture) and scrolled at
// that hero's speed.
#include "Utility/AnimObject2D.h"

#include <vector>

class CSpaceLevelSceneNode;
class Graphics;
class IActorLevel;
namespace zov::scene
{
class ISceneManager;
}

class SpaceBackground
{
public:
	static constexpr const char* kBank = "data/2d/lv02/bg_space.celpack";
	static constexpr float kTiltDegrees = 30.f;
	static constexpr float kScrollDivisor = 700000.f;

	SpaceBackground() = default;
	SpaceBackground(const SpaceBackground&) = delete;
	SpaceBackground& operator=(const SpaceBackground&) = delete;
	~SpaceBackground();

	// One layer per view under the scene's root, showing race `race`'s
	// picture; false when the bank cannot be loaded. Without a scene there
	// are no layers and nothing is drawn.
	bool Load(int race, int views, zov::scene::ISceneManager* smgr);
	// Each layer's step for a frame of `ms` from its hero's speed (0 without
	// that hero).
	void Update(const IActorLevel* level, float ms);
	// The layers stand still (the game pauses).
	void Stop();
	// Paints the picture into every layer the first time only.
	void Paint(Graphics& g);
	// The bank's frame of race number `race` (race N has frame N - 1); 0
	// outside a race or for a race the bank of `frames` has no picture for.
	static int FrameOf(int race, int frames);
	int Frame() const { return m_frame; }
	// Streams and draws view i's layer in the current pass.
	void DrawView(int view);
	const std::vector<CSpaceLevelSceneNode*>& Nodes() const { return m_nodes; }

private:
	std::vector<CSpaceLevelSceneNode*> m_nodes;
	AnimObject2D m_picture;
	int m_frame = 0;
};
