#pragma once
// The big text shown over the level for a moment in the player's language:
// hidden until started, hidden again once its animation has run. Null (not
// loaded) counts as ended.
class AnimObject2D;

class LevelTextEffect
{
public:
	static void Start(AnimObject2D* text, int animation);
	static bool HasEnded(const AnimObject2D* text);
	// The frame's part: runs the animation at the screen's middle.
	static void Update(AnimObject2D* text, float dt);
};
