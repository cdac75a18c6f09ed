#pragma once
// The thorn world's sky: one sliding, turnable layer holding a panel of the
// lightning sky, painted once from the sky bank (a random panel of four) and
// drawn behind the level in its own pass.
#include "Utility/AnimObject2D.h"

#include <memory>

class CThornLevelSceneNode;
class Graphics;
namespace zov::scene
{
class ISceneManager;
}

class ThornBackground final
{
public:
	static constexpr const char* kBank = "data/2d/lv_thron/effect_lightening0.celpack";
	static constexpr int kPanels = 4;
	// The layer's scroll speed per second of frame time.
	static constexpr float kScrollPerSecond = -12000.f / 3000.f;

	ThornBackground() = default;
	ThornBackground(const ThornBackground&) = delete;
	ThornBackground& operator=(const ThornBackground&) = delete;
	~ThornBackground();

	// The sky for a level named `levelName`; null (logged) when its bank
	// cannot be loaded. Without a scene the sky has no layer and draws nothing.
	static std::unique_ptr<ThornBackground> ForLevel(const wchar_t* levelName,
	                                                 zov::scene::ISceneManager* smgr);
	bool Load(zov::scene::ISceneManager* smgr);
	// The layer's scroll speed for a frame of `ms`.
	void Update(float ms);
	// The layer stands still (the game pauses).
	void Stop();
	// Paints a panel into the layer the first time, then draws the layer at
	// the origin in its own pass.
	void Draw(Graphics& g);
	CThornLevelSceneNode* Node() const { return m_node; }
	// The panel painted into the layer, -1 before it is.
	int GetPanel() const { return m_panel; }

private:
	void Paint(Graphics& g);

	CThornLevelSceneNode* m_node = nullptr;
	AnimObject2D m_sky;
	int m_panel = -1;
};
