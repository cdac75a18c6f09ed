#pragma once
// Pieces an actor bursts into (the dog's scraps, the plant's splinters): each
// flies off its own sprite at a random speed up and to either side, falls
// under gravity and is gone below a given level y. The owner shows, moves,
// animates and draws them.
#include "Utility/AnimObject2D.h"
#include "core/vector2d.h"

#include <memory>
#include <vector>

class CFlyingPieces
{
public:
	// Fall acceleration of every piece (px/s²).
	static constexpr float GRAVITY = 1000.f;

	// Animation of piece i in the owner's bank.
	using AnimOf = int (*)(int);

	CFlyingPieces(int count, float endY, AnimOf anim);

	// Each piece from the bank, hidden; false when a load fails.
	bool Load(const char* bank);
	void Release();
	// Every piece hidden, its animation back to its start.
	void Hide();
	// Every piece shown at (x, y) with a speed of its own.
	void Burst(float x, float y);
	// Moves the shown pieces by ms and hides those past the end y; false
	// when none moved.
	bool Move(float ms);
	// Their animations.
	void Update(float ms);
	void Draw();
	bool AnyVisible() const;
	int Count() const { return static_cast<int>(m_pieces.size()); }
	// Null before Load.
	const AnimObject2D* Piece(int i) const { return m_pieces[std::size_t(i)].get(); }

private:
	std::vector<std::unique_ptr<AnimObject2D>> m_pieces;
	std::vector<zov::core::vector2df> m_velocity;
	float m_fEndY;
	AnimOf m_anim;
};
