#pragma once
// The hero cut in two by the centipede: his upper and lower halves fly apart
// and fall until the upper one is far below the view, which ends his life.
// The halves come from their own bank, loaded the first time he is cut.
#include "Utility/AnimObject2D.h"
#include "core/vector2d.h"

#include <memory>

class CWormCutInTwo
{
public:
	static constexpr const char* kBank = "data/2d/bax_hurt_05.celpack";
	// Below the view's bottom edge by this much, the upper half ends the fall.
	static constexpr float kGoneBelowView = 600.f;

	// Both halves shown at (x, y, z) and flying apart.
	void Start(float x, float y, float z);
	// The fall runs: the halves move and draw.
	bool IsRunning() const { return m_bRunning; }
	// The fall has run to its end since the last reset.
	bool IsOver() const { return m_bOver; }
	// One frame of ms: the halves part (the spread slows) and fall by ay;
	// true in the frame the upper half passes kGoneBelowView under viewBottom.
	bool Update(float ms, float ay, float viewBottom);
	void Draw();
	// Whole again (a new life).
	void Reset();

	const AnimObject2D* Upper() const { return m_pUpper.get(); }
	const AnimObject2D* Lower() const { return m_pLower.get(); }
	// Horizontal spread and vertical speed of the halves (px/s).
	const zov::core::vector2df& Speed() const { return m_vSpeed; }

private:
	std::unique_ptr<AnimObject2D> m_pUpper;
	std::unique_ptr<AnimObject2D> m_pLower;
	zov::core::vector2df m_vSpeed;
	bool m_bRunning = false;
	bool m_bOver = false;
};
