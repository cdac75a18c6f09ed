#pragma once

// Owns a level's foreground layers in load order, updates them every frame
// and draws those of one layer at a time.
#include "AI/Backdrop/CForegroundAnim.h"

#include <memory>
#include <vector>

struct FOREGROUND_PROPERTY;

class CForegroundAnimManager final
{
public:
	enum FOREGROUND_TYPE : zov::s32
	{
		FOREGROUND_CLOUD = 0,
		FOREGROUND_LAVA = 1,
		FOREGROUND_LAB_FRAME = 2,
		FOREGROUND_LAB_BALL = 3,
		FOREGROUND_STATIC = 4,
		FOREGROUND_FLOAT_CLOUD = 5
	};
	// The layers the level draws: with the far background, in the world pass
	// before and after the layer geometry, and on the screen.
	enum FOREGROUND_LAYER : zov::s32
	{
		LAYER_SCREEN = -1,
		LAYER_FRONT = 0,
		LAYER_BEHIND = 1,
		LAYER_FAR = 2
	};

	explicit CForegroundAnimManager(const UniqueTimer* clock = nullptr) : m_pClock(clock) {}
	~CForegroundAnimManager() { UnLoad(); }
	CForegroundAnimManager(const CForegroundAnimManager&) = delete;
	CForegroundAnimManager& operator=(const CForegroundAnimManager&) = delete;

	// The new foreground's index, or -1 (nothing kept) for a kind outside 0-5
	// or a bank that does not load.
	int Load(int type, const char* path, int layer);
	// Loads, sets up and starts one layer of the level table; -1 with one line
	// on standard error naming the file when it cannot be loaded or its
	// animation is not in the bank.
	int LoadFromProperty(const FOREGROUND_PROPERTY& property);
	CForegroundAnim* GetForegroundAnim(int index) const;
	int GetCount() const { return static_cast<int>(m_arrayForegrounds.size()); }
	void Update();
	void Draw(int layer);
	void UnLoad();

	static std::unique_ptr<CForegroundAnim> Create(int type);
	// The level whose view the foregrounds loaded from now on follow.
	void SetLevel(const IActorLevel* level) { m_pLevel = level; }

private:
	std::vector<std::unique_ptr<CForegroundAnim>> m_arrayForegrounds;
	const UniqueTimer* m_pClock;
	const IActorLevel* m_pLevel = nullptr;
};
