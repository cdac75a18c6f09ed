#pragma once
// Tells the player that saving failed and holds the game until the player
// acknowledges it (jump, or a lifted touch).
#include "Game/GameTaskInterface.h"

#include <memory>
#include <string>

class rqDialogBox;

class TaskSaveError : public GameTaskInterface
{
public:
	static constexpr int kTag = 3;
	// The kind every save error gets: one box to acknowledge, no device choice.
	static constexpr int kAcknowledgeOnly = 3;

	// tag: the failure's short tag (kept, not shown); message: what the player reads.
	TaskSaveError(const char* tag, const std::wstring& message);
	~TaskSaveError() override;

	bool DoWork() override;
	void Draw() override;
	int GetTaskType() override { return TASK_TYPE_ERROR; }
	bool StopGame() override { return true; }

	const char* GetMessageTag() const { return m_tag; }
	const std::wstring& GetMessage() const { return m_message; }
	rqDialogBox* GetFirstBox() const { return m_pFirst.get(); }
	rqDialogBox* GetSecondBox() const { return m_pSecond.get(); }

private:
	std::unique_ptr<rqDialogBox> m_pFirst;
	std::unique_ptr<rqDialogBox> m_pSecond;
	const char* m_tag;
	std::wstring m_message;
};
