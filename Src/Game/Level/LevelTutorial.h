#pragma once
// The tutorial picture some levels show once their loading ends: picked by
// the level's name or type, held until a touch, then play starts.
#include <string>

class Graphics;

class LevelTutorial
{
public:
	enum Step
	{
		// The picture is up (or was just picked): play waits.
		Shown,
		// A touch closed the picture this frame.
		Closed,
		// No picture (any more): play starts.
		Play,
	};

	// A new loading of the level: no picture picked, none shown.
	void Clear()
	{
		m_tutorialShown = m_tutorialDone = m_justQuitFromTutor = false;
		m_tutorialPath.clear();
	}
	// The game's difficulty shows no tutorials.
	void Skip() { m_tutorialDone = true; }
	Step Update();
	bool IsPictureShown() const { return m_tutorialShown; }
	const std::string& GetPicture() const { return m_tutorialPath; }
	// True once, on the frame after the picture closed (the picture shows once more then).
	bool TakeJustClosed()
	{
		const bool closed = m_justQuitFromTutor;
		m_justQuitFromTutor = false;
		return closed;
	}
	void Draw(Graphics& graphics) const;

private:
	bool m_tutorialShown = false;
	bool m_tutorialDone = false;
	bool m_justQuitFromTutor = false;
	std::string m_tutorialPath;
};
