#pragma once
// Chooses where the game saves. The desktop has one device, the save folder:
// the box names it and its OK (jump, or a lifted touch) selects it and ends
// the task, so the game is never held for good.
#include "Game/GameTaskInterface.h"

#include <memory>
#include <string>

class rqDialogBox;

class TaskSelectSaveDevice : public GameTaskInterface
{
public:
	static constexpr int kTag = 4;

	TaskSelectSaveDevice();
	~TaskSelectSaveDevice() override;

	bool DoWork() override;
	void Draw() override;
	int GetTaskType() override { return TASK_TYPE_ERROR; }
	bool StopGame() override { return true; }

	// The one device offered: the folder the save files are written to.
	const std::wstring& GetText() const { return m_text; }
	rqDialogBox* GetBox() const { return m_pBox.get(); }

private:
	std::unique_ptr<rqDialogBox> m_pBox;
	std::wstring m_text;
};
