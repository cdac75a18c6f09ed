#pragma once
// The sixteen pieces a hit electric bee sheds: each burst throws the next
// few from a random point round the bee, flung away from it and falling;
// a burst that would run past the last piece starts again at the first.
// Pieces far below the view are put away. The bee moves and draws them.
#include "Utility/AnimObject2D.h"
#include "core/vector2d.h"

#include <array>
#include <memory>

class CElectBeeDebris
{
public:
	static constexpr int COUNT = 16;
	// Pieces a burst throws.
	static constexpr int PER_BURST = 8;
	// Their fall (px/s²).
	static constexpr float GRAVITY = 1500.f;
	// A piece this far below the camera's centre is gone (px).
	static constexpr float GONE_BELOW = 600.f;

	// Every piece from the bank, hidden; false when a load fails.
	bool Load(const char* bank);
	void Release();
	// Every piece hidden, the cursor back to the first.
	void Hide();
	// The next pieces flung from round (x, y).
	void Burst(float x, float y);
	// Moves and animates the shown pieces by ms.
	void Update(float ms);
	void Draw();
	// Hides those below the camera's y; true while any other still shows.
	bool AnyVisible(float cameraY);
	int Cursor() const { return m_cursor; }
	const AnimObject2D* Piece(int i) const { return m_pieces[std::size_t(i)].get(); }
	zov::core::vector2df Velocity(int i) const { return m_velocity[std::size_t(i)]; }

private:
	std::array<std::unique_ptr<AnimObject2D>, COUNT> m_pieces;
	std::array<zov::core::vector2df, COUNT> m_velocity{};
	int m_cursor = 0;
};
