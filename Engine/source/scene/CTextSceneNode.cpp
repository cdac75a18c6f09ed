/*
 * Draws a text at the screen point where the node's position lands, so the size of the letters
 * does not depend on distance. Font is reference counted here, while Coll is not grabbed and has
 * to stay valid as long as the node is rendered.
 */
#include "scene/CTextSceneNode.h"

#include "gui/IGUIFont.h"
#include "scene/ISceneCollisionManager.h"
#include "scene/ISceneManager.h"

namespace zov::scene
{
CTextSceneNode::CTextSceneNode(s32 id, gui::IGUIFont* font, ISceneCollisionManager* collisionManager,
                               const core::vector3df& position, const wchar_t* text, video::SColor color)
    : ITextSceneNode(id, position), Color(color), Font(font), Coll(collisionManager)
{
	setText(text);
	if (Font)
		Font->grab();
	setAutomaticCulling(EAC_OFF);
}

CTextSceneNode::~CTextSceneNode()
{
	if (Font)
		Font->drop();
}

void CTextSceneNode::OnRegisterSceneNode()
{
	if (IsVisible && SceneManager)
		SceneManager->registerNodeForRendering(this, nullptr, nullptr, ERP_TRANSPARENT, nullptr, 0x7fffffff);
	ISceneNode::OnRegisterSceneNode();
}

void CTextSceneNode::render(void*)
{
	if (!Font || !Coll || !SceneManager)
		return;
	const core::position2d<s32> pos =
	    Coll->getScreenCoordinatesFrom3DPosition(getAbsolutePosition(), SceneManager->getActiveCamera());
	// The one-pixel rectangle serves as an anchor: both centring flags are set, so the text
	// spreads evenly around the projected point.
	const core::rect<s32> r(pos, core::dimension2d<s32>(1, 1));
	Font->draw(Text.c_str(), r, Color, true, true, nullptr);
}

void CTextSceneNode::setText(const wchar_t* text)
{
	Text = text ? text : L"";
}
} // namespace zov::scene
