/*
 * Shows a scrolling sky layer behind the level. Load opens the bank and makes the scene node,
 * Update turns frame time into scroll speed, and Draw paints a random panel into the node once
 * before rendering it. Without a node these steps do nothing.
 */
#include "AI/Backdrop/ThornBackground.h"

#include "3D/CThornLevelSceneNode.h"
#include "3D/Graphics.h"
#include "Common/ErrorLog.h"
#include "Common/Math.h"
#include "scene/ISceneManager.h"

ThornBackground::~ThornBackground()
{
	if (m_node)
	{
		// The node leaves the scene first, while the reference taken by `new` still keeps it
		// alive; drop() then gives that reference back.
		m_node->remove();
		m_node->drop();
	}
}

std::unique_ptr<ThornBackground> ThornBackground::ForLevel(const wchar_t* levelName,
                                                           zov::scene::ISceneManager* smgr)
{
	auto sky = std::make_unique<ThornBackground>();
	if (sky->Load(smgr))
		return sky;
	LogError("level %ls: thorn sky %s cannot be loaded", levelName ? levelName : L"?", kBank);
	return nullptr;
}

bool ThornBackground::Load(zov::scene::ISceneManager* smgr)
{
	if (!m_sky.Load(kBank, true))
		return false;
	if (!smgr)
		return true;
	m_node = new CThornLevelSceneNode(smgr->getRootSceneNode(), smgr, -1);
	m_node->setScale({1.f, 1.f, 1.f});
	m_node->SetAlpha(0.f);
	return true;
}

void ThornBackground::Update(float ms)
{
	// The speed is the distance for this frame: 16 ms gives 0.016 * -4 = -0.064.
	if (m_node)
		m_node->SetScrollSpeed(ms / 1000.f * kScrollPerSecond);
}

void ThornBackground::Stop()
{
	if (m_node)
		m_node->SetScrollSpeed(0.f);
}

void ThornBackground::Paint(Graphics& g)
{
	CelbankPtr bank = m_sky.GetCelbankPtr();
	if (!m_node || m_node->IsBackGroundPainted() || !bank)
		return;
	m_panel = Math::Rand() % kPanels;
	const int frame = bank->GetFrameFromAFrame(m_panel, 0);
	// The layer keeps the panel's quad and slides its texture from then on.
	VKTextSceneNode* pass = g.GetPassLayer();
	// The node takes the painting only for this one frame; the former layer is put back afterwards
	// so later drawing goes where it did before.
	g.SetPassLayer(m_node);
	g.StartUIRender();
	m_sky.PaintFrame(frame, 0.f, 0.f, 0);
	g.EndUIRender();
	g.SetPassLayer(pass);
}

void ThornBackground::Draw(Graphics& g)
{
	if (!m_node)
		return;
	Paint(g);
	g.Start2DRender(0.f, 0.f);
	m_node->setPosition({0.f, 0.f, 0.f});
	m_node->updateAbsolutePosition();
	m_node->render(nullptr);
	g.End2DRender();
}
