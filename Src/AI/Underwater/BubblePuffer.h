#pragma once
// The bubbles an underwater actor puffs at the bubbles effect's interval. A
// level without that effect shows none, and says so once per puffer.
class IActorLevel;

class BubblePuffer
{
public:
	// The next puff one interval from now.
	void Restart();
	// Counts the frame down; true when a puff is due (the next is then set).
	bool Due(float ms);
	// Puffs at (x, y) through the level's bubbles effect.
	void Play(const IActorLevel* level, float x, float y);

private:
	float m_ms = 0.f;
	bool m_missingLogged = false;
};
