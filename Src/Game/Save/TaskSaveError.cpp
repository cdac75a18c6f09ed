#include "Game/Save/TaskSaveError.h"

#include "Common/GameKeys.h"
#include "Common/Input/InputDevice.h"
#include "Common/Input/Keyboard.h"
#include "Common/Input/Mouse.h"
#include "Common/LangMgr.h"
#include "Game/Root.h"
#include "Game/UI/rqDialogBox.h"

namespace
{
constexpr unsigned kOneButtonBox = 1;

Mouse* GameMouse()
{
	InputDevice* device = Root::GetSingletonPtr()->GetMouse();
	return device && device->GetType() == INPUT_DEVICE_MOUSE ? static_cast<Mouse*>(device) : nullptr;
}
} // namespace

TaskSaveError::TaskSaveError(const char* tag, const std::wstring& message)
    : GameTaskInterface(kTag), m_pFirst(std::make_unique<rqDialogBox>()),
      m_pSecond(std::make_unique<rqDialogBox>()), m_tag(tag), m_message(message)
{
	if (!LangMgr::IsJapanese())
	{
		m_pFirst->SetScale(1.4f, 1.f, 0.8f);
		m_pSecond->SetScale(1.4f, 1.f, 0.8f);
	}
	// Without its picture the box still shows the text; jump or a touch still ends it.
	m_pFirst->Init(L"Save error", m_message.c_str(), kOneButtonBox, 0);
	m_pFirst->Show();
}

TaskSaveError::~TaskSaveError() = default;

bool TaskSaveError::DoWork()
{
	if (m_pFirst->IsShow())
		m_pFirst->Update();
	Keyboard* keyboard = Root::GetSingletonPtr()->GetKeyBoard();
	Mouse* mouse = GameMouse();
	const bool acknowledged =
	    (keyboard && keyboard->WasKeyPressed(GAME_KEY_JUMP)) || (mouse && mouse->WasButtonReleased(0));
	if (!acknowledged)
		return false;
	if (keyboard)
		keyboard->ClearAllKeys();
	return true;
}

void TaskSaveError::Draw()
{
	if (m_pFirst->IsShow())
		m_pFirst->Draw();
	if (m_pSecond->IsShow())
		m_pSecond->Draw();
}
