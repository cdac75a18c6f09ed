/*
 * Works out where the HUD's icons and figures stand and which boxes they cover on the screen,
 * without drawing anything. The anchor methods combine the slot's tuned positions with icon sizes
 * from the bonus bank and text sizes from the figures' font. Pieces, AmmoBox and BungeePieces then
 * measure their boxes at those same anchors. Text is measured at the font's current scale, so the
 * measuring code sets that scale first and puts it back afterwards. The tuning, bank and fonts are
 * only borrowed and must outlive the layout.
 */
#include "GameState/Hud/HudLayout.h"

#include "Game/HudFormat.h"
#include "Utility/Celbank.h"
#include "Utility/Font.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace
{
using Box = zov::core::rect<int>;
using Point = zov::core::vector2d<int>;

// The counts stand this far below the health display's top.
constexpr int kCountDrop = 15;
// The second slot's lives count stands this much further left of its icon.
constexpr int kMirroredCountShift = 48;
constexpr int kLivesCountIndent = 20;

std::wstring Format(const wchar_t* format, int value)
{
	// Room enough for the short formats used here: a 32-bit int takes at most 11 characters, plus
	// an x or a percent sign.
	wchar_t text[32];
	std::swprintf(text, 32, format, value);
	return text;
}

// Sets a font's scale for as long as it lives.
class ScopedScale
{
public:
	// A null font is allowed; both ends of the scope then do nothing.
	ScopedScale(Font* font, float scale) : m_font(font), m_before(font ? font->GetScale() : 1.f)
	{
		if (m_font)
			m_font->SetScale(scale);
	}
	~ScopedScale()
	{
		// Scopes may nest, as when Pieces calls AmmoText and that calls FigureHeight: the inner
		// one ends first and puts back the outer one's scale.
		if (m_font)
			m_font->SetScale(m_before);
	}
	// A copy would restore the scale a second time, at the wrong moment.
	ScopedScale(const ScopedScale&) = delete;
	ScopedScale& operator=(const ScopedScale&) = delete;

private:
	Font* m_font;
	float m_before;
};
} // namespace

// Any slot but 1 becomes 0, so m_slot can index the two-entry tuning arrays. A bank that is not
// loaded is stored as null, which lets the other methods test m_bonus alone.
HudLayout::HudLayout(const HudShared::Tuning& tuning, int slot, const Celbank* bonus, Font* figures,
                     Font* oxygen)
    : m_tuning(tuning), m_slot(slot == 1 ? 1 : 0), m_bonus(bonus && bonus->IsLoaded() ? bonus : nullptr),
      m_figures(figures), m_oxygen(oxygen)
{
}

std::wstring HudLayout::LivesString(int lives)
{
	return Format(L"x%d", lives);
}

std::wstring HudLayout::HealthString(int percent)
{
	return Format(L"%d%%", percent);
}

std::wstring HudLayout::AmmoString(int ammo)
{
	return Format(L"x%d", ammo);
}

int HudLayout::IconWidth(int anim) const
{
	// A missing bank or animation gives width 0, so a text placed beside the icon falls back to
	// the icon's own anchor.
	if (!m_bonus || anim >= m_bonus->GetNumberOfAnims() || m_bonus->GetNumberOfAFrames(anim) <= 0)
		return 0;
	const CelRect r = m_bonus->GetFrameBoundingRect(m_bonus->GetFrameFromAFrame(anim, 0), 0);
	return r.right - r.left;
}

int HudLayout::IconHeight(int anim) const
{
	if (!m_bonus || anim >= m_bonus->GetNumberOfAnims() || m_bonus->GetNumberOfAFrames(anim) <= 0)
		return 0;
	const CelRect r = m_bonus->GetFrameBoundingRect(m_bonus->GetFrameFromAFrame(anim, 0), 0);
	return r.bottom - r.top;
}

int HudLayout::FigureHeight() const
{
	if (!m_figures)
		return 0;
	ScopedScale scale(m_figures, kFigureScale);
	// One fixed digit gives the height, so the count's line does not move with its value.
	return m_figures->GetCharHeight(L'8');
}

Point HudLayout::LivesIcon() const
{
	return {m_tuning.lifeX[m_slot], m_tuning.lifeY};
}

Point HudLayout::LivesText() const
{
	const int w = IconWidth(kLivesAnim);
	// With an icon 40 wide, slot 0 at 100 gives 120 and slot 1 at 1200 gives 1132; the indent
	// below makes them 140 and 1152.
	const int x = m_slot == 0 ? m_tuning.lifeX[0] + w / 2 : m_tuning.lifeX[1] - w / 2 - kMirroredCountShift;
	return {x + kLivesCountIndent, m_tuning.hpY + kCountDrop};
}

int HudLayout::HealthX(int lives) const
{
	const int x = m_tuning.hpX[m_slot];
	if (m_slot != 0)
		return x;
	ScopedScale scale(m_figures, kFigureScale);
	const Box count = TextBox(m_figures, LivesString(lives), LivesText().X, LivesText().Y);
	// With a tuned x of 150, a count ending at 130 leaves the icon at 150, while one ending at 160
	// pushes it to 166.
	return std::max(x, count.LowerRightCorner.X + kLivesGap);
}

Point HudLayout::HealthIcon(int lives) const
{
	// The icon's first drawn pixel, not its origin, stands at the anchor.
	CelRect first;
	// The rectangle is read with the slot's own paint flags, because mirroring can change where
	// the drawn pixels begin.
	if (m_bonus && kHealthAnim < m_bonus->GetNumberOfAnims() && m_bonus->GetNumberOfAFrames(kHealthAnim) > 0)
		first = m_bonus->GetFrameBoundingRect(m_bonus->GetFrameFromAFrame(kHealthAnim, 0), IconFlags());
	// If HealthX is 200 and the frame's pixels begin at 12, the origin goes to 188 and painting
	// adds the 12 again.
	return {HealthX(lives) - first.left, m_tuning.hpY - first.top};
}

Point HudLayout::HealthText(int lives) const
{
	return {HealthX(lives) + IconWidth(kHealthAnim), m_tuning.hpY + kCountDrop};
}

Point HudLayout::AmmoIcon(bool special) const
{
	const int anim = special ? kSpecialAnim : kWeaponAnim;
	// weaponY is the icon's bottom line, so a taller icon starts higher up.
	return {m_tuning.weaponX[m_slot], m_tuning.weaponY - IconHeight(anim)};
}

Point HudLayout::AmmoText(bool special) const
{
	const int anim = special ? kSpecialAnim : kWeaponAnim;
	// The count starts three quarters into the icon and ends on the same bottom line: an icon 40
	// wide at 20 puts the text at 50.
	return {m_tuning.weaponX[m_slot] + IconWidth(anim) * 3 / 4, m_tuning.weaponY - FigureHeight()};
}

Point HudLayout::OxygenText(bool oneHero) const
{
	return {m_tuning.submarineX[oneHero || m_slot == 1 ? 1 : 0], m_tuning.submarineY};
}

Point HudLayout::BungeeLivesIcon() const
{
	return {m_tuning.lifeBungeeX[m_slot], m_tuning.lifeBungeeY[m_slot]};
}

Point HudLayout::BungeeLivesText() const
{
	const int h = FigureHeight();
	// The count hangs over the icon's bottom by two thirds of its height. With an icon 60 high and
	// figures 30 high it starts 60 - 30 + 20 = 50 below the anchor.
	return {m_tuning.lifeBungeeX[m_slot] + IconWidth(kLivesAnim) / 2,
	        IconHeight(kLivesAnim) + m_tuning.lifeBungeeY[m_slot] - h + 2 * h / 3};
}

Point HudLayout::BungeeRope() const
{
	return {m_tuning.hpBungeeX[m_slot], m_tuning.hpBungeeY[m_slot]};
}

Point HudLayout::BungeeOpponent(const Celbank* opponent) const
{
	int width = 0;
	if (opponent && opponent->IsLoaded() && kOpponentAnim < opponent->GetNumberOfAnims() &&
	    opponent->GetNumberOfAFrames(kOpponentAnim) > 0)
	{
		const CelRect r = opponent->GetFrameBoundingRect(opponent->GetFrameFromAFrame(kOpponentAnim, 0), 0);
		width = r.right - r.left;
	}
	return {m_tuning.hpFloxBungeeX - width, m_tuning.hpFloxBungeeY};
}

std::vector<HudLayout::Piece> HudLayout::BungeePieces(int lives, const Celbank* rope,
                                                      const Celbank* opponent) const
{
	std::vector<Piece> pieces;
	ScopedScale scale(m_figures, kFigureScale);
	pieces.push_back({"lives icon", IconBox(kLivesAnim, BungeeLivesIcon(), 0)});
	pieces.push_back(
	    {"lives count", TextBox(m_figures, LivesString(lives), BungeeLivesText().X, BungeeLivesText().Y)});
	const Point at = BungeeRope();
	if (rope && rope->IsLoaded())
	{
		// The box joins the steps of rope damage and the flash, so it holds whatever damage the
		// meter shows.
		Box meter = PaintedAnimsBox(*rope, kRopeAnim, kDamageSteps, float(at.X), float(at.Y), 0);
		const Box flash = PaintedAnimBox(*rope, kRopeFlashAnim, float(at.X), float(at.Y), 0);
		meter.addInternalPoint(flash.UpperLeftCorner);
		meter.addInternalPoint(flash.LowerRightCorner);
		pieces.push_back({"rope meter", meter});
	}
	else
		pieces.push_back({"rope meter", Box(at, at)});
	// There is one opponent for both heroes, so its meter is listed with the first slot alone.
	if (m_slot == 0)
	{
		const Point face = BungeeOpponent(opponent);
		pieces.push_back({"opponent's meter",
		                  opponent && opponent->IsLoaded()
		                      ? PaintedAnimsBox(*opponent, kOpponentAnim, HudFormat::kOpponentMeterSteps,
		                                        float(face.X), float(face.Y), 0)
		                      : Box(face, face)});
	}
	return pieces;
}

Box HudLayout::IconBox(int anim, Point at, int flags) const
{
	if (!m_bonus)
		return Box(at, at);
	return PaintedAnimBox(*m_bonus, anim, float(at.X), float(at.Y), flags);
}

Box HudLayout::AmmoBox(const Shown& shown) const
{
	const int anim = shown.special ? kSpecialAnim : kWeaponAnim;
	Box box = IconBox(anim, AmmoIcon(shown.special), 0);
	ScopedScale scale(m_figures, kFigureScale);
	const Point at = AmmoText(shown.special);
	const Box count = TextBox(m_figures, AmmoString(shown.ammo), at.X, at.Y);
	// Adding two opposite corners of the count makes the box the union of icon and count.
	box.addInternalPoint(count.UpperLeftCorner);
	box.addInternalPoint(count.LowerRightCorner);
	return box;
}

std::vector<HudLayout::Piece> HudLayout::Pieces(const Shown& shown) const
{
	std::vector<Piece> pieces;
	{
		ScopedScale scale(m_figures, kFigureScale);
		pieces.push_back({"lives icon", IconBox(kLivesAnim, LivesIcon(), IconFlags())});
		pieces.push_back(
		    {"lives count", TextBox(m_figures, LivesString(shown.lives), LivesText().X, LivesText().Y)});
		if (shown.health)
		{
			pieces.push_back({"health icon", IconBox(kHealthAnim, HealthIcon(shown.lives), IconFlags())});
			const Point at = HealthText(shown.lives);
			pieces.push_back(
			    {"health count", TextBox(m_figures, HealthString(shown.healthPercent), at.X, at.Y)});
		}
		// Plasma shots do not blink, so special alone is enough to list the counter.
		if (shown.special || shown.ammoCount)
		{
			const int anim = shown.special ? kSpecialAnim : kWeaponAnim;
			pieces.push_back({"ammunition icon", IconBox(anim, AmmoIcon(shown.special), 0)});
			const Point at = AmmoText(shown.special);
			pieces.push_back({"ammunition count", TextBox(m_figures, AmmoString(shown.ammo), at.X, at.Y)});
		}
	}
	if (shown.oxygenSeconds >= 0)
	{
		ScopedScale scale(m_oxygen, kOxygenScale);
		const Point at = OxygenText(shown.oneHero);
		pieces.push_back({"oxygen time", TextBox(m_oxygen, Format(L"%d", shown.oxygenSeconds), at.X, at.Y)});
	}
	return pieces;
}

Box HudLayout::PaintedBox(const Celbank& bank, int frame, float x, float y, int flags)
{
	// A frame the bank does not have covers nothing: the box is empty at the paint point.
	if (frame < 0 || frame >= bank.GetNumberOfFrames())
		return Box(int(x), int(y), int(x), int(y));
	const CelRect r = bank.GetFrameBoundingRect(frame, flags);
	const float sx = bank.GetDesignScaleX() * bank.GetScaleX();
	const float sy = bank.GetDesignScaleY() * bank.GetScaleY();
	// Left and top round down, right and bottom up, so a partly covered pixel counts as covered.
	// At x 10, a right edge of 5 scaled by 1.5 reaches 17.5 and the box ends at 18.
	return Box(int(std::floor(x + r.left * sx)), int(std::floor(y + r.top * sy)),
	           int(std::ceil(x + r.right * sx)), int(std::ceil(y + r.bottom * sy)));
}

Box HudLayout::PaintedAnimBox(const Celbank& bank, int anim, float x, float y, int flags)
{
	const int n = anim >= 0 && anim < bank.GetNumberOfAnims() ? bank.GetNumberOfAFrames(anim) : 0;
	if (n <= 0)
		return Box(int(x), int(y), int(x), int(y));
	const float sx = bank.GetDesignScaleX() * bank.GetScaleX();
	const float sy = bank.GetDesignScaleY() * bank.GetScaleY();
	Box box;
	for (int i = 0; i < n; ++i)
	{
		const CelRect r = bank.GetAnimFrameBoundingRect(anim, i, flags);
		const Box one(int(std::floor(x + r.left * sx)), int(std::floor(y + r.top * sy)),
		              int(std::ceil(x + r.right * sx)), int(std::ceil(y + r.bottom * sy)));
		// The first frame replaces the default box; growing that one instead would draw in points
		// that no frame covers.
		if (i == 0)
			box = one;
		else
		{
			box.addInternalPoint(one.UpperLeftCorner);
			box.addInternalPoint(one.LowerRightCorner);
		}
	}
	return box;
}

Box HudLayout::PaintedAnimsBox(const Celbank& bank, int first, int count, float x, float y, int flags)
{
	// Until an animation with frames turns up, the answer is the empty box at the anchor. The
	// first one found replaces it, so the anchor does not stretch the result.
	Box box{int(x), int(y), int(x), int(y)};
	bool any = false;
	for (int anim = first; anim < first + count && anim < bank.GetNumberOfAnims(); ++anim)
	{
		if (bank.GetNumberOfAFrames(anim) <= 0)
			continue;
		const Box one = PaintedAnimBox(bank, anim, x, y, flags);
		if (!any)
			box = one;
		box.addInternalPoint(one.UpperLeftCorner);
		box.addInternalPoint(one.LowerRightCorner);
		any = true;
	}
	return box;
}

Box HudLayout::TextBox(const Font* font, const std::wstring& text, int x, int y)
{
	int w = 0, h = 0;
	// A null font or a failed measurement gives an empty box at the text's origin.
	if (!font || !font->GetLinesWidthHeight(text.c_str(), &w, &h))
		return Box(x, y, x, y);
	return Box(x, y, x + w, y + h);
}
