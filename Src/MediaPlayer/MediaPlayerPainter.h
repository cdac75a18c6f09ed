#pragma once

// Draws the in-game music player over the frame: its sprite bank (the icon,
// the window, the list and their pressed buttons), the rolling song title,
// the list's rows and the browse buttons' captions.
#include "MediaPlayer/InGameMediaPlayer.h"

#include <string>
#include <vector>

class AnimObject2D;
class Celbank;

class CMediaPlayerPainter
{
public:
	CMediaPlayerPainter() = default;
	~CMediaPlayerPainter();
	CMediaPlayerPainter(const CMediaPlayerPainter&) = delete;
	CMediaPlayerPainter& operator=(const CMediaPlayerPainter&) = delete;

	// Loads the sprite bank and reads the touch areas from its frames; false when it cannot.
	bool Load(InGameMediaPlayer::TouchAreas& areas);
	void Release();
	void Advance(float dt);
	// Starts the note animation beside the icon again.
	void RestartAnimation();
	// Width in logical pixels of a text in the title or list font at a scale; 0 without fonts.
	float MeasureText(const std::wstring& text, float scale) const;
	// Draws the player's current state; nothing without the sprite bank.
	void Draw(const InGameMediaPlayer& player);
	// Where the empty library's notice is drawn (drawing space): its wrapped
	// rows centred in the list; empty without the list font or the string.
	static zov::core::rect<int> EmptyNoticeRect(const zov::core::rect<int>& list);
	// What the icon and window states cover (drawing space), piece by piece:
	// the note bobbing beside the icon, the icon and, in the window state, the
	// current language's window with its buttons.
	struct Piece
	{
		const char* name;
		zov::core::rect<int> box;
	};
	static std::vector<Piece> Pieces(const Celbank& bank, int state);

	// The browse buttons' captions share one size: kCaptionScale, made
	// smaller until each fits its button; one that would need to go below
	// kMinCaptionScale rolls inside its button instead.
	static constexpr float kCaptionScale = 0.45f, kMinCaptionScale = 0.3f;
	static float CaptionScale(const InGameMediaPlayer::TouchAreas& areas);
	// A caption's width in the drawing space at a scale; 0 without the font.
	static float CaptionWidth(int stringId, float scale);
	// The width a button (touch-screen area) leaves its caption in the drawing space.
	static float CaptionRoom(const zov::core::rect<int>& area);

private:
	void PaintAt(int frame, float x, float y);
	void DrawWindowState(const InGameMediaPlayer& p);
	void DrawListState(const InGameMediaPlayer& p);
	void DrawCaption(int stringId, const zov::core::rect<int>& area, float scale, float frameSeconds);
	// Says in the list's middle that the library holds nothing to list.
	static void DrawEmptyNotice(const zov::core::rect<int>& list);

	AnimObject2D* m_pSprite = nullptr;
	float m_fCaptionOffset = 0;
};
