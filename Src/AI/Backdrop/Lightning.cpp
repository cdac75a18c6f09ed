/*
 * Runs groups of sky flashes over a fixed set of six sprites. When no sprite is visible, Update
 * picks the next group's timings and has Play place the strikes. It then counts down the delays,
 * asks Fade for each shown sprite's brightness and stores the result as a colour. Draw only reads
 * those colours, so brightness changes with Update alone. Init has to succeed before the first
 * Update, and ForLevel hands out only objects for which it did.
 */
#include "AI/Backdrop/Lightning.h"

#include "3D/Graphics.h"
#include "Common/ErrorLog.h"
#include "Common/Math.h"
#include "Common/ShellGlobals.h"
#include "Game/Root.h"

#include <algorithm>

std::unique_ptr<Lightning> Lightning::ForLevel(const wchar_t* levelName)
{
	auto sky = std::make_unique<Lightning>();
	if (sky->Init())
		return sky;
	LogError("level %ls: lightning %s cannot be loaded", levelName ? levelName : L"?", kBank);
	return nullptr;
}

bool Lightning::Init()
{
	for (int i = 0; i < kSprites; ++i)
	{
		auto sprite = std::make_unique<AnimObject2D>();
		if (!sprite->Load(kBank))
			return false;
		sprite->SetAnimation(i, -1, true);
		sprite->m_bAnimating = false;
		// Hidden until the first group places it.
		sprite->m_bVisible = false;
		m_sprites[i] = std::move(sprite);
	}
	m_nBurstCount = 0;
	return true;
}

bool Lightning::Release()
{
	for (auto& sprite : m_sprites)
		sprite.reset();
	return true;
}

bool Lightning::AnyVisible() const
{
	return std::any_of(m_sprites.begin(), m_sprites.end(), [](const auto& s) { return s && s->m_bVisible; });
}

void Lightning::Play()
{
	const float ox = -float(SCREEN_WIDTH / 2);
	const float oy = -float(SCREEN_HEIGHT / 2);
	const int strikes = 1 + Math::Rand() % 3;
	m_delay.fill(0);
	for (auto& sprite : m_sprites)
		if (sprite)
			sprite->m_bVisible = false;
	const int layout = Math::Rand() % 3;
	for (int j = 0; j < strikes; ++j)
	{
		const float x = ox + float(Math::Rand() % SCREEN_WIDTH);
		const float y = oy + float(Math::Rand() % SCREEN_HEIGHT);
		// The strikes of a group use different sprite pairs, because j stays below 3. With layout
		// 2 and j = 1 the pair is 0, so sprites 0 and 1 are used.
		const int pair = (j + layout) % 3;
		const int a = 2 * pair, b = a + 1;
		auto place = [&](int i, bool shown)
		{
			if (!m_sprites[i])
				return;
			m_sprites[i]->m_fPosX = x;
			m_sprites[i]->m_fPosY = y;
			m_sprites[i]->m_fPosZ = 0.f;
			m_sprites[i]->m_bVisible = shown;
		};
		if (layout < 2)
		{
			const int i = layout == 0 ? a : b;
			place(i, true);
			m_delay[i] = 0;
			Math::Rand();
			m_colorIndex[i] = 1 + Math::Rand() % 2;
			continue;
		}
		// A double strike: the pair's second sprite follows a few ms later.
		place(a, true);
		place(b, false);
		m_delay[a] = 0;
		m_delay[b] = Math::Rand() % 20;
		m_colorIndex[a] = Math::Rand() % 2;
		// The result is dropped, but the call still moves the random sequence on, so removing it
		// would change the draws that follow.
		Math::Rand();
		m_colorIndex[b] = m_colorIndex[a] + 1;
	}
}

float Lightning::Fade(int i, float ms)
{
	AnimObject2D& sprite = *m_sprites[i];
	m_waitTime[i] = unsigned(float(m_waitTime[i]) + ms);
	float level = 0.f;
	if (m_waitTime[i] < m_flash.interval)
		m_fadeTime[i] = 0;
	else
	{
		// With a total of 150 ms both fades last 30 ms: t = 15 gives 0.5, t = 60 gives 1 and t =
		// 135 gives 0.5 again.
		const unsigned t = unsigned(float(m_fadeTime[i]) + ms);
		if (t < m_flash.fadeIn)
			level = float(t) / float(m_flash.fadeIn);
		else if (t < m_flash.total - m_flash.fadeOut)
			level = 1.f;
		else if (t < m_flash.total)
			level = float(m_flash.total - t) / float(m_flash.fadeOut);
		else
		{
			// The wait starts again from zero for the next group. Hiding the last visible sprite
			// is what lets Update begin that group.
			m_fadeTime[i] = m_waitTime[i] = 0;
			sprite.m_bVisible = false;
		}
	}
	m_fadeTime[i] = unsigned(float(m_fadeTime[i]) + ms);
	return level;
}

uint32_t Lightning::Scaled(uint32_t color, float level)
{
	auto channel = [&](int shift)
	{ return std::min(255u, unsigned(float((color >> shift) & 0xFFu) * level)) << shift; };
	// Alpha is forced to full. 0xFF0092FF at level 0.5 becomes 0xFF00497F: 146 gives 73, and 255
	// gives 127 after truncation.
	return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

void Lightning::Update(float ms)
{
	// Only sprite 0 is tested; the loop below relies on Init having filled all six.
	if (!m_sprites[0])
		return;
	if (!AnyVisible())
	{
		if (m_nBurstCount > 0)
		{
			m_flash.interval = 0;
			m_flash.total = 100 + unsigned(Math::Rand() % 100);
			--m_nBurstCount;
		}
		else
		{
			m_flash.interval = 1000 + unsigned(Math::Rand() % 2000);
			m_flash.total = 100 + unsigned(Math::Rand() % 200);
			// This group opens the burst, so ten more follow with no wait, eleven in total.
			m_nBurstCount = kGroupsPerBurst - 1;
		}
		m_flash.fadeIn = m_flash.fadeOut = m_flash.total / 5;
		Play();
	}
	for (int i = 0; i < kSprites; ++i)
	{
		AnimObject2D& sprite = *m_sprites[i];
		sprite.Update(ms);
		if (m_delay[i] > 0)
		{
			sprite.m_bVisible = false;
			m_delay[i] = int(float(m_delay[i]) - ms);
			if (m_delay[i] <= 0)
				sprite.m_bVisible = true;
			// A delayed sprite's fade clocks and colour stay untouched until the update after its
			// delay runs out.
			continue;
		}
		const float level = sprite.m_bVisible ? Fade(i, ms) : 0.f;
		const auto& set = m_bRed ? kRed : kBlue;
		m_colors[i] = Scaled(set[std::clamp(m_colorIndex[i], 0, 2)], level);
	}
}

void Lightning::Draw()
{
	Graphics* g = Root::msSingleton ? Root::msSingleton->GetGraphics() : nullptr;
	const zov::video::SMaterial saved = g ? g->m_material : zov::video::SMaterial();
	if (g)
	{
		g->m_material.setMaterialType(zov::video::EMT_TRANSPARENT_ADD_COLOR);
		g->m_material.setFlag(zov::video::EMF_LIGHTING, false);
		g->m_material.setFlag(zov::video::EMF_ZBUFFER, false);
		g->m_material.setFlag(zov::video::EMF_ZWRITE_ENABLE, false);
		g->m_material.setFlag(zov::video::EMF_BACK_FACE_CULLING, false);
	}
	for (int i = 0; i < kSprites; ++i)
	{
		if (!m_sprites[i])
			continue;
		// The sprite's draw sets the quad material back to fresh after each strike.
		if (g)
			g->m_materialMode = Graphics::MATERIAL_MODE_TEXTURE_ONLY;
		m_sprites[i]->GetRenderFX().SetColors(m_colors[i], m_colors[i], m_colors[i], m_colors[i]);
		m_sprites[i]->Draw();
	}
	if (g)
	{
		g->m_material = saved;
		g->m_materialMode = Graphics::MATERIAL_MODE_FRESH;
	}
}
