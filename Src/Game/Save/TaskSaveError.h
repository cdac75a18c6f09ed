#pragma once
// Tells the player that saving failed and holds the game until the player
// acknowledges it (jump, or a lifted touch). By the kind of failure it also
// offers to clear damaged progress or to choose the save device.
#include "Game/GameTaskInterface.h"

#include <memory>
#include <string>

class rqDialogBox;

class TaskSaveError : public GameTaskInterface
{
public:
	static constexpr int kTag = 3;

	// What went wrong, as the save code reports it.
	enum Kind
	{
		DAMAGED = 0,      // the saved progress could not be read: clear it?
		WRITE_FAILED = 1, // a file could not be written: choose the device?
		NO_ROOM = 2,      // the device is full: choose the device?
		ACKNOWLEDGE = 3,  // anything else: one box to acknowledge
	};

	// tag: the failure's short tag (kept, not shown); message: what the player reads.
	TaskSaveError(const char* tag, int kind, const std::wstring& message);
	~TaskSaveError() override;

	bool DoWork() override;
	void Draw() override;
	int GetTaskType() override { return TASK_TYPE_ERROR; }
	bool StopGame() override { return true; }

	const char* GetMessageTag() const { return m_tag; }
	int GetKind() const { return m_kind; }
	const std::wstring& GetMessage() const { return m_message; }
	rqDialogBox* GetFirstBox() const { return m_pFirst.get(); }
	rqDialogBox* GetSecondBox() const { return m_pSecond.get(); }

private:
	// One frame of each question; true once answered.
	bool DamagedWork(int first);
	bool ChooseDeviceWork(int first);

	std::unique_ptr<rqDialogBox> m_pFirst;
	std::unique_ptr<rqDialogBox> m_pSecond;
	const char* m_tag;
	int m_kind;
	std::wstring m_message;
	bool m_bAsks = false;
};
