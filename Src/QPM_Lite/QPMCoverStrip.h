#pragma once
// The strip of game covers under the cover screens: where each cover rests
// and starts, how the covers ease toward their places each frame, and how a
// drag moves the current index.
#include <array>
#include <cstddef>

class QPMCoverStrip
{
public:
	static constexpr int kMaxCovers = 100;

	struct Cover
	{
		float x = 0, y = 0;
		float angle = 0; // degrees about the vertical axis
		float scale = 1;
		float fade = 0; // 0 to 1
	};

	// The rest x of cover i when the current one is current.
	static float RestX(int i, int current);

	// Every cover of the list at its rest place, the current one in front.
	void InitCoverStartPositions(int count, int current);
	// One frame of easing; true when a scroll came to rest (state 7 ends).
	bool Ease(int count, int current, bool scrolling);
	// A moved touch: the drag shifts the offset and may change the current index.
	void Drag(float x, float previousX, int count, int& current);

	const Cover& At(int i) const { return m_covers[std::size_t(i)]; }

	int m_offset = 0; // drag units
	bool m_touchDown = false;

private:
	std::array<Cover, kMaxCovers> m_covers{};
};
