#include "GameState/Level/LevelEditorHooks.h"

#include "Common/Input/Mouse.h"
#include "Game/Camera/Camera.h"
#include "Game/StateServices.h"
#include "GameState/Editor/EditorPointer.h"
#include "GameState/Editor/EditorSwitch.h"
#include "GameState/Editor/IGMEditor.h"
#include "ZovDevice.h"
#include "video/IVideoDriver.h"

using namespace state_services;

void LevelEditorHooks::ForgetEditorPick()
{
	// The pick holds list indices, which a changed list no longer keeps.
	m_editorPick.Clear();
	if (m_actorDragState == LevelEditorPick::DragActor || m_actorDragState == LevelEditorPick::DragHome)
		m_actorDragState -= 1;
}

void LevelEditorHooks::UpdateEditorPick(const Camera& camera, const std::vector<CActor*>& actors,
                                        const std::function<void(CActor*)>& releaseActor)
{
	auto* mouse = Root::msSingleton ? dynamic_cast<Mouse*>(Root::msSingleton->GetMouse()) : nullptr;
	// The other tools press on the level for their own objects (pins, boxes,
	// lines): an actor under the pointer would be dragged along.
	const IGMEditor* editor = EditorSwitch::Enabled() ? FindIGMEditor() : nullptr;
	if (!mouse || (editor && editor->GetCurrentTool() != IGM_TOOL_ACTOR))
	{
		ForgetEditorPick();
		return;
	}
	LevelEditorPick::Pointer pointer;
	pointer.at = PointerToWorld(camera, float(mouse->GetCursorX()), float(mouse->GetCursorY()));
	pointer.pressed = mouse->WasButtonPressed(0);
	pointer.held = mouse->IsButtonDown(0);
	m_actorDragState = m_editorPick.Update(m_actorDragState, actors, pointer);
	if (const int index = m_editorPick.TakeDeletion(); index >= 0 && std::size_t(index) < actors.size())
		releaseActor(actors[std::size_t(index)]);
}

void LevelEditorHooks::DrawEditorMarks(const std::vector<CActor*>& actors)
{
	zov::ZovDevice* device = Root::msSingleton ? Root::msSingleton->GetDevice() : nullptr;
	if (!device)
		return;
	// Over the sprites drawn so far, in the world pass's own transform.
	if (Graphics* g = Gfx())
		g->Flush2DCache();
	zov::video::IVideoDriver* driver = device->getVideoDriver();
	driver->setTransform(zov::video::ETS_WORLD, zov::core::matrix4());
	m_editorMarks.Gather(actors, m_editorPick);
	m_editorMarks.Draw(*driver);
}
