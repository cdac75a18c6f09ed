#pragma once

// The fixed pool of sprites behind the pool effects: sprites made at load,
// reused in turn from a next slot; a play that finds that slot busy is
// dropped, finished sprites go idle, and the oldest is drawn first.
#include "Utility/AnimObject2D.h"

#include <vector>

class CSpritePool final
{
public:
	// Makes `count` sprites from the bank and selects `anim` (play count 1,
	// forced); false (no sprites kept) when the bank does not load.
	bool Load(const char* path, int count, int anim);
	void Unload();

	int GetCount() const { return static_cast<int>(m_sprites.size()); }
	int GetNextSlot() const { return m_nNext; }
	void SetNextSlot(int slot) { m_nNext = slot; }
	AnimObject2D& GetSprite(int slot) { return m_sprites[slot]; }
	AnimObject2D& GetNext() { return m_sprites[m_nNext]; }
	static bool IsBusy(const AnimObject2D& sprite) { return sprite.m_bAnimating; }
	static void Show(AnimObject2D& sprite, bool on);
	// Shows the sprite busy at (x, y, z).
	static void StartAt(AnimObject2D& sprite, float x, float y, float z);
	// Bit 0 of flags mirrors the sprite (set or cleared).
	static void SetFlip(AnimObject2D& sprite, int flags);

	// Selects the animation on the next sprite (play count 1, not forced) and,
	// when that sprite is idle, starts it at (x, y, z) and advances the next
	// slot. Returns the started sprite, or null when the play is dropped.
	AnimObject2D* Start(float x, float y, float z);
	// Advances every sprite; finished ones go idle with the animation selected
	// again. False when no sprite is busy afterwards.
	bool Update(float ms);
	// Draws from the next slot round, so the oldest comes first.
	void Draw();
	// Every sprite idle, the next slot back to 0.
	void StopAll();

private:
	std::vector<AnimObject2D> m_sprites;
	int m_nNext = 0;
	int m_nAnim = 0;
};
