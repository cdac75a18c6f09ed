#pragma once

// One foreground decoration layer: a pool of ten sprites (clouds, lava
// bubbles, laboratory frames or balls, an overlay) that it keeps starting
// around the camera as it moves and stops once they leave the view. Each
// kind places, moves and retires its sprites its own way.
#include "Utility/AnimObject2D.h"
#include "core/rect.h"
#include "core/vector2d.h"

#include <array>
#include <vector>

class UniqueTimer;
class IActorLevel;

class CForegroundAnim
{
public:
	static constexpr int POOL_SIZE = 10;

	CForegroundAnim();
	virtual ~CForegroundAnim() = default;
	CForegroundAnim(const CForegroundAnim&) = delete;
	CForegroundAnim& operator=(const CForegroundAnim&) = delete;

	// Loads the ten sprites and gives every animation the same chance; false
	// when the bank does not load or holds no animation.
	bool Load(const char* path, int layer);
	void Release();
	// False (nothing changes) for an animation outside the bank.
	bool SetAnimProbability(int anim, float chance);
	void SetV(float x, float y) { m_velocity = {x, y}; }
	void SetPositionRange(float min, float max)
	{
		m_fPosMin = min;
		m_fPosMax = max;
	}
	void SetIntervalRange(zov::u32 min, zov::u32 max)
	{
		m_nIntervalMin = min;
		m_nIntervalMax = max;
	}
	void SetDepthFactor(float depth) { m_fDepth = depth; }
	// The frame clock whose interval drives the drift.
	void SetClock(const UniqueTimer* clock) { m_pClock = clock; }
	// The level whose view the foreground follows.
	void SetLevel(const IActorLevel* level) { m_pLevel = level; }
	int GetLayer() const { return m_nLayer; }

	// Once a frame; needs its level's camera.
	virtual void Update();
	virtual void Draw();
	// Starts up to `count` sprites across the view.
	virtual void Play(int count);

	bool IsActive(int slot) const { return m_sprites[slot].m_bAnimating; }
	// Whether an active slot is drawn this frame (a kind may keep one hidden).
	virtual bool IsShown(int) const { return true; }
	int GetActiveCount() const;
	AnimObject2D& GetSprite(int slot) { return m_sprites[slot]; }
	const zov::core::vector2df& GetSlotOffset(int slot) const { return m_offsets[slot]; }
	const zov::core::vector2df& GetSlotVelocity(int slot) const { return m_slotVelocity[slot]; }
	float GetChance(int anim) const { return m_chances[anim]; }

protected:
	virtual void SetAnimInitPosition(int slot, float min, float max) = 0;
	virtual void UpdateAnimBuffer() = 0;
	virtual bool CheckInactive(int slot) = 0;
	virtual void UpdateAnimPosition(int slot, const zov::core::vector2df& velocity, float ms);

	// Starts the first idle slot with an animation drawn by the chances; -1 when all are busy.
	int ActiveAnim();
	// Remembers a slot Play placed, to be moved by the camera centre at the next update.
	void AddStarted(int slot);
	int RandInterval() const;
	// Its level's view rectangle; false without a level or camera.
	bool GetView(zov::core::rect<float>& view) const;
	int FrameWidth(int slot) const { return m_sprites[slot].GetFrameWidth(0); }
	int FrameHeight(int slot) const { return m_sprites[slot].GetFrameHeight(0); }

	zov::core::vector2df m_velocity;
	std::array<zov::core::vector2df, POOL_SIZE> m_slotVelocity{};
	std::vector<float> m_chances;
	std::array<AnimObject2D, POOL_SIZE> m_sprites;
	std::array<zov::core::vector2df, POOL_SIZE> m_offsets{};
	zov::u32 m_nIntervalMin = 0;
	zov::u32 m_nIntervalMax = 0;
	float m_fPosMin = 0.f;
	float m_fPosMax = 0.f;
	float m_fDepth = 0.f;
	std::array<int, POOL_SIZE> m_started{};
	int m_nStartedCount = 0;
	int m_nLayer = 0;
	const UniqueTimer* m_pClock = nullptr;
	const IActorLevel* m_pLevel = nullptr;
};
