/*
 * Runs the save-failure task over two dialog boxes. The constructor picks the first box's buttons
 * from the failure kind and settles in m_bAsks whether there is a question to answer. DoWork then
 * updates the first box each frame and passes its answer to the handler for that kind, or, with
 * nothing to ask, waits for a plain jump or touch.
 */
#include "Game/Save/TaskSaveError.h"

#include "Common/LangMgr.h"
#include "Game/CGameTasks.h"
#include "Game/Save/CSaveState.h"
#include "Game/Save/TaskAcknowledge.h"
#include "Game/Save/TaskSelectSaveDevice.h"
#include "Game/rqDialogBox.h"

namespace
{
constexpr unsigned kOkBox = 1;
constexpr unsigned kOkBackBox = 2;
constexpr unsigned kYesNoBox = 5;

unsigned FirstBoxType(int kind)
{
	switch (kind)
	{
	case TaskSaveError::DAMAGED:
	case TaskSaveError::WRITE_FAILED:
	case TaskSaveError::NO_ROOM:
		return kYesNoBox;
	default:
		return kOkBox;
	}
}
} // namespace

TaskSaveError::TaskSaveError(const char* tag, int kind, const std::wstring& message)
    : GameTaskInterface(kTag), m_pFirst(std::make_unique<rqDialogBox>()),
      m_pSecond(std::make_unique<rqDialogBox>()), m_tag(tag), m_kind(kind), m_message(message)
{
	if (!LangMgr::IsJapanese())
	{
		m_pFirst->SetScale(1.4f, 1.f, 0.8f);
		m_pSecond->SetScale(1.4f, 1.f, 0.8f);
	}
	// Without its picture a box has no buttons: the text still shows and jump
	// or a touch still ends it, so no question can hold the game for good.
	m_bAsks =
	    m_pFirst->Init(L"Save error", m_message.c_str(), FirstBoxType(kind), 0) && m_pFirst->GetBtnNum() > 1;
	// The damaged question needs both boxes: if the second fails to load, m_bAsks turns false and
	// a jump or touch ends the task without clearing any progress.
	if (kind == DAMAGED)
		m_bAsks = m_bAsks && m_pSecond->Init(L"Clear saved progress",
		                                     L"The saved progress starts afresh. The damaged file stays "
		                                     L"where it was set aside.",
		                                     kOkBackBox, 0);
	m_pFirst->Show();
}

TaskSaveError::~TaskSaveError() = default;

bool TaskSaveError::DoWork()
{
	const E_DIALOGBOX first = m_pFirst->Update();
	if (m_bAsks && (m_kind == DAMAGED || m_kind == WRITE_FAILED || m_kind == NO_ROOM))
	{
		const bool answered = m_kind == DAMAGED ? DamagedWork(first) : ChooseDeviceWork(first);
		// The answer is the acknowledgement: no empty screen left waiting for a second press.
		if (answered)
			TaskAcknowledge::ClearKeys();
		return answered;
	}
	return TaskAcknowledge::Given();
}

bool TaskSaveError::DamagedWork(int first)
{
	if (first == DIALOGBOX_YES)
	{
		m_pFirst->Hide();
		m_pSecond->Show();
		return false;
	}
	if (first == DIALOGBOX_NO)
		return true;
	// Reached on frames where the first box answers neither yes nor no; the second box is updated
	// here even before it has been shown.
	const E_DIALOGBOX second = m_pSecond->Update();
	if (second == DIALOGBOX_OK)
	{
		CSaveState::FlushCleanAllSaveData();
		return true;
	}
	if (second == DIALOGBOX_BACK)
	{
		m_pSecond->Hide();
		m_pFirst->Show();
	}
	return false;
}

bool TaskSaveError::ChooseDeviceWork(int first)
{
	// Yes hands over a device task and also ends this one; no just ends it, so both count as
	// answered.
	if (first == DIALOGBOX_YES)
		CGameTasks::PushTask(new TaskSelectSaveDevice());
	return first == DIALOGBOX_YES || first == DIALOGBOX_NO;
}

void TaskSaveError::Draw()
{
	if (m_pFirst->IsShow())
		m_pFirst->Draw();
	if (m_pSecond->IsShow())
		m_pSecond->Draw();
}
