/*
 * Turns held state back into changes, the reverse of playing a script: each Frame call is compared
 * with the one before and only the differences are written. Frames must come in rising order, as
 * lines are appended as they arrive.
 */
#include "ScriptRecorder.h"

#include <SDL2/SDL_keyboard.h>

namespace route
{
void ScriptRecorder::Frame(int frame, const std::set<SDL_Keycode>& held, bool touch, int x, int y)
{
	m_frame = frame;
	if (const auto shot = m_shots.find(frame); shot != m_shots.end())
		m_text << frame << " screenshot " << shot->second << "\n";
	for (SDL_Keycode key : m_held)
		if (!held.count(key))
			m_text << frame << " key up " << SDL_GetKeyName(key) << "\n";
	for (SDL_Keycode key : held)
		if (!m_held.count(key))
			m_text << frame << " key down " << SDL_GetKeyName(key) << "\n";
	m_held = held;
	if (touch != m_touch)
	{
		// A release is written at the previous frame's point, not at the one passed in with it.
		const int atX = touch ? x : m_x, atY = touch ? y : m_y;
		m_text << frame << " touch " << (touch ? "down " : "up ") << atX << " " << atY << "\n";
	}
	m_touch = touch;
	m_x = x;
	m_y = y;
}

void ScriptRecorder::Note(const std::string& text)
{
	m_text << "# " << text << "\n";
	for (auto shot = m_noteShots.begin(); shot != m_noteShots.end();)
		if (text.starts_with(shot->first))
		{
			// m_frame is the last frame recorded, whose lines are already written, so the next is
			// the earliest that can still take a screenshot.
			m_shots[m_frame + 1] = shot->second;
			shot = m_noteShots.erase(shot);
		}
		else
			++shot;
}

void ScriptRecorder::Quit(int frame)
{
	Frame(frame, {}, false, m_x, m_y);
	m_text << frame << " quit\n";
}
} // namespace route
