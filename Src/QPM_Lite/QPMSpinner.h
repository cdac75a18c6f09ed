#pragma once
// The catalog's activity indicator: the spinner bank's twelve frames turning
// by the frame clock, drawn centred on a point. Without its bank (a test, a
// missing file) it draws nothing.
#include <memory>
#include <string>

class Celbank;

namespace zov::video
{
class IVideoDriver;
}

class QPMSpinner
{
public:
	explicit QPMSpinner(std::string bankFile) : m_file(std::move(bankFile)) {}

	// The frame shown at a time in seconds.
	static int FrameAt(double seconds);
	void Draw(zov::video::IVideoDriver* driver, double seconds, float x, float y);

private:
	std::string m_file;
	std::shared_ptr<Celbank> m_bank;
	bool m_tried = false;
};
