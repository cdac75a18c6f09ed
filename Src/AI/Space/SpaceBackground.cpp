/*
 * Load picks the race's frame and creates the layers, Paint fills them, Update sets how far each
 * one scrolls and DrawView renders a single one. Layer i belongs to main player i throughout, so
 * an index into m_nodes is also the view's number.
 */
#include "AI/Space/SpaceBackground.h"

#include "3D/CSpaceLevelSceneNode.h"
#include "3D/Graphics.h"
#include "AI/Space/CFlyWorm.h"
#include "AI/Space/SpaceRace.h"
#include "Utility/Celbank.h"
#include "scene/ISceneManager.h"

SpaceBackground::~SpaceBackground()
{
	for (CSpaceLevelSceneNode* node : m_nodes)
	{
		// remove() takes the node out of the scene; drop() gives up the reference held since new
		// and must come last.
		node->remove();
		node->drop();
	}
}

bool SpaceBackground::Load(int race, int views, zov::scene::ISceneManager* smgr)
{
	if (!m_picture.Load(kBank))
		return false;
	const CelbankPtr bank = m_picture.GetCelbankPtr();
	m_frame = FrameOf(race, bank ? bank->GetNumberOfFrames() : 0);
	if (!smgr)
		return true;
	for (int i = 0; i < views; ++i)
	{
		auto* node = new CSpaceLevelSceneNode(smgr->getRootSceneNode(), smgr, -1);
		node->setScale({2.f, 2.f, 1.f});
		node->SetAlpha(kTiltDegrees);
		m_nodes.push_back(node);
	}
	return true;
}

void SpaceBackground::Update(const IActorLevel* level, float ms)
{
	const float t = ms / 1000.f;
	for (std::size_t i = 0; i < m_nodes.size(); ++i)
	{
		const CFlyWorm* hero = SpaceRace::Hero(level, static_cast<int>(i));
		// Forward speeds are negative, hence the minus: -3000 over 20 ms gives 60 / 700000, about
		// 0.000086.
		m_nodes[i]->m_fScrollStep = hero ? -hero->Speed() * t / kScrollDivisor : 0.f;
	}
}

void SpaceBackground::Stop()
{
	for (CSpaceLevelSceneNode* node : m_nodes)
		node->m_fScrollStep = 0.f;
}

void SpaceBackground::Paint(Graphics& g)
{
	// The layers are painted together, so the first one's flag answers for the rest.
	if (m_nodes.empty() || m_nodes[0]->IsBackGroundPainted())
		return;
	// Kept so that later drawing goes on in the layer that was current before.
	VKTextSceneNode* pass = g.GetPassLayer();
	for (CSpaceLevelSceneNode* node : m_nodes)
	{
		g.SetPassLayer(node);
		g.Start2DRender(0.f, 0.f);
		// Centred on the layer's origin, about which it tilts and scales.
		m_picture.PaintFrame(m_frame, -m_picture.GetFrameWidth(m_frame) / 2.f,
		                     -m_picture.GetFrameHeight(m_frame) / 2.f, 0);
		g.End2DRender();
	}
	g.SetPassLayer(pass);
}

int SpaceBackground::FrameOf(int race, int frames)
{
	// With 5 frames, race 3 gives frame 2, while races 0 and 6 fall back to frame 0.
	return race >= 1 && race <= frames ? race - 1 : 0;
}

void SpaceBackground::DrawView(int view)
{
	if (view < 0 || static_cast<std::size_t>(view) >= m_nodes.size())
		return;
	CSpaceLevelSceneNode* node = m_nodes[static_cast<std::size_t>(view)];
	node->setPosition({0.f, 0.f, 0.f});
	node->updateAbsolutePosition();
	node->render(nullptr);
}
