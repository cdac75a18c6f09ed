/*
 * Loads, updates and draws one hero slot's HUD, and runs what both slots share: the loading
 * screen, the death sequence with its white fade, the hint button and the end credits. Load,
 * Update and Draw branch on the current level type, and take their places from a HudLayout built
 * on the shared tuning. Update steps the blinks and animations, and Draw shows their state. The
 * shared displays are run by methods that work on a HudShared, which must outlive the HUDs that
 * refer to it. RefreshLua has to fill the tuning before Load or InitLoading places pictures by it.
 */
#include "GameState/Hud/UInterface.h"

#include "AI/Bungee/CBungeeWorm.h"
#include "AI/Hero/CWorm.h"
#include "Common/ConfigValue.h"
#include "Common/Math.h"
#include "Common/ShellGlobals.h"
#include "Game/CCurrentLevel.h"
#include "Game/CLevelTable.h"
#include "Game/Camera/Camera.h"
#include "Game/HudFormat.h"
#include "Game/LevelData/ActorClassIds.h"
#include "Game/StateServices.h"
#include "GameState/Level/LevelActorWorld.h"
#include "MediaPlayer/InGameMediaPlayer.h"
#include "generated/SoundIds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace state_services;

namespace
{
using HudTuning = HudShared::Tuning;

int Ui(const char* key)
{
	return getConfigValue<int>(key, "user_interface");
}

// The blink period of hit points and ammunition, ms.
constexpr int kRefillInterval = 500;
// Bullets below which the ammunition blinks.
constexpr int kRefillNum = 5;

// The top byte is the alpha, so these colours are all opaque. Their number is repeated as the
// modulo in DrawWaveText.
const zov::u32 kWaveColours[7] = {0xFFFDEE41, 0xFFFDF7BA, 0xFFFF7902, 0xFF42C502,
                                  0xFF41E5FD, 0xFFD341FD, 0xFFFD5341};

bool IsPlatformLevel()
{
	return CCurrentLevel::m_curLevelType == LEVEL_TYPE_NORMAL ||
	       CCurrentLevel::m_curLevelType == LEVEL_TYPE_FALL;
}

void DrawString(Font* font, const std::wstring& text, zov::core::vector2d<int> at)
{
	// A missing font draws nothing, so callers need no check of their own.
	if (font)
		font->DrawText(text.c_str(), at.X, at.Y, FONT_ALIGN_LEFT);
}

void DrawNumberText(Font* font, const wchar_t* format, int value, int x, int y)
{
	if (!font)
		return;
	wchar_t text[128];
	std::swprintf(text, 128, format, value);
	font->DrawText(text, x, y, FONT_ALIGN_LEFT);
}

// Draws text as alternating full and 0.8 scaled characters, waving and coloured.
void DrawWaveText(const std::wstring& text, int x, int y, Font* font, float alpha,
                  const std::array<int, 64>& colours)
{
	if (!font)
		return;
	// The scale changes with the characters below, so the font's own is kept here and put back at
	// the end.
	const float s = font->GetScale();
	bool small = false;
	int k = 0;
	float a = alpha;
	for (wchar_t c : text)
	{
		// A space keeps the full scale and restarts the alternation, so each word begins large:
		// "AB CD" is drawn at 1, 0.8, 1, 1 and 0.8 times the font's scale.
		const float scale = c == L' ' ? s : (small ? 0.8f * s : s);
		font->SetScale(scale);
		// k counts drawn letters only, so a space uses up no colour. The first modulo keeps k
		// within the 64 stored indices, the second keeps the index within the seven colours.
		if (c != L' ')
			font->SetFontColor(kWaveColours[colours[k++ % 64] % 7]);
		int width = 0;
		font->DrawChar(c, x, y + int(10.f * std::sin(a)), FONT_ALIGN_LEFT, &width);
		x += width;
		// A quarter turn per character, spaces included: from a phase of 0 the offsets run about
		// 0, 10, 0 and -10 pixels.
		a += std::numbers::pi_v<float> / 2.f;
		small = c == L' ' ? false : !small;
	}
	font->SetScale(s);
	// The font goes back in opaque white, whatever colour it had before the call.
	font->SetFontColor(0xFFFFFFFF);
}

int WaveTextWidth(const std::wstring& text, Font* font)
{
	if (!font)
		return 0;
	const float s = font->GetScale();
	float width = 0.f;
	bool small = false;
	for (wchar_t c : text)
	{
		// The same weights as in DrawWaveText, which centring depends on: change them together.
		// Two letters 20 wide at scale 1 make 20 + 16 = 36.
		width += font->GetCharWidth(c) * (c == L' ' ? 1.f : (small ? 0.8f : 1.f));
		small = c == L' ' ? false : !small;
	}
	return int(width * s);
}
} // namespace

UInterface::UInterface(int slot, HudShared& shared) : m_slot(slot == 1 ? 1 : 0), m_shared(shared)
{
	Init();
}

UInterface::~UInterface()
{
	Release();
}

void UInterface::Init()
{
	m_hpBlinkTimer = m_ammoBlinkTimer = m_submarineTimer = 0;
	m_hpBlink = m_ammoBlink = false;
	m_submarineBlink.fill(false);
	m_submarines.clear();
	// The fader is shared, so the second slot's Init leaves one that is already there alone.
	if (!m_shared.m_fader)
		m_shared.m_fader = std::make_unique<FadeInOut>();
	// Init runs in the constructor and in each Load, so a hint id has to be set after the HUDs
	// have loaded or it is lost here.
	m_shared.m_hintTextId = -1;
}

void UInterface::RefreshLua(HudShared& s)
{
	// Index 0 of each pair belongs to the first slot. Places worked out while drawing follow new
	// values at once; those stored in the pictures by Load stay until the next Load.
	HudTuning& t = s.m_tuning;
	t.lifeX[0] = Ui("LIFE_1_POS_X");
	t.lifeX[1] = Ui("LIFE_2_POS_X");
	t.lifeY = Ui("LIFE_POS_Y");
	t.hpX[0] = Ui("HP_1_POS_X");
	t.hpX[1] = Ui("HP_2_POS_X");
	t.hpY = Ui("HP_POS_Y");
	t.weaponX[0] = Ui("WEAPON_1_POS_X");
	t.weaponX[1] = Ui("WEAPON_2_POS_X");
	t.weaponY = Ui("WEAPON_POS_Y");
	t.hpFlashLowBound = Ui("HP_FLASH_LOW_BOUND");
	t.submarineX[0] = Ui("SUBMARINE_TIME_REMAINING_1_X");
	t.submarineX[1] = Ui("SUBMARINE_TIME_REMAINING_2_X");
	t.submarineY = Ui("SUBMARINE_TIME_REMAINING_Y");
	t.submarineLowBound = Ui("SUBMARINE_LOW_BOUND");
	t.submarineFlashInterval = Ui("SUBMARINE_FLASH_INTERVAL");
	t.loadingTitleX = Ui("LOADING_TITLE_X");
	t.loadingTitleY = Ui("LOADING_TITLE_Y");
	t.baxX = Ui("BAX_POS_X");
	t.baxY = Ui("BAX_POS_Y");
	t.lifeBungeeX[0] = Ui("LIFE_1_BUNGEE_OFFSET_X");
	t.lifeBungeeX[1] = Ui("LIFE_2_BUNGEE_OFFSET_X");
	t.lifeBungeeY[0] = Ui("LIFE_1_BUNGEE_OFFSET_Y");
	t.lifeBungeeY[1] = Ui("LIFE_2_BUNGEE_OFFSET_Y");
	t.hpBungeeX[0] = Ui("HP_1_BUNGEE_OFFSET_X");
	t.hpBungeeX[1] = Ui("HP_2_BUNGEE_OFFSET_X");
	t.hpBungeeY[0] = Ui("HP_1_BUNGEE_OFFSET_Y");
	t.hpBungeeY[1] = Ui("HP_2_BUNGEE_OFFSET_Y");
	t.hpFloxBungeeX = Ui("HP_FLOX_BUNGEE_OFFSET_X");
	t.hpFloxBungeeY = Ui("HP_FLOX_BUNGEE_OFFSET_Y");
}

std::unique_ptr<AnimObject2D> UInterface::LoadPicture(const char* bank, int anim)
{
	auto picture = std::make_unique<AnimObject2D>();
	// Null tells the caller that the bank did not load; Load and InitLoading turn it into their
	// own failure.
	if (!picture->Load(bank))
		return nullptr;
	picture->SetAnimation(anim, -1, true);
	picture->m_bAnimating = true;
	return picture;
}

bool UInterface::Load(const IHudLevel& level)
{
	// A repeated Load starts from nothing, with the old pictures, blink states and submarine
	// timers dropped. After a failure, whatever had loaded stays until the next Release.
	Release();
	Init();
	if (IsPlatformLevel())
	{
		// The slot's hero must already be in the world, or loading a platform level fails.
		CWorm* hero = level.GetWorld().GetMainWorm(m_slot);
		if (!hero)
			return false;
		m_pLives = LoadPicture(kBonusBank, HudLayout::kLivesAnim);
		m_pHp = LoadPicture(kBonusBank, HudLayout::kHealthAnim);
		m_pWeapon = LoadPicture(kBonusBank, HudLayout::kWeaponAnim);
		m_pSpecial = LoadPicture(kBonusBank, HudLayout::kSpecialAnim);
		if (!m_pLives || !m_pHp || !m_pWeapon || !m_pSpecial)
			return false;
		LoadPlatform(*hero);
	}
	else if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_BUNGEE)
	{
		m_pLives = LoadPicture(kBonusBank, HudLayout::kLivesAnim);
		m_pHp = LoadPicture(HudLayout::kRopeBank, HudLayout::kRopeAnim);
		m_pHit = LoadPicture(HudLayout::kRopeBank, HudLayout::kRopeFlashAnim);
		if (!m_pLives || !m_pHp || !m_pHit)
			return false;
		// The layout takes its icon sizes from the bank held by m_pLives, so it is built only once
		// that picture has loaded.
		const HudLayout layout = Layout();
		m_pLives->m_fPosX = float(layout.BungeeLivesIcon().X);
		m_pLives->m_fPosY = float(layout.BungeeLivesIcon().Y);
		m_livesW = m_pLives->GetFrameWidth(0);
		m_livesH = m_pLives->GetFrameHeight(0);
		for (AnimObject2D* p : {m_pHp.get(), m_pHit.get()})
		{
			p->m_fPosX = float(layout.BungeeRope().X);
			p->m_fPosY = float(layout.BungeeRope().Y);
		}
		if (m_slot == 0)
		{
			m_pOpponent = LoadPicture(HudLayout::kOpponentBank, HudLayout::kOpponentAnim);
			if (!m_pOpponent)
				return false;
			// The face's width is taken off its tuned x, so its own bank has to be loaded before
			// it can be placed.
			const zov::core::vector2d<int> face = layout.BungeeOpponent(m_pOpponent->GetCelbankPtr().get());
			m_pOpponent->m_fPosX = float(face.X);
			m_pOpponent->m_fPosY = float(face.Y);
		}
	}
	// The space race's display object comes with the space-race actors.
	if (!m_shared.m_hintButton)
	{
		// The first slot to load brings the shared button, and the other finds it there.
		m_shared.m_hintButton = std::make_unique<AnimObject2D>();
		if (!m_shared.m_hintButton->Load("data/2d/stick_buttons.celpack"))
		{
			m_shared.m_hintButton.reset();
			return false;
		}
	}
	// This object is gone on return; only whether its bank loads counts towards the result.
	AnimObject2D back;
	return back.Load("data/2d/menu_resource.celpack");
}

void UInterface::LoadPlatform(CWorm&)
{
	m_livesW = m_pLives->GetFrameWidth(0);
	m_livesH = m_pLives->GetFrameHeight(0);
	m_hpW = m_pHp->GetFrameWidth(0);
	m_weaponW = m_pWeapon->GetFrameWidth(0);
	m_specialW = m_pSpecial->GetFrameWidth(0);
	const HudLayout layout = Layout();
	// These anchors do not depend on the figures, so they are set once. The health icon moves with
	// the length of the lives count and is placed in DrawPlatform instead.
	m_pLives->m_fPosX = float(layout.LivesIcon().X);
	m_pLives->m_fPosY = float(layout.LivesIcon().Y);
	m_pWeapon->m_fPosX = float(layout.AmmoIcon(false).X);
	m_pWeapon->m_fPosY = float(layout.AmmoIcon(false).Y);
	m_pSpecial->m_fPosX = float(layout.AmmoIcon(true).X);
	m_pSpecial->m_fPosY = float(layout.AmmoIcon(true).Y);
	// Only the lives and health icons take the slot's mirroring; the ammunition icons are laid out
	// with flags 0 in both slots.
	m_pLives->m_nFlags = m_pHp->m_nFlags = layout.IconFlags();
}

HudLayout UInterface::Layout() const
{
	// The layout borrows this bank, so use it at once and do not keep it past Release. Without
	// m_pLives its icon sizes are 0.
	const Celbank* bonus = m_pLives ? m_pLives->GetCelbankPtr().get() : nullptr;
	return HudLayout(m_shared.m_tuning, m_slot, bonus, GetFont(2), GetFont(1));
}

void UInterface::Release()
{
	m_pLives.reset();
	m_pHp.reset();
	m_pWeapon.reset();
	m_pSpecial.reset();
	m_pHit.reset();
	m_pOpponent.reset();
	m_submarines.clear();
}

void UInterface::ReleaseShared(HudShared& s)
{
	s.m_animBax.reset();
	s.m_animBlueCircle.reset();
	s.m_baxDie.reset();
	s.m_hintButton.reset();
	s.m_fader.reset();
	s.m_credits.reset();
	// Cleared together with m_baxDie, so the next death starts the sequence from its beginning.
	// The tuning, the hint id and the credits flag are left as they are.
	s.m_dieStarted = false;
}

void UInterface::StartSubmaringTickDisplay(const IOxygenTimer* submarine)
{
	if (!submarine)
		return;
	// The pointer is borrowed: EndSubmarineTickDisplay must be called before the timer is
	// destroyed, because updating and drawing ask it for its time. A timer started twice is listed
	// twice, and each end removes one entry.
	m_submarines.push_back(submarine);
	// All timers share one blink, which restarts in its visible half.
	m_submarineTimer = 0;
}

void UInterface::EndSubmarineTickDisplay(const IOxygenTimer* submarine)
{
	const auto it = std::find(m_submarines.begin(), m_submarines.end(), submarine);
	if (it != m_submarines.end())
		m_submarines.erase(it);
}

bool UInterface::IsShowingOxygen(const IOxygenTimer* submarine) const
{
	return std::find(m_submarines.begin(), m_submarines.end(), submarine) != m_submarines.end();
}

bool UInterface::IsSubmarineHidden(int index) const
{
	// Past the eighth there is no flag: such a submarine stays hidden.
	return index < 0 || index >= kMaxSubmarines || m_submarineBlink[index];
}

void UInterface::Update(const IHudLevel& level, float ms)
{
	if (IsPlatformLevel())
	{
		if (CWorm* hero = level.GetWorld().GetMainWorm(m_slot))
			UpdatePlatform(*hero, ms);
	}
	else if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_BUNGEE)
		UpdateBungee(level, ms);
	else if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_NO_PAUSE && m_shared.m_credits)
	{
		// The panel fades in as the roll starts and out after its end.
		m_shared.m_credits->Fade(m_shared.m_showCredits, ms);
		// Scrolling stops once the flag is cleared, but Fade is still called above, and Draw shows
		// the panel until its opacity reaches 0.
		if (m_shared.m_showCredits)
		{
			m_shared.m_credits->UpdateTextPos();
			// The page finds its end as it is drawn.
			if (m_shared.m_credits->m_bFinished)
				m_shared.m_showCredits = false;
		}
	}
}

void UInterface::UpdatePlatform(CWorm& hero, float ms)
{
	// The blink timers count whole milliseconds; the animations below get the unrounded time.
	const int t = int(ms);
	// At or above the bound the timer and flag are cleared, so the health is shown steadily and
	// the next blink starts afresh.
	if (hero.GetHP() < m_shared.m_tuning.hpFlashLowBound)
		m_hpBlink = HudFormat::StepBlink(m_hpBlinkTimer, t, kRefillInterval);
	else
		m_hpBlinkTimer = 0, m_hpBlink = false;
	// Bullets are the gun's ammunition, special the plasma gun's.
	if (hero.Weapons().GetActualRemaing(WP_SHOOT) < kRefillNum && hero.Weapons().m_nAmmo[WP_PLASMA] <= 0)
		m_ammoBlink = HudFormat::StepBlink(m_ammoBlinkTimer, t, kRefillInterval);
	else
		m_ammoBlink = false;
	if (!m_submarines.empty())
	{
		const int period = m_shared.m_tuning.submarineFlashInterval;
		m_submarineTimer += t;
		// With a period of 400, a timer at 250 is in the second half and hides the times below the
		// low bound. A period of 0 or less gives no blinking.
		const bool secondHalf = period > 0 && m_submarineTimer > period / 2;
		for (std::size_t i = 0; i < m_submarines.size() && i < kMaxSubmarines; ++i)
			m_submarineBlink[i] = HudFormat::OxygenSeconds(m_submarines[i]->GetRemainingTimeMs()) <
			                          m_shared.m_tuning.submarineLowBound &&
			                      secondHalf;
		// Wrapping comes after the flags are set: a timer at 420 still hides in this update and
		// leaves 20 for the next.
		m_submarineTimer = period > 0 ? m_submarineTimer % period : 0;
	}
	for (AnimObject2D* p : {m_pLives.get(), m_pHp.get(), m_pWeapon.get(), m_pSpecial.get()})
		if (p)
			p->Update(ms);
}

void UInterface::UpdateBungee(const IHudLevel& level, float ms)
{
	// This comes before the early return, so the opponent's face moves on even when this slot has
	// no hero.
	UpdateOpponent(level, ms);
	const auto* hero = dynamic_cast<const CBungeeWorm*>(level.GetWorld().GetMainHero(m_slot));
	if (!hero || !m_pHp || !m_pHit)
		return;
	// The clamp keeps a damage outside the range from choosing an animation beyond the meter's
	// steps.
	const int d = std::clamp(hero->RopeDamage(), 0, CBungeeWorm::kMaxRopeDamage);
	// In the duel m_hpBlink means that the flash is running, not the dark half of a blink as on
	// platform levels. A running flash plays to its end before another can start.
	if (m_hpBlink)
	{
		if (m_pHit->HasEnded())
			m_hpBlink = false;
		else
			m_pHit->Update(ms);
	}
	else if (m_pHp->m_nAnim < 13 + d && 13 + d <= 21)
	{
		// The damage has risen since the last update: the meter still shows 14 for damage 1 while
		// damage 2 asks for 15. A fall in damage starts no flash, nor does damage above 8, as 13 +
		// 9 passes 21.
		m_hpBlink = true;
		m_pHit->SetAnimation(24, 2, true);
	}
	// This has to follow the comparison above, which needs the previous update's animation still
	// in m_pHp.
	m_pHp->SetAnimation(13 + d, 1, true);
	m_pLives->Update(ms);
	m_pHp->Update(ms);
}

void UInterface::UpdateOpponent(const IHudLevel& level, float ms)
{
	if (!m_pOpponent)
		return;
	// The opponent is looked up afresh each time, so no pointer to the actor is kept between
	// updates. If several match, the last one counts.
	CActor* opponent = nullptr;
	for (CActor* actor : level.GetWorld().GetAllActors())
		if (actor && actor->m_nClassID == actor_class::CFlox)
			opponent = actor;
	// Without an opponent the face stays unhurt.
	const int anim = opponent ? HudFormat::OpponentMeterAnim(opponent->GetHP(), opponent->GetMaxHP(),
	                                                         HudLayout::kOpponentAnim)
	                          : HudLayout::kOpponentAnim;
	// Set only on a change, so a step's animation plays on undisturbed.
	if (m_pOpponent->m_nAnim != anim)
		m_pOpponent->SetAnimation(anim, 1, true);
	m_pOpponent->Update(ms);
}

void UInterface::Draw(const IHudLevel& level)
{
	if (IsPlatformLevel())
	{
		if (CWorm* hero = level.GetWorld().GetMainWorm(m_slot))
			DrawPlatform(level, *hero);
	}
	else if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_BUNGEE)
		DrawBungee(level);
	else if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_NO_PAUSE && m_shared.m_credits &&
	         (m_shared.m_showCredits || m_shared.m_credits->m_fOpacity > 0.f))
		m_shared.m_credits->DrawAlone();
	// Only the first slot reacts to the hint id, so two HUDs do not both paint the button for it.
	// The -1 set by Init means no hint.
	if (m_slot == 0 && m_shared.m_hintTextId > 0)
		DrawHintText(m_shared, level);
}

void UInterface::DrawPlatform(const IHudLevel& level, CWorm& hero)
{
	const HudLayout layout = Layout();
	Font* font = GetFont(2);
	if (font)
		font->SetScale(1.f);
	const int lives = hero.GetLives();
	if (!m_hpBlink && m_pHp)
	{
		// Placed anew at each draw, because a longer lives count pushes the icon to the right.
		const zov::core::vector2d<int> icon = layout.HealthIcon(lives);
		m_pHp->m_fPosX = float(icon.X);
		m_pHp->m_fPosY = float(icon.Y);
		m_pHp->Draw();
		DrawString(font, HudLayout::HealthString(HudFormat::HpPercent(hero.GetHP(), hero.GetMaxHP())),
		           layout.HealthText(lives));
	}
	const int special = hero.Weapons().m_nAmmo[WP_PLASMA];
	// The counter low in the view turns see-through over the hero it would hide.
	const bool overHero = AmmoCoversHero(level, hero);
	const float alpha = overHero ? kAmmoOverHeroAlpha : 1.f;
	const zov::u32 oldColour = font ? font->GetFontColor() : 0xFFFFFFFFu;
	// Only the alpha byte is replaced and the colour itself stays: an alpha of 0.5 would become
	// 127 in the top byte.
	if (font && overHero)
		font->SetFontColor((oldColour & 0x00FFFFFFu) | (zov::u32(kAmmoOverHeroAlpha * 255.f) << 24));
	// Plasma shots take the counter's place as long as there are some, and are drawn without
	// regard to the blink.
	if (special > 0)
	{
		// Set at every draw, so the icon turns solid again once the hero has moved away.
		m_pSpecial->GetRenderFX().m_alpha = alpha;
		m_pSpecial->Draw();
		DrawString(font, HudLayout::AmmoString(special), layout.AmmoText(true));
	}
	else if (!m_ammoBlink)
	{
		m_pWeapon->GetRenderFX().m_alpha = alpha;
		m_pWeapon->Draw();
		DrawString(font, HudLayout::AmmoString(hero.Weapons().GetActualRemaing(WP_SHOOT)),
		           layout.AmmoText(false));
	}
	// Restored before the lives count is drawn with the same font, or that count would turn
	// see-through as well.
	if (font)
		font->SetFontColor(oldColour);
	if (Font* big = GetFont(1))
	{
		big->SetScale(HudLayout::kOxygenScale);
		const zov::core::vector2d<int> at = layout.OxygenText(CCurrentLevel::m_maxPlayer == 1);
		for (std::size_t i = 0; i < m_submarines.size(); ++i)
			if (!IsSubmarineHidden(int(i)))
				DrawNumberText(big, L"%d", HudFormat::OxygenSeconds(m_submarines[i]->GetRemainingTimeMs()),
				               at.X, at.Y);
		big->SetScale(1.f);
	}
	if (level.IsHintDialogReady())
		DrawHintText(m_shared, level);
	m_pLives->Draw();
	DrawString(font, HudLayout::LivesString(lives), layout.LivesText());
}

HudLayout::Shown UInterface::ShownFor(CWorm& hero) const
{
	// Makes the same choice of figures as DrawPlatform, so that AmmoCoversHero measures the
	// counter as it is drawn. The oxygen fields keep their defaults, since AmmoBox does not read
	// them.
	HudLayout::Shown shown;
	shown.lives = hero.GetLives();
	shown.healthPercent = HudFormat::HpPercent(hero.GetHP(), hero.GetMaxHP());
	shown.health = !m_hpBlink;
	const int special = hero.Weapons().m_nAmmo[WP_PLASMA];
	shown.special = special > 0;
	shown.ammo = shown.special ? special : hero.Weapons().GetActualRemaing(WP_SHOOT);
	shown.ammoCount = !m_ammoBlink;
	return shown;
}

bool UInterface::AmmoCoversHero(const IHudLevel& level, CWorm& hero) const
{
	const zov::core::rect<float> view = level.GetCameraRect();
	const float w = view.getWidth(), h = view.getHeight();
	// An empty view has no scale to the screen, and the divisions below would be by zero.
	if (w <= 0.f || h <= 0.f)
		return false;
	const zov::core::rect<int> box = hero.GetActorColBoxInWorld();
	// World to screen: with a view starting at 500 and 640 wide, on a screen 1280 wide, a world x
	// of 820 becomes 320 * 1280 / 640 = 640.
	auto sx = [&](float x) { return int((x - view.UpperLeftCorner.X) * SCREEN_WIDTH / w); };
	auto sy = [&](float y) { return int((y - view.UpperLeftCorner.Y) * SCREEN_HEIGHT / h); };
	const zov::core::rect<int> onScreen(sx(float(box.UpperLeftCorner.X)), sy(float(box.UpperLeftCorner.Y)),
	                                    sx(float(box.LowerRightCorner.X)), sy(float(box.LowerRightCorner.Y)));
	// AmmoBox ignores the blink flag, so the answer does not flicker along with the ammunition.
	return onScreen.isRectCollided(Layout().AmmoBox(ShownFor(hero)));
}

void UInterface::DrawBungee(const IHudLevel& level)
{
	const CWormBase* hero = level.GetWorld().GetMainHero(m_slot);
	if (!hero || !m_pLives)
		return;
	m_pLives->Draw();
	m_pHp->Draw();
	// Drawn after the meter, so the flash lies over it.
	if (m_hpBlink)
		m_pHit->Draw();
	if (m_pOpponent)
		m_pOpponent->Draw();
	Font* font = GetFont(2);
	if (font)
		font->SetScale(HudLayout::kFigureScale);
	DrawString(font, HudLayout::LivesString(hero->GetLives()), Layout().BungeeLivesText());
	if (level.IsHintDialogReady())
		DrawHintText(m_shared, level);
}

void UInterface::DrawHintText(const HudShared& s, const IHudLevel& level)
{
	if (!s.m_hintButton || level.IsHintDialogOpen())
		return;
	Mouse* mouse = TouchMouse();
	// The press area runs from (373, 12) to (413, 52) in logic cursor units, edges included. The
	// button's pressed frame follows its normal one in the bank.
	const bool pressed = TouchHeld() && mouse && mouse->GetLogicCursorX() >= 373 &&
	                     mouse->GetLogicCursorX() <= 413 && mouse->GetLogicCursorY() >= 12 &&
	                     mouse->GetLogicCursorY() <= 52;
	s.m_hintButton->PaintFrame(pressed ? HudLayout::kHintButtonFrame + 1 : HudLayout::kHintButtonFrame,
	                           HudLayout::kHintButtonX, 0.f, 0);
}

bool UInterface::InitLoading(HudShared& s)
{
	// Cleared first, so IsLoadingDrawn speaks of this loading screen and not of an earlier one.
	s.m_loadingDrawn = false;
	// The roll is made once and starts fully transparent, so Draw shows nothing of it until the
	// credits are switched on.
	if (!s.m_credits)
	{
		s.m_credits = std::make_unique<CreditsRoll>(SCREEN_WIDTH / 2.f);
		s.m_credits->m_fSpeed = 100.f;
		s.m_credits->m_fOpacity = 0.f;
	}
	s.m_animBax = LoadPicture("data/2d/loading_screen.celpack", 0);
	s.m_animBlueCircle = LoadPicture("data/2d/new_loading_b.celpack", 0);
	if (!s.m_animBax || !s.m_animBlueCircle)
	{
		// Either both pictures are kept or neither.
		ReleaseLoading(s);
		return false;
	}
	// The tuned point is the picture's centre: a baxX of 640 and a width of 200 put its left edge
	// at 540.
	s.m_animBax->m_fPosX = float(s.m_tuning.baxX - s.m_animBax->GetFrameWidth(0) / 2);
	s.m_animBax->m_fPosY = float(s.m_tuning.baxY - s.m_animBax->GetFrameHeight(0) / 2);
	s.m_animBlueCircle->m_fPosX = kLoadingCircleX;
	s.m_animBlueCircle->m_fPosY = kLoadingCircleY;
	s.m_animBlueCircle->GetRenderFX().SetScale(kLoadingCircleScale, kLoadingCircleScale);
	s.m_colourIndex[0] = Math::Rand(0, 6);
	// An index equal to the one before is drawn again, so neighbouring letters get different
	// colours, even across a space.
	for (std::size_t i = 1; i < s.m_colourIndex.size(); ++i)
		do
			s.m_colourIndex[i] = Math::Rand(0, 5);
		while (s.m_colourIndex[i] == s.m_colourIndex[i - 1]);
	return true;
}

void UInterface::UpdateLoading(HudShared& s, float ms)
{
	s.m_textTimer += int(ms);
	// At most one step per call, with the rest kept: 100 ms on an empty timer makes one step and
	// leaves 40.
	if (s.m_textTimer > 60)
	{
		s.m_textTimer -= 60;
		s.m_alpha += std::numbers::pi_v<float> / 3.f;
		// Keeps the phase within one turn, so it does not grow during a long load. Six steps of 60
		// ms, about 360 ms, make a full wave.
		if (s.m_alpha > 2.f * std::numbers::pi_v<float>)
			s.m_alpha -= 2.f * std::numbers::pi_v<float>;
	}
	if (s.m_animBax)
		s.m_animBax->Update(ms);
	if (s.m_animBlueCircle)
		s.m_animBlueCircle->Update(ms);
}

void UInterface::DrawLoading(HudShared& s, float)
{
	// Set before the early returns, so the screen counts as drawn without graphics and for the
	// closing scene's plain black too.
	s.m_loadingDrawn = true;
	Graphics* g = Gfx();
	if (!g)
		return;
	g->StartUIRender();
	g->Fill2DRect(zov::core::rect<float>(0.f, 0.f, float(SCREEN_WIDTH), float(SCREEN_HEIGHT)), 0xFF000000,
	              0.f, false);
	// The closing scene loads behind plain black and fades in from it: the
	// "game complete" picture belongs after the scene, not before it.
	if (CCurrentLevel::m_curLevelType == LEVEL_TYPE_NO_PAUSE)
	{
		// This early way out has to close the UI rendering begun above, as the end of the method
		// does.
		g->EndUIRender();
		return;
	}
	if (s.m_animBax)
		s.m_animBax->Draw();
	if (s.m_animBlueCircle)
		s.m_animBlueCircle->Draw();
	Font* font = GetFontLatin(0);
	const std::vector<std::wstring> lines =
	    HudFormat::TitleLines(CLevelTable::GetLevelMenuTitle(CCurrentLevel::m_curLevelId));
	// Each line is centred on loadingTitleX by its own width and stands one gap below the last.
	// The lines share the wave's phase and the colours, so each starts the same way.
	for (std::size_t i = 0; i < lines.size(); ++i)
		DrawWaveText(lines[i], s.m_tuning.loadingTitleX - WaveTextWidth(lines[i], font) / 2,
		             s.m_tuning.loadingTitleY + kLoadingTitleLineGap * int(i), font, s.m_alpha,
		             s.m_colourIndex);
	g->EndUIRender();
}

void UInterface::ReleaseLoading(HudShared& s)
{
	s.m_animBax.reset();
	s.m_animBlueCircle.reset();
}

// Called repeatedly until it returns true, which means that no hero needs the death animation or
// that the sequence has just ended. False means that it is still running or that a resource
// failed.
bool UInterface::UpdateBaxDie(HudShared& s, const IHudLevel& level, float ms)
{
	if (IsResourceError())
		return false;
	InGameMediaPlayer* player = InGameMediaPlayer::msSingleton;
	if (!s.m_dieStarted)
	{
		CWorm* dying = nullptr;
		// With several heroes dying at once, the one with the lowest index is shown.
		for (int i = 0; i < level.GetWorld().GetMainPlayerCount() && !dying; ++i)
			if (CWorm* hero = level.GetWorld().GetMainWorm(i); hero && hero->IsDieAnimNeeded())
				dying = hero;
		if (!dying)
			return true;
		s.m_baxDie = std::make_unique<AnimObject2D>();
		if (!s.m_baxDie->Load(kDieBank))
		{
			s.m_baxDie.reset();
			SetResourceError();
			return false;
		}
		s.m_dieStarted = true;
		const zov::core::rect<float> view = level.GetCameraRect();
		// A size of at least 1 keeps an empty view from dividing by zero below.
		const float w = std::max(1.f, view.getWidth()), h = std::max(1.f, view.getHeight());
		const float sx = std::clamp((dying->GetX() - view.UpperLeftCorner.X) * SCREEN_WIDTH / w, 0.f,
		                            float(SCREEN_WIDTH - 1));
		// The lower limit of the fall comes from LowestDeathFeet, so the figure does not sink into
		// the ammunition counter.
		const float sy = std::clamp((dying->GetY() - view.UpperLeftCorner.Y) * SCREEN_HEIGHT / h, 0.f,
		                            std::max(0.f, LowestDeathFeet(s, *s.m_baxDie)));
		// The position is stored relative to the middle of the screen: on a width of 1280, a hero
		// at 900 gives 260.
		s.m_baxDie->m_fPosX = sx - SCREEN_WIDTH / 2;
		s.m_baxDie->m_fPosY = sy - SCREEN_HEIGHT / 2;
		s.m_baxDie->SetAnimation(0, 1, true);
		s.m_baxDie->m_bAnimating = true;
		PlaySfx(SoundId::DEVILPOP);
		// ReleaseShared drops the fader, so it may have to be made again here.
		if (!s.m_fader)
			s.m_fader = std::make_unique<FadeInOut>();
		// A fade-out holds its opaque white until the rebirth takes it away.
		s.m_fader->setColor(0x00FFFFFF, 0xFFFFFFFF);
		s.m_fader->fadeOut(kWhitenMs);
		if (player)
			player->SwitchState(InGameMediaPlayer::STATE_HIDDEN);
	}
	// Animations 0, 1 and 2 play in turn, each started when the one before has ended; the end of
	// the last one finishes the sequence.
	if (s.m_baxDie && s.m_baxDie->HasEnded())
	{
		const int anim = s.m_baxDie->m_nAnim;
		if (anim >= 2)
		{
			s.m_baxDie.reset();
			// Lets the next call look for a dying hero again.
			s.m_dieStarted = false;
			// The reborn hero's level shows through the white, not in one cut.
			s.m_fader->setColor(0xFFFFFFFF, 0x00FFFFFF);
			s.m_fader->fadeIn(kRebirthMs);
			return true;
		}
		PlaySfx(anim == 0 ? SoundId::RUBRSNP2 : SoundId::CRASH2);
		s.m_baxDie->SetAnimation(anim + 1, 1, true);
	}
	if (s.m_baxDie)
		s.m_baxDie->Update(ms);
	return false;
}

float UInterface::LowestDeathFeet(const HudShared& s, const AnimObject2D& death)
{
	float lowest = float(SCREEN_HEIGHT - 1);
	const CelbankPtr dying = death.GetCelbankPtr();
	AnimObject2D icons;
	if (!dying || !icons.Load(kBonusBank) || !icons.GetCelbankPtr())
		return lowest;
	// How far below his feet the death's frames reach, and the top of the
	// ammunition counter at the screen's foot (its icon stands taller than its figures).
	const int below = HudLayout::PaintedAnimsBox(*dying, 0, kDieAnims, 0.f, 0.f, 0).LowerRightCorner.Y;
	// Without fonts the counts shrink to points on the weaponY line, so the icons alone decide the
	// row. Slot 0 serves both heroes, as weaponY is common to them.
	const HudLayout layout(s.m_tuning, 0, icons.GetCelbankPtr().get(), nullptr, nullptr);
	HudLayout::Shown bullets, plasma;
	plasma.special = true;
	const int row =
	    std::min(layout.AmmoBox(bullets).UpperLeftCorner.Y, layout.AmmoBox(plasma).UpperLeftCorner.Y);
	// A counter starting at 640 and frames reaching 30 below the feet give 610. Frames that end
	// above the feet count as 0 and do not push the limit down.
	return std::min(lowest, float(row - std::max(below, 0)));
}

void UInterface::UpdateDeathFade(HudShared& s, float ms)
{
	zov::video::SColor unused;
	// Advanced apart from UpdateBaxDie, so the white can go on fading after that has returned
	// true. The colour handed back is not needed, as DrawBaxDie paints through fill.
	if (s.m_fader)
		s.m_fader->advance(static_cast<unsigned>(ms), unused);
}

void UInterface::DrawBaxDie(const HudShared& s)
{
	// The whitening goes behind the hero's fall, which stays in sight to its end.
	if (s.m_fader)
		s.m_fader->fill();
	// After the rebirth this picture is gone, while the fader above may still be clearing.
	if (s.m_baxDie)
		s.m_baxDie->Draw();
}
