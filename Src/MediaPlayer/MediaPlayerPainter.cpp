/*
 * Paints the music player from its sprite bank in one of three looks: the lone icon, the window
 * with the song title, or the browsing list. Load has to succeed first, since it creates the
 * sprite and reads the touch areas out of the bank's frames; Draw then picks the look from the
 * player's state and hands over to the window or list routine. Positions and clip rectangles are
 * kept in touch-screen units, and are converted to the drawing space only when something is
 * painted or measured against text. Each routine that changes a font's scale or colour puts it
 * back before it returns.
 */
#include "MediaPlayer/MediaPlayerPainter.h"

#include "3D/Graphics.h"
#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/Root.h"
#include "Utility/AnimObject2D.h"
#include "Utility/Celbank.h"
#include "Utility/FontManager.h"
#include "generated/MenuText.h"
#include "generated/MusicPlayerAnim.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>

namespace
{
// The bank and the texts are laid out on the 480 x 320 touch screen, which
// the 1280 x 720 drawing space shows scaled by 2.25 from x = 100.
constexpr float DESIGN_SCALE = static_cast<float>(SCREEN_HEIGHT) / LOGIC_SCREEN_HEIGHT;
constexpr float kOriginX = (SCREEN_WIDTH - LOGIC_SCREEN_WIDTH * DESIGN_SCALE) / 2;
// The game's fonts at a measuring scale of 0.45 are the size of the small label font.
constexpr float kFontScale = 2.2f;
constexpr int kRowTextX = 220;

// Indices into the bank. The gaps after 16, 22 and 28 hold the other five languages of those
// frames, so LanguageFrame has to be applied to them: the header takes 16 to 21, the window 22 to
// 27, the pressed list button 28 to 33.
enum Frames
{
	FRAME_ICON = 2,
	FRAME_ICON_PRESSED = 3,
	FRAME_NEXT_PRESSED = 5,
	FRAME_PLAYING = 6,
	FRAME_PREVIOUS_PRESSED = 7,
	FRAME_LIST_BUTTON = 8,
	FRAME_ALBUMS_PRESSED = 9,
	FRAME_ARTISTS_PRESSED = 10,
	FRAME_ALL_SONGS_PRESSED = 11,
	FRAME_BACK_PRESSED = 12,
	FRAME_ROW_HIGHLIGHT = 13,
	FRAME_ROW_ICON = 14,
	FRAME_LIST_BACKGROUND = 15,
	FRAME_LIST_HEADER = 16,
	FRAME_WINDOW = 22,
	FRAME_LIST_BUTTON_PRESSED = 28
};

// Frames that come once per language, in the order of the language ids:
// English, French, Italian, German, Spanish, Japanese.
int LanguageFrame(int first)
{
	// An id outside 0 to 5 falls back to the first frame, English. For German, id 3, the window is
	// frame 22 + 3 = 25.
	const int lang = LangMgr::GetLangId();
	return first + (lang >= 0 && lang < 6 ? lang : 0);
}

Font* PlayerFont(int type, bool languageIndependent = false)
{
	FontManager* fonts = FontManager::GetSingletonPtr();
	return languageIndependent ? fonts->GetFontEn(type) : fonts->GetFont(type);
}

// Limits drawing to a rectangle of the touch screen while it exists. The
// batch layer holds quads back, so what was painted before is drawn first
// and what was painted meanwhile is drawn before the limit goes.
class ScopedClip
{
public:
	explicit ScopedClip(const zov::core::rect<int>& r)
	    : m_driver(Root::msSingleton ? Root::msSingleton->GetVideoDriver() : nullptr),
	      m_graphics(Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr)
	{
		if (!m_driver)
			return;
		if (m_graphics)
			m_graphics->Flush2DCache();
		m_driver->setScissor(r);
	}
	~ScopedClip()
	{
		if (!m_driver)
			return;
		if (m_graphics)
			m_graphics->Flush2DCache();
		m_driver->resetScissor();
	}
	// A copy would flush and lift the limit a second time, when the first of the two is destroyed.
	ScopedClip(const ScopedClip&) = delete;
	ScopedClip& operator=(const ScopedClip&) = delete;

private:
	zov::video::IVideoDriver* m_driver;
	Graphics* m_graphics;
};

void DrawLine(Font* font, const std::wstring& text, float x, float y)
{
	// The casts drop the fraction, so rolling text moves in whole pixels of the drawing space.
	font->DrawText(text.c_str(), static_cast<int>(x), static_cast<int>(y), FONT_ALIGN_LEFT);
}

float ToDrawX(float logicalX)
{
	// Logical x 220, where the row texts start, becomes 100 + 220 * 2.25 = 595.
	return kOriginX + logicalX * DESIGN_SCALE;
}

float ToDrawY(float logicalY)
{
	return logicalY * DESIGN_SCALE;
}
} // namespace

CMediaPlayerPainter::~CMediaPlayerPainter()
{
	Release();
}

// Can be called again: an existing sprite is kept and only the areas are read anew. The areas are
// written after both checks have passed, so a failed call leaves the caller's values as they were.
bool CMediaPlayerPainter::Load(InGameMediaPlayer::TouchAreas& a)
{
	if (!m_pSprite)
	{
		m_pSprite = new AnimObject2D();
		if (!m_pSprite->Load(InGameMediaPlayer::SPRITE_FILE, true))
		{
			delete m_pSprite;
			m_pSprite = nullptr;
			return false;
		}
		m_pSprite->m_bAnimating = true;
	}
	const CelbankPtr bank = m_pSprite->GetCelbankPtr();
	bank->SetScale(1.0f, 1.0f);
	// The highest index in use is the last language of the pressed list button, 28 + 5 = 33, so
	// the bank needs at least 34 frames. The one animation is the note's.
	if (bank->GetNumberOfFrames() <= FRAME_LIST_BUTTON_PRESSED + 5 || bank->GetNumberOfAnims() < 1)
	{
		std::fprintf(stderr, "%s: too few frames or no animation\n", InGameMediaPlayer::SPRITE_FILE);
		Release();
		return false;
	}
	// A frame's bounding box doubles as the touch area of the button it pictures, so changing the
	// artwork in the bank also moves where the finger has to land.
	auto area = [&](int frame)
	{
		const CelRect r = bank->GetFrameBoundingRect(frame, 0);
		return zov::core::rect<int>(r.left, r.top, r.right, r.bottom);
	};
	a.icon = area(FRAME_ICON);
	a.previous = area(FRAME_PREVIOUS_PRESSED);
	a.playPause = area(FRAME_PLAYING);
	a.next = area(FRAME_NEXT_PRESSED);
	a.listButton = area(FRAME_LIST_BUTTON);
	a.albums = area(FRAME_ALBUMS_PRESSED);
	a.artists = area(FRAME_ARTISTS_PRESSED);
	a.allSongs = area(FRAME_ALL_SONGS_PRESSED);
	a.back = area(FRAME_BACK_PRESSED);
	const zov::core::rect<int> highlight = area(FRAME_ROW_HIGHLIGHT);
	// Starts at 0, 0 instead of the frame's own corner, because the highlight is painted at a
	// different offset for each row.
	a.highlight = zov::core::rect<int>(0, 0, highlight.LowerRightCorner.X, highlight.LowerRightCorner.Y);
	return true;
}

void CMediaPlayerPainter::Release()
{
	delete m_pSprite;
	m_pSprite = nullptr;
}

void CMediaPlayerPainter::Advance(float dt)
{
	if (m_pSprite)
		m_pSprite->Update(dt);
}

void CMediaPlayerPainter::RestartAnimation()
{
	if (!m_pSprite)
		return;
	m_pSprite->SetAnimation(MusicPlayerAnim::notes, -1, true);
	// Draw sets x and y again before it paints the note; z is set only here.
	m_pSprite->m_fPosX = m_pSprite->m_fPosY = m_pSprite->m_fPosZ = 0;
}

float CMediaPlayerPainter::MeasureText(const std::wstring& text, float scale) const
{
	Font* font = PlayerFont(FONT_T);
	if (!font || text.empty())
		return 0;
	// The scale stays on the font object after this call, so it is saved and put back for the
	// font's other users.
	const float before = font->GetScale();
	font->SetScale(scale * kFontScale);
	int width = 0;
	font->GetLinesWidthHeight(text.c_str(), &width, nullptr);
	font->SetScale(before);
	// The font measures in the drawing space; dividing by 2.25 gives touch-screen units, so a
	// drawn width of 225 is returned as 100.
	return width / DESIGN_SCALE;
}

namespace
{
// The box of frames and animations of the player's bank painted from the view's origin.
class PaintedBox
{
public:
	explicit PaintedBox(const Celbank& bank)
	    : m_bank(bank), m_sx(bank.GetDesignScaleX() * bank.GetScaleX()),
	      m_sy(bank.GetDesignScaleY() * bank.GetScaleY())
	{
	}
	void AddFrame(int frame)
	{
		// Indices outside the bank are passed over and leave the box unchanged.
		if (frame >= 0 && frame < m_bank.GetNumberOfFrames())
			Add(m_bank.GetFrameBoundingRect(frame, 0));
	}
	void AddAnim(int anim)
	{
		// Joins the boxes of all the animation's frames, so the result covers the whole movement
		// and not just one moment of it.
		if (anim >= 0 && anim < m_bank.GetNumberOfAnims())
			for (int i = 0; i < m_bank.GetNumberOfAFrames(anim); ++i)
				Add(m_bank.GetAnimFrameBoundingRect(anim, i, 0));
	}
	zov::core::rect<int> Box() const { return m_box; }

private:
	void Add(const CelRect& r)
	{
		// Rounds outwards so that partly covered pixels count. With m_sx at 2.25, a left edge of
		// 10 gives 122.5 and becomes 122, while a right edge of 21 gives 147.25 and becomes 148.
		const zov::core::rect<int> one(
		    int(std::floor(ToDrawX(0) + r.left * m_sx)), int(std::floor(ToDrawY(0) + r.top * m_sy)),
		    int(std::ceil(ToDrawX(0) + r.right * m_sx)), int(std::ceil(ToDrawY(0) + r.bottom * m_sy)));
		// The first rectangle replaces the starting box; joining it instead would stretch the
		// result to the view's origin.
		if (m_empty)
			m_box = one;
		m_box.addInternalPoint(one.UpperLeftCorner);
		m_box.addInternalPoint(one.LowerRightCorner);
		m_empty = false;
	}

	// Held by reference, so the bank has to outlive the box.
	const Celbank& m_bank;
	float m_sx, m_sy;
	zov::core::rect<int> m_box{int(ToDrawX(0)), int(ToDrawY(0)), int(ToDrawX(0)), int(ToDrawY(0))};
	bool m_empty = true;
};
} // namespace

// Returns an empty list for the hidden and list states. The boxes come from the bank alone,
// without a loaded painter, and use the same frames and origin as Draw.
std::vector<CMediaPlayerPainter::Piece> CMediaPlayerPainter::Pieces(const Celbank& bank, int state)
{
	std::vector<Piece> pieces;
	if (state != InGameMediaPlayer::STATE_ICON && state != InGameMediaPlayer::STATE_WINDOW)
		return pieces;
	PaintedBox note(bank);
	note.AddAnim(MusicPlayerAnim::notes);
	pieces.push_back({"music note", note.Box()});
	PaintedBox icon(bank);
	icon.AddFrame(FRAME_ICON);
	pieces.push_back({"music button", icon.Box()});
	if (state == InGameMediaPlayer::STATE_WINDOW)
	{
		PaintedBox window(bank);
		window.AddFrame(LanguageFrame(FRAME_WINDOW));
		pieces.push_back({"music window", window.Box()});
	}
	return pieces;
}

// Most frames are painted at 0, 0 because their place on the touch screen is part of the frame;
// only the list's rows pass an offset. The sprite is not checked here, which Draw does before it
// calls anything that paints.
void CMediaPlayerPainter::PaintAt(int frame, float x, float y)
{
	m_pSprite->PaintFrame(frame, ToDrawX(x), ToDrawY(y), 0);
}

void CMediaPlayerPainter::Draw(const InGameMediaPlayer& p)
{
	Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
	// Leaves before StartUIRender, so that every start is matched by the EndUIRender at the
	// bottom.
	if (!m_pSprite || !g || p.m_nState == InGameMediaPlayer::STATE_HIDDEN)
		return;
	g->StartUIRender();
	const bool fingerDown = p.m_touch.down;
	auto pressedIn = [&](const zov::core::rect<int>& r) { return fingerDown && p.m_touch.In(r); };
	if (p.m_nState == InGameMediaPlayer::STATE_ICON)
		PaintAt(pressedIn(p.m_areas.icon) ? FRAME_ICON_PRESSED : FRAME_ICON, 0, 0);
	else if (p.m_nState == InGameMediaPlayer::STATE_WINDOW)
		DrawWindowState(p);
	else
		DrawListState(p);
	if (p.m_nState != InGameMediaPlayer::STATE_LIST)
	{
		// The note animation plays beside the icon.
		m_pSprite->m_fPosX = kOriginX;
		m_pSprite->m_fPosY = 0;
		m_pSprite->Draw();
	}
	g->EndUIRender();
}

void CMediaPlayerPainter::DrawWindowState(const InGameMediaPlayer& p)
{
	auto pressedIn = [&](const zov::core::rect<int>& r) { return p.m_touch.down && p.m_touch.In(r); };
	// The window goes first, since the icon, the pressed button and the playing mark are painted
	// on top of it.
	PaintAt(LanguageFrame(FRAME_WINDOW), 0, 0);
	PaintAt(pressedIn(p.m_areas.icon) ? FRAME_ICON_PRESSED : FRAME_ICON, 0, 0);
	if (pressedIn(p.m_areas.next))
		PaintAt(FRAME_NEXT_PRESSED, 0, 0);
	else if (pressedIn(p.m_areas.previous))
		PaintAt(FRAME_PREVIOUS_PRESSED, 0, 0);
	else if (pressedIn(p.m_areas.listButton))
		PaintAt(LanguageFrame(FRAME_LIST_BUTTON_PRESSED), 0, 0);
	if (p.IsPlaying())
		PaintAt(FRAME_PLAYING, 0, 0);

	Font* font = PlayerFont(FONT_T);
	if (!font || p.m_titleLabel.empty())
		return;
	const float before = font->GetScale();
	font->SetScale(0.45f * kFontScale);
	// Centres the line by the height of a capital M, so the title keeps its height whatever
	// letters it holds.
	const float top = ToDrawY(float(p.m_titleArea.UpperLeftCorner.Y + p.m_titleArea.LowerRightCorner.Y) / 2) -
	                  font->GetCharHeight(L'M') / 2.0f;
	{
		ScopedClip clip(p.m_titleArea);
		DrawLine(font, p.m_titleLabel, ToDrawX(p.m_titleArea.UpperLeftCorner.X + p.m_fRollingOffset), top);
	}
	font->SetScale(before);
}

namespace
{
// A caption keeps this much of its button free on the left and on the right
// (the button's rim and shadow).
constexpr int kCaptionMarginLeft = 16, kCaptionMarginRight = 25;
// Dark letters: the font's light fill and dark rim would both vanish into the cream buttons.
constexpr zov::u32 kCaptionColour = 0xFF1D1A24;
// The plain font without a rim: a rimmed font's dark rim would swell the
// small dark letters into blots.
Font* CaptionFont()
{
	return PlayerFont(FONT_FREE);
}
// Same order as the buttons array in CaptionScale, which pairs the two by index.
constexpr int kTabCaptionIds[] = {MenuText::ALBUMS, MenuText::ARTISTS, MenuText::ALL_SONGS};
} // namespace

// Unlike MeasureText, the width stays in the drawing space, so that it can be compared directly
// with CaptionRoom.
float CMediaPlayerPainter::CaptionWidth(int stringId, float scale)
{
	Font* font = CaptionFont();
	const wchar_t* text = LangMgr::GetString(LangMgr::TEXT_MENU, stringId);
	if (!font || !text)
		return 0.f;
	const float before = font->GetScale();
	font->SetScale(scale * kFontScale);
	int width = 0, height = 0;
	font->GetLinesWidthHeight(text, &width, &height);
	font->SetScale(before);
	return float(width);
}

float CMediaPlayerPainter::CaptionRoom(const zov::core::rect<int>& area)
{
	// The origin cancels out, leaving the button's width less 41, times 2.25: a button 100 wide
	// leaves 59 * 2.25 = 132.75. A button narrower than the margins gives a negative room, which
	// CaptionScale tests for.
	return ToDrawX(float(area.LowerRightCorner.X - kCaptionMarginRight)) -
	       ToDrawX(float(area.UpperLeftCorner.X + kCaptionMarginLeft));
}

// Goes through the three buttons and only ever lowers the scale, so a caption that fitted earlier
// still has room at the final size.
float CMediaPlayerPainter::CaptionScale(const InGameMediaPlayer::TouchAreas& areas)
{
	float scale = kCaptionScale;
	const zov::core::rect<int>* buttons[] = {&areas.albums, &areas.artists, &areas.allSongs};
	for (int i = 0; i < 3; ++i)
	{
		// A caption that would need to go below the smallest size rolls
		// instead, and leaves the others their size.
		const float width = CaptionWidth(kTabCaptionIds[i], scale), room = CaptionRoom(*buttons[i]);
		// A caption 180 wide in a room of 150 asks for 0.45 * 150 / 180 = 0.375 and is taken. In a
		// room of 110 it would ask for 0.275, below 0.3, so the scale stays and DrawCaption rolls
		// that text.
		if (width > room && room > 0.f && scale * room / width >= kMinCaptionScale)
		{
			// Widths round to whole pixels per glyph: step down until it holds.
			float fitted = scale * room / width;
			while (CaptionWidth(kTabCaptionIds[i], fitted) > room && fitted - 0.01f >= kMinCaptionScale)
				fitted -= 0.01f;
			scale = fitted;
		}
	}
	return scale;
}

void CMediaPlayerPainter::DrawCaption(int stringId, const zov::core::rect<int>& area, float scale,
                                      float frameSeconds)
{
	Font* font = CaptionFont();
	const wchar_t* text = LangMgr::GetString(LangMgr::TEXT_MENU, stringId);
	if (!font || !text)
		return;
	const float before = font->GetScale();
	const zov::u32 colour = font->GetFontColor();
	font->SetScale(scale * kFontScale);
	font->SetFontColor(kCaptionColour);
	int width = 0, height = 0;
	font->GetLinesWidthHeight(text, &width, &height);
	const float top = ToDrawY(float(area.UpperLeftCorner.Y + area.LowerRightCorner.Y) / 2) -
	                  font->GetCharHeight(L'M') / 2.0f;
	// Measured again at the shared scale, because a later button may have shrunk it enough for
	// this caption to fit after all.
	if (float(width) > CaptionRoom(area))
	{
		// Too long for its button even at the smallest size: it rolls inside the button.
		const float left = ToDrawX(area.UpperLeftCorner.X + kCaptionMarginLeft);
		const float right = ToDrawX(area.LowerRightCorner.X - kCaptionMarginRight);
		m_fCaptionOffset -= InGameMediaPlayer::kRollSpeed * DESIGN_SCALE * frameSeconds;
		// Once the text has left completely on the left, it starts again just beyond the right
		// edge: at width 200, the offset jumps back when it falls below -200.
		if (m_fCaptionOffset < -width)
			m_fCaptionOffset = right - left;
		ScopedClip clip(
		    zov::core::rect<int>(area.UpperLeftCorner.X + kCaptionMarginLeft, area.UpperLeftCorner.Y,
		                         area.LowerRightCorner.X - kCaptionMarginRight, area.LowerRightCorner.Y));
		DrawLine(font, text, left + m_fCaptionOffset, top);
	}
	else
		font->DrawText(text,
		               static_cast<int>(ToDrawX(float(area.UpperLeftCorner.X + area.LowerRightCorner.X) / 2)),
		               static_cast<int>(top), FONT_ALIGN_CENTER);
	font->SetScale(before);
	font->SetFontColor(colour);
}

namespace
{
constexpr int kNoticeMargin = 16;

// The list font at the notice's scale while it lives.
class NoticeFont
{
public:
	NoticeFont() : m_font(PlayerFont(FONT_T)), m_before(m_font ? m_font->GetScale() : 1.f)
	{
		if (m_font)
			m_font->SetScale((LangMgr::IsJapanese() ? 0.45f : 0.6f) * kFontScale);
	}
	~NoticeFont()
	{
		if (m_font)
			m_font->SetScale(m_before);
	}
	NoticeFont(const NoticeFont&) = delete;
	NoticeFont& operator=(const NoticeFont&) = delete;
	Font* get() const { return m_font; }

private:
	Font* m_font;
	float m_before;
};

const wchar_t* NoticeText()
{
	return LangMgr::GetString(LangMgr::TEXT_MENU, MenuText::NO_SONGS);
}

int NoticeWidth(const zov::core::rect<int>& list)
{
	// A list 300 wide leaves (300 - 32) * 2.25 = 603 for the wrapped text.
	return static_cast<int>((list.getWidth() - 2 * kNoticeMargin) * DESIGN_SCALE);
}
} // namespace

// Walks through the text one wrapped row at a time to find the widest, then takes the height of
// the whole page at the same wrapping width. An empty rectangle tells DrawEmptyNotice that there
// is nothing to draw.
zov::core::rect<int> CMediaPlayerPainter::EmptyNoticeRect(const zov::core::rect<int>& list)
{
	const NoticeFont font;
	const wchar_t* text = NoticeText();
	if (!font.get() || !text || !*text)
		return {};
	const int width = NoticeWidth(list);
	int widest = 0;
	const int length = static_cast<int>(std::wcslen(text));
	for (int used = 0; used < length;)
	{
		int count = 0, rowHeight = 0, rowWidth = 0;
		font.get()->GetOneLineInWidth(text + used, length - used, width, &count, &rowHeight, &rowWidth);
		// A row that takes no characters would never move used forward, and the loop would not
		// end.
		if (count < 1)
			break;
		widest = std::max(widest, rowWidth);
		used += count;
	}
	const int height = font.get()->GetPageHeight(text, width);
	const int x = static_cast<int>(ToDrawX(float(list.UpperLeftCorner.X + list.LowerRightCorner.X) / 2));
	const int y = static_cast<int>(ToDrawY(float(list.UpperLeftCorner.Y + list.LowerRightCorner.Y) / 2) -
	                               height / 2.0f);
	// Splits an odd width without losing a pixel: 101 puts 50 on the left and 51 on the right.
	return {x - widest / 2, y, x + widest - widest / 2, y + height};
}

void CMediaPlayerPainter::DrawEmptyNotice(const zov::core::rect<int>& list)
{
	const zov::core::rect<int> r = EmptyNoticeRect(list);
	const NoticeFont font;
	// The height test also covers a missing string, so NoticeText below is not null.
	if (r.getHeight() <= 0 || !font.get())
		return;
	font.get()->DrawPage(NoticeText(), r.getCenter().X, r.UpperLeftCorner.Y, FONT_ALIGN_CENTER,
	                     NoticeWidth(list), static_cast<int>(list.getHeight() * DESIGN_SCALE), nullptr);
}

void CMediaPlayerPainter::DrawListState(const InGameMediaPlayer& p)
{
	PaintAt(FRAME_LIST_BACKGROUND, 0, 0);
	PaintAt(LanguageFrame(FRAME_LIST_HEADER), 0, 0);
	if (p.m_touch.down)
	{
		const struct
		{
			const zov::core::rect<int>& area;
			int frame;
		} buttons[] = {{p.m_areas.albums, FRAME_ALBUMS_PRESSED},
		               {p.m_areas.artists, FRAME_ARTISTS_PRESSED},
		               {p.m_areas.allSongs, FRAME_ALL_SONGS_PRESSED},
		               {p.m_areas.back, FRAME_BACK_PRESSED}};
		// Stops at the first area under the finger, so at most one button shows as pressed.
		for (const auto& b : buttons)
			if (p.m_touch.In(b.area))
			{
				PaintAt(b.frame, 0, 0);
				break;
			}
	}
	const float captionScale = CaptionScale(p.m_areas);
	DrawCaption(MenuText::ALBUMS, p.m_areas.albums, captionScale, p.m_fFrameSeconds);
	DrawCaption(MenuText::ARTISTS, p.m_areas.artists, captionScale, p.m_fFrameSeconds);
	DrawCaption(MenuText::ALL_SONGS, p.m_areas.allSongs, captionScale, p.m_fFrameSeconds);

	// Comes after the captions, so the buttons keep their labels when there is nothing to list.
	if (p.m_nEntryCount == 0)
	{
		DrawEmptyNotice(p.m_listArea);
		return;
	}
	Font* font = PlayerFont(FONT_T);
	const float scale = LangMgr::IsJapanese() ? 0.45f : 0.6f;
	// The part of a row scrolled off the top. With rows 40 high and a scroll of 95, the shift is
	// 15 and the first visible row, k = 0, shows entry 95 / 40 = 2, starting 15 above the list's
	// top.
	const int shift = p.m_nScroll % InGameMediaPlayer::kRowHeight;
	const int listTop = p.m_listArea.UpperLeftCorner.Y;
	auto rowTop = [&](int k) { return InGameMediaPlayer::kRowHeight * k - shift + listTop; };
	auto isSelected = [&](int k) { return p.m_nScroll / InGameMediaPlayer::kRowHeight + k == p.m_nSelected; };
	{
		ScopedClip clip(p.m_listArea);
		for (int k = 0; k < InGameMediaPlayer::kListRows; ++k)
		{
			// Labels are indexed by visible row, not by entry; an empty one marks a row with
			// nothing to show.
			if (p.m_listLabels[k].empty())
				continue;
			if (isSelected(k))
				PaintAt(FRAME_ROW_HIGHLIGHT, 161, float(rowTop(k) + 1));
			PaintAt(FRAME_ROW_ICON, 180, float(rowTop(k) + 5));
		}
	}
	if (!font)
		return;
	const float before = font->GetScale();
	font->SetScale(scale * kFontScale);
	{
		// A second, narrower clip that begins at the text column, so the selected row's rolling
		// title cannot run across the row icons painted in the first pass.
		ScopedClip clip(zov::core::rect<int>(kRowTextX, listTop, p.m_listArea.LowerRightCorner.X,
		                                     p.m_listArea.LowerRightCorner.Y));
		for (int k = 0; k < InGameMediaPlayer::kListRows; ++k)
		{
			if (p.m_listLabels[k].empty())
				continue;
			// Only the selected row rolls; the others stay at the column's start.
			const float x = ToDrawX(kRowTextX + (isSelected(k) ? p.m_fRollingOffset : 0));
			const float y =
			    ToDrawY(rowTop(k) + InGameMediaPlayer::kRowHeight / 2.0f) - font->GetCharHeight(L'M') / 2.0f;
			DrawLine(font, p.m_listLabels[k], x, y);
		}
	}
	font->SetScale(before);
}
