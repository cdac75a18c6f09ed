#include "QPM_Lite/QPMSpinner.h"

#include "Utility/CelbankManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kFrames = 12;
constexpr double kTurnSeconds = 1.0;
} // namespace

int QPMSpinner::FrameAt(double seconds)
{
	const double turns = std::max(0.0, seconds) / kTurnSeconds;
	return int(std::floor((turns - std::floor(turns)) * kFrames)) % kFrames;
}

void QPMSpinner::Draw(double seconds, float x, float y)
{
	if (!m_tried)
	{
		m_tried = true;
		if (CelbankManager* banks = CelbankManager::msSingleton; banks && !m_file.empty())
		{
			m_bank = banks->GetCelbank(m_file.c_str());
			if (!m_bank)
				m_bank = banks->CreateCelbank(m_file.c_str(), m_file.c_str(), true);
		}
	}
	if (m_bank && m_bank->GetNumberOfFrames() > 0)
		m_bank->PaintFrame(FrameAt(seconds) % m_bank->GetNumberOfFrames(), x, y, 0, nullptr);
}
