/*
 * Paints the race display: a ruler with markers for the rival and the heroes, and the counts of
 * bubbles and shields. Init must come first, as it reads the tuning and loads the two icons; Draw
 * then takes distances from the race and counts from its own members. With two players the
 * counters are half as large and half a screen apart. Scales and the ruler's rotation are set back
 * after use, so that they do not carry over into later painting.
 */
#include "AI/Space/CSpaceHUDObject.h"

#include "AI/Space/CFlyWorm.h"
#include "AI/Space/CSpaceGorVane.h"
#include "AI/Space/SpaceRace.h"
#include "Common/ShellGlobals.h"
#include "Utility/Font.h"
#include "Utility/FontManager.h"
#include "core/quaternion.h"
#include "generated/Lv02SpaceAnim.h"

#include <algorithm>
#include <cwchar>
#include <numbers>

namespace
{
constexpr int kRulerFrame = 0;
constexpr int kCrowFrame = 1;
constexpr int kHeroFrame = 2;
// Measured to lay out the bubble counter, not painted as a frame; the icon is drawn by its own
// object.
constexpr int kBubbleSizeFrame = 3;
constexpr int kHero2Frame = 4;
constexpr int kShieldSizeFrame = 108;

// Null while there is no font manager, in which case the callers paint no text.
Font* NumberFont()
{
	return FontManager::msSingleton ? FontManager::msSingleton->GetFont(FONT_SPACE_NUMBERS) : nullptr;
}

std::unique_ptr<AnimObject2D> Icon(int anim)
{
	auto icon = std::make_unique<AnimObject2D>();
	if (!icon->Load(CSpaceHUDObject::kBank, true))
		return nullptr;
	icon->SetAnimation(anim, -1, true);
	icon->m_bAnimating = true;
	icon->m_bVisible = true;
	return icon;
}
} // namespace

CSpaceHUDObject::CSpaceHUDObject(IActorLevel* level) : m_pLevel(level)
{
	m_bAnimating = true;
}

CSpaceHUDObject::~CSpaceHUDObject()
{
	Release();
}

bool CSpaceHUDObject::Init()
{
	m_Tuning.ReadFromScript();
	m_Race.ReadFromScript();
	m_pBubbleIcon = Icon(Lv02SpaceAnim::bubble_icon);
	m_pShieldIcon = m_pBubbleIcon ? Icon(Lv02SpaceAnim::shield) : nullptr;
	// False when either icon is missing; the paint methods test each one, so the counts can still
	// be drawn.
	return m_pBubbleIcon && m_pShieldIcon;
}

void CSpaceHUDObject::Release()
{
	m_pBubbleIcon.reset();
	m_pShieldIcon.reset();
}

void CSpaceHUDObject::Update(float ms)
{
	for (AnimObject2D* icon : {m_pBubbleIcon.get(), m_pShieldIcon.get()})
		if (icon)
			icon->Update(ms);
}

void CSpaceHUDObject::Draw()
{
	// Also past the finish: the ruler shows where the race ended until the
	// level's fade covers it with the tube.
	if (!SpaceRace::IsRaceLevel(m_pLevel))
		return;
	PaintProgressor();
	PaintBonus();
	PaintShield();
	GetRenderFX().SetScale(1.f, 1.f);
}

void CSpaceHUDObject::PaintProgressor()
{
	RenderFX& fx = GetRenderFX();
	fx.SetScale(1.f, 1.f);
	const int w0 = GetFrameWidth(kRulerFrame), h0 = GetFrameHeight(kRulerFrame);
	const int w1 = GetFrameWidth(kCrowFrame), h1 = GetFrameHeight(kCrowFrame);
	const int w2 = GetFrameWidth(kHeroFrame), h2 = GetFrameHeight(kHeroFrame);
	const int top = m_Tuning.rulerTop + h1;
	const float length = static_cast<float>(h0);
	const float bottom = static_cast<float>(top) + length;
	// Distance and finish are both negative, so their ratio is positive: on a ruler of 400, -30000
	// of -120000 gives an offset of 100. The cap below keeps a marker on the ruler past the
	// finish.
	const float finish = SpaceRace::Finish(m_pLevel, m_Race);
	// A race of no length shows every marker at the start.
	auto offset = [&](float distance)
	{ return finish != 0.f ? std::min(length * distance / finish, length) : 0.f; };
	const CSpaceGorVane* rival = SpaceRace::Rival(m_pLevel);
	m_fCrowMarkerOffset = offset(rival ? rival->Distance() : 0.f);
	const int players = std::clamp(SpaceRace::HeroCount(m_pLevel), 1, 2);
	std::array<float, 2> heroY{};
	for (int i = 0; i < players; ++i)
	{
		const CFlyWorm* hero = SpaceRace::Hero(m_pLevel, i);
		m_fHeroMarkerOffset[i] = offset(hero ? hero->Distance() : 0.f);
		// An offset of 0 rests on the ruler's bottom end, and progress moves the marker up, as
		// seen before the quarter turn.
		heroY[i] = bottom - static_cast<float>(h2) - m_fHeroMarkerOffset[i];
	}
	int rulerX, crowX, heroX;
	// One player has crow and hero on opposite sides of the ruler; with two, the crow shares
	// player 1's side and player 2 takes the other.
	if (players == 1)
	{
		crowX = m_Tuning.crowDistanceToLeftEdge;
		rulerX = crowX + 5 + w1;
		heroX = rulerX + w0 + 5;
	}
	else
	{
		rulerX = SCREEN_WIDTH / 2 - w0 / 2;
		crowX = rulerX - w1 - 5;
		heroX = rulerX - w2 - 5;
	}
	zov::core::quaternion q;
	// A quarter turn about the ruler's top left corner lays the whole group on its side, so the
	// positions above are worked out as if it stood upright.
	q.fromAngleAxis(std::numbers::pi_v<float> / 2.f, zov::core::vector3df(0.f, 0.f, 1.f));
	fx.m_pivotX = static_cast<float>(rulerX);
	fx.m_pivotY = static_cast<float>(top);
	fx.SetRotate(q);
	PaintFrame(kCrowFrame, static_cast<float>(crowX), bottom - static_cast<float>(h1) - m_fCrowMarkerOffset,
	           0);
	PaintFrame(kRulerFrame, static_cast<float>(rulerX), static_cast<float>(top), 0);
	PaintFrame(kHeroFrame, static_cast<float>(heroX), heroY[0], 0);
	// Player 2's marker turns with the ruler, mirroring player 1's.
	if (players > 1)
		PaintFrame(kHero2Frame, static_cast<float>(rulerX + w0 + 5), heroY[1], 0);
	q.fromAngleAxis(0.f, zov::core::vector3df(0.f, 0.f, -1.f));
	fx.SetRotate(q);
}

void CSpaceHUDObject::PaintBonus()
{
	// The cap is written back to the members, not just to the text.
	for (int& n : m_nBubbleCount)
		n = std::min(n, kShownMax);
	const int players = std::clamp(SpaceRace::HeroCount(m_pLevel), 1, 2);
	// Half size for one player, a quarter for two.
	const float s = 0.5f / static_cast<float>(players);
	const int w3 = GetFrameWidth(kBubbleSizeFrame), h3 = GetFrameHeight(kBubbleSizeFrame);
	const int left = static_cast<int>(static_cast<float>(m_Tuning.bonusLeft) / static_cast<float>(players));
	const int top = m_Tuning.bonusDistanceToTopEdge;
	const int textX = left + static_cast<int>(static_cast<float>(w3) * s) / 2;
	if (m_pBubbleIcon)
		for (int i = 0; i < players; ++i)
		{
			m_pBubbleIcon->GetRenderFX().SetScale(s, s);
			// Player 2's copy sits half a screen to the right, 400 at a width of 800.
			m_pBubbleIcon->m_fPosX = static_cast<float>(left - 8 + SCREEN_WIDTH * i / 2);
			m_pBubbleIcon->m_fPosY = static_cast<float>(top);
			m_pBubbleIcon->Draw();
		}
	Font* font = NumberFont();
	if (!font)
		return;
	font->SetScale(1.f / static_cast<float>(players));
	const int cw = font->GetCharWidth(L'x'), ch = font->GetCharHeight(L'x');
	const int textY = top - 5 + static_cast<int>(static_cast<float>(h3) * s) / 2 - ch;
	for (int i = 0; i < players; ++i)
		PaintString(textX + SCREEN_WIDTH * i / 2, textY);
	for (int i = 0; i < players; ++i)
		PaintNumber(textX + cw + SCREEN_WIDTH * i / 2, textY, m_nBubbleCount[i], FONT_ALIGN_LEFT);
	// The font comes from the manager and is shared, so its scale must not stay changed.
	font->SetScale(1.f);
}

void CSpaceHUDObject::PaintShield()
{
	if (m_nShieldCount[0] == 0 && m_nShieldCount[1] == 0)
		return;
	for (int& n : m_nShieldCount)
		n = std::min(n, kShownMax);
	const int players = std::clamp(SpaceRace::HeroCount(m_pLevel), 1, 2);
	const float s = 0.5f / static_cast<float>(players);
	const int h = GetFrameHeight(kShieldSizeFrame);
	const int w = static_cast<int>(static_cast<float>(GetFrameWidth(kShieldSizeFrame)) * s);
	const int iconX = m_Tuning.shieldRight - w + (players > 1 ? 48 : 0);
	const int top = m_Tuning.bonusDistanceToTopEdge;
	const int textX = iconX + w / 2;
	// The layout is measured from shieldRight and fits player 2, so player 1's copy moves left: by
	// 0 when alone, by half a screen with two.
	const int shift = SCREEN_WIDTH * (players - 1) / 2;
	auto drawIcon = [&](int x)
	{
		if (!m_pShieldIcon)
			return;
		m_pShieldIcon->GetRenderFX().SetScale(s, s);
		m_pShieldIcon->m_fPosX = static_cast<float>(x);
		m_pShieldIcon->m_fPosY = static_cast<float>(top);
		m_pShieldIcon->Draw();
	};
	const bool first = m_nShieldCount[0] != 0;
	// A count left in the second slot is ignored in a race with one player.
	const bool second = players > 1 && m_nShieldCount[1] != 0;
	if (first)
		drawIcon(iconX - shift - 8);
	if (second)
		drawIcon(iconX - 8);
	Font* font = NumberFont();
	if (!font)
		return;
	font->SetScale(1.f / static_cast<float>(players));
	const int cw = font->GetCharWidth(L'x'), ch = font->GetCharHeight(L'x');
	const int textY = top - 5 + static_cast<int>(static_cast<float>(h) * s) / 2 - ch;
	if (first)
		PaintString(textX - shift, textY);
	if (second)
		PaintString(textX, textY);
	if (first)
		PaintNumber(textX + cw - shift, textY, m_nShieldCount[0], FONT_ALIGN_LEFT);
	if (second)
		PaintNumber(textX + cw, textY, m_nShieldCount[1], FONT_ALIGN_LEFT);
	font->SetScale(1.f);
}

void CSpaceHUDObject::PaintString(int x, int y)
{
	if (Font* font = NumberFont())
		font->DrawText(L"x", x, y, FONT_ALIGN_LEFT, -1, nullptr, 16);
}

void CSpaceHUDObject::PaintNumber(int x, int y, int n, int align)
{
	Font* font = NumberFont();
	if (!font)
		return;
	// A 32-bit int takes at most 11 characters, so the terminator fits as well.
	wchar_t text[32];
	std::swprintf(text, 32, L"%d", n);
	font->DrawText(text, x, y, align, -1, nullptr, 16);
}
