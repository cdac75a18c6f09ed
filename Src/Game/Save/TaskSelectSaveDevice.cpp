/*
 * Shows one box naming the folder part of the save file's path and ends on jump or a lifted touch.
 * The box is updated each frame but its answer is not used, so the task can end even when the box
 * did not load.
 */
#include "Game/Save/TaskSelectSaveDevice.h"

#include "Common/LangMgr.h"
#include "Common/ShellGlobals.h"
#include "Game/Save/TaskAcknowledge.h"
#include "Game/rqDialogBox.h"

#include <string>

namespace
{
constexpr unsigned kDeviceBox = 1;

std::wstring SaveFolderText()
{
	const std::string file = SAVE_GAME_FILE_NAME;
	const std::size_t slash = file.rfind('/');
	// Keeps what stands before the last slash: "a/b/game.sav" gives "a/b", while a path without a
	// slash is kept whole.
	const std::string folder = slash == std::string::npos ? file : file.substr(0, slash);
	return std::wstring(folder.begin(), folder.end());
}
} // namespace

TaskSelectSaveDevice::TaskSelectSaveDevice()
    : GameTaskInterface(kTag), m_pBox(std::make_unique<rqDialogBox>()),
      m_text(L"Saving goes to the save folder " + SaveFolderText() +
             L". It is the one save device; the game saves there again at its next save.")
{
	if (!LangMgr::IsJapanese())
		m_pBox->SetScale(1.4f, 1.f, 0.8f);
	m_pBox->Init(L"Save device", m_text.c_str(), kDeviceBox, 0);
	m_pBox->Show();
}

TaskSelectSaveDevice::~TaskSelectSaveDevice() = default;

bool TaskSelectSaveDevice::DoWork()
{
	m_pBox->Update();
	return TaskAcknowledge::Given();
}

void TaskSelectSaveDevice::Draw()
{
	if (m_pBox->IsShow())
		m_pBox->Draw();
}
