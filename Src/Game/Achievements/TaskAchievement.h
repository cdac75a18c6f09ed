#pragma once
// Reports achievements through the sign-in interface: archive, write, then
// wait for the write to complete, one step per frame.
#include "Common/SignIn.h"
#include "Game/GameTaskInterface.h"

#include <vector>

class TaskAchievement : public GameTaskInterface
{
public:
	TaskAchievement(const char* name, int value, const int* data, int count);

	bool DoWork() override;
	void Draw() override {}
	int GetTaskType() override { return TASK_TYPE_NORMAL; }
	bool StopGame() override { return false; }

	const char* GetName() const { return m_name; }
	int GetValue() const { return m_value; }
	const std::vector<int>& GetData() const { return m_data; }

private:
	const char* m_name;
	int m_value;
	std::vector<int> m_data;
	signin::SAVE_SIGN m_sign{};
	int m_step = 0;
};
