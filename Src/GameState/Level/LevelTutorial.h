#pragma once
// The tutorial picture some levels show once their loading ends: the help
// page their rules name, held until a touch, then play starts while the
// picture fades out over the level. While shown it carries its help page's
// caption and the prompt to continue.
#include "core/rect.h"

#include <string>

class Font;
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
		m_tutorialShown = m_tutorialDone = false;
		m_closedAtMs = -1;
		m_musicHeld = false;
		m_page = 0;
		m_tutorialPath.clear();
	}
	// The game's difficulty shows no tutorials.
	void Skip() { m_tutorialDone = true; }
	// page: the help page the level shows (its rules' tutorial page); -1 none.
	Step Update(int page);
	bool IsPictureShown() const { return m_tutorialShown; }
	const std::string& GetPicture() const { return m_tutorialPath; }
	// The help page the picture is (its caption's page).
	int GetPage() const { return m_page; }
	// Where the prompt to continue is written, in design pixels, and the
	// largest of its sizes at which a prompt fits that row's width.
	static const zov::core::rect<int> k_PROMPT_ROW;
	static float PromptScale(Font& font, const wchar_t* prompt);
	// How long the closed picture takes to fade out over the level.
	static constexpr int kFadeOutMs = 400;
	// The picture's opacity (0..255) at nowMs: opaque while shown, fading
	// from its close, 0 when gone or never shown.
	int OpacityAt(int nowMs) const;
	// The prompt's opacity at nowMs: blinking while the picture is shown; lit
	// as the picture closed, it fades with it.
	int PromptOpacityAt(int nowMs) const;
	// The picture with its prompt while shown, or fading over the level drawn
	// before it after its close; nothing once gone. A music button held back
	// at play's start comes when the fade ends.
	void Draw(Graphics& graphics) const;
	// The music button's state as play starts: hidden while the picture still
	// fades (it would be drawn over the picture), else its icon.
	int MusicStateAtPlay();

private:
	static bool PromptLitAt(int nowMs);

	bool m_tutorialShown = false;
	bool m_tutorialDone = false;
	// The game clock's time the picture closed at; -1 before.
	int m_closedAtMs = -1;
	mutable bool m_musicHeld = false;
	int m_page = 0;
	std::string m_tutorialPath;
};
