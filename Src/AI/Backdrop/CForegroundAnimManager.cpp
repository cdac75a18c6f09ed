/*
 * Builds foreground layers from a kind number or a level property record, owns them, and passes
 * update and draw calls on in load order. Each layer receives the manager's clock and level when
 * it is loaded, so SetLevel must be called before loading. LoadFromProperty goes through Load,
 * then configures the new layer and starts it.
 */
#include "AI/Backdrop/CForegroundAnimManager.h"

#include "AI/Backdrop/CCloudForeground.h"
#include "AI/Backdrop/CFloatCloudForeground.h"
#include "AI/Backdrop/CLabBallForeground.h"
#include "AI/Backdrop/CLabFrameForeground.h"
#include "AI/Backdrop/CLavaForeground.h"
#include "AI/Backdrop/CStaticForeground.h"
#include "Game/ForegroundProperty.h"
#include "core/zovAssert.h"

#include <algorithm>
#include <cstdio>

std::unique_ptr<CForegroundAnim> CForegroundAnimManager::Create(int type)
{
	switch (type)
	{
	case FOREGROUND_CLOUD:
		return std::make_unique<CCloudForeground>();
	case FOREGROUND_LAVA:
		return std::make_unique<CLavaForeground>();
	case FOREGROUND_LAB_FRAME:
		return std::make_unique<CLabFrameForeground>();
	case FOREGROUND_LAB_BALL:
		return std::make_unique<CLabBallForeground>();
	case FOREGROUND_STATIC:
		return std::make_unique<CStaticForeground>();
	case FOREGROUND_FLOAT_CLOUD:
		return std::make_unique<CFloatCloudForeground>();
	default:
		return nullptr;
	}
}

int CForegroundAnimManager::Load(int type, const char* path, int layer)
{
	// The layer is held locally until its bank has loaded, so a failure destroys it and leaves the
	// list and its indices unchanged.
	std::unique_ptr<CForegroundAnim> foreground = Create(type);
	if (!foreground || !foreground->Load(path, layer))
		return -1;
	foreground->SetClock(m_pClock);
	foreground->SetLevel(m_pLevel);
	m_arrayForegrounds.push_back(std::move(foreground));
	return GetCount() - 1;
}

int CForegroundAnimManager::LoadFromProperty(const FOREGROUND_PROPERTY& p)
{
	const int index = Load(p.groundType, p.animFile.c_str(), p.layer);
	if (index < 0)
	{
		std::fprintf(stderr, "foreground: cannot load %s (kind %d)\n", p.animFile.c_str(), p.groundType);
		return -1;
	}
	CForegroundAnim* f = GetForegroundAnim(index);
	// A chance of 100 sets the others to 0, fixing the layer to one animation; a negative animID
	// keeps the equal chances.
	if (p.animID >= 0 && !f->SetAnimProbability(p.animID, 100.f))
	{
		std::fprintf(stderr, "foreground: %s has no animation %d\n", p.animFile.c_str(), p.animID);
		// The layer just loaded is the last one, so removing it leaves earlier indices valid.
		m_arrayForegrounds.pop_back();
		return -1;
	}
	f->SetV(p.vxNear, p.vy);
	f->SetPositionRange(p.posMin, p.posMax);
	// Negative intervals mean none.
	auto interval = [](float ms) { return ms > 0.f ? static_cast<zov::u32>(std::min(ms, 2.0e9f)) : 0u; };
	// The upper cap keeps the value within a signed int, which RandInterval converts it to: 3e9
	// becomes 2e9, and -5 becomes 0.
	f->SetIntervalRange(interval(p.intervalTimeMin), interval(p.intervalTimeMax));
	f->SetDepthFactor(p.posV0);
	// Play comes last because it reads the drift, ranges and depth set above.
	f->Play(p.initAnimNum);
	return index;
}

CForegroundAnim* CForegroundAnimManager::GetForegroundAnim(int index) const
{
	// The manager keeps ownership; the pointer is valid until the layer is unloaded.
	ZOV_ASSERT(index >= 0 && index < GetCount());
	return m_arrayForegrounds[index].get();
}

void CForegroundAnimManager::Update()
{
	for (const std::unique_ptr<CForegroundAnim>& f : m_arrayForegrounds)
		f->Update();
}

void CForegroundAnimManager::Draw(int layer)
{
	for (const std::unique_ptr<CForegroundAnim>& f : m_arrayForegrounds)
		if (f->GetLayer() == layer)
			f->Draw();
}

void CForegroundAnimManager::UnLoad()
{
	for (const std::unique_ptr<CForegroundAnim>& f : m_arrayForegrounds)
		f->Release();
	m_arrayForegrounds.clear();
}
