/*
 * Runs a report as a small state machine, where DoWork returns true only once the write has
 * completed and its content is closed.
 */
#include "Game/Achievements/TaskAchievement.h"

TaskAchievement::TaskAchievement(const char* name, int value, const int* data, int count)
    : GameTaskInterface(-1), m_name(name), m_value(value)
{
	// Copied because callers pass local arrays that are gone before DoWork runs.
	if (data && count > 0)
		m_data.assign(data, data + count);
}

bool TaskAchievement::DoWork()
{
	const int count = static_cast<int>(m_data.size());
	switch (m_step)
	{
	case 0:
		signin::archive_save(m_value, m_data.data(), count);
		m_step = 1;
		return false;
	case 1:
		signin::achieve_write(m_value, m_data.data(), count, &m_sign);
		m_step = 2;
		return false;
	case 2:
		if (!signin::is_sign_io_completed(&m_sign))
			return false;
		signin::is_sign_success(&m_sign);
		signin::close_content(nullptr, &m_sign);
		return true;
	default:
		return false;
	}
}
