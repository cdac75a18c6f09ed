/*
 * Turns a time into a frame number and draws that frame's pieces as 2D images. FrameAt is a pure
 * calculation; Draw loads the bank on its first call, then goes from piece to module to texture
 * and passes the cut-out to the driver.
 */
#include "QPM_Lite/QPMSpinner.h"

#include "Utility/CelbankManager.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kFrames = 12;
constexpr double kTurnSeconds = 1.0;
} // namespace

int QPMSpinner::FrameAt(double seconds)
{
	// The fraction of the turn picks the frame: at 1.3 seconds, 0.3 of 12 is 3.6, so frame 3.
	// Negative times count as 0.
	const double turns = std::max(0.0, seconds) / kTurnSeconds;
	return int(std::floor((turns - std::floor(turns)) * kFrames)) % kFrames;
}

void QPMSpinner::Draw(zov::video::IVideoDriver* driver, double seconds, float x, float y)
{
	if (!m_tried)
	{
		// Set before the load, so a missing bank or manager costs one try and not one per frame.
		m_tried = true;
		if (CelbankManager* banks = CelbankManager::msSingleton; banks && !m_file.empty())
		{
			m_bank = banks->GetCelbank(m_file.c_str());
			if (!m_bank)
				m_bank = banks->CreateCelbank(m_file.c_str(), m_file.c_str(), true);
		}
	}
	if (!driver || !m_bank || m_bank->GetNumberOfFrames() <= 0)
		return;
	// Drawn straight through the driver, in the pages' upright space.
	const int frame = FrameAt(seconds) % m_bank->GetNumberOfFrames();
	const CelbankFrame f = m_bank->GetFrame(frame);
	for (int n = 0; n < f.numFModules; ++n)
	{
		const CelbankFModule piece = m_bank->GetFModule(frame, n);
		const CelbankModule module = m_bank->GetModule(piece.index);
		zov::video::ITexture* texture = m_bank->GetTex(module.image);
		if (!texture)
			continue;
		const auto size = texture->getOriginalSize();
		// Module edges are fractions of the texture; adding 0.5 rounds to the nearest pixel, so
		// 0.25 of 128 gives 32.
		const zov::core::rect<zov::s32> source(zov::s32(module.leftU * float(size.Width) + 0.5f),
		                                       zov::s32(module.topV * float(size.Height) + 0.5f),
		                                       zov::s32(module.rightU * float(size.Width) + 0.5f),
		                                       zov::s32(module.bottomV * float(size.Height) + 0.5f));
		driver->draw2DImage(texture,
		                    zov::core::position2d<zov::s32>(zov::s32(x) + piece.x, zov::s32(y) + piece.y),
		                    source, nullptr, zov::video::SColor(0xFFFFFFFF), true);
	}
}
