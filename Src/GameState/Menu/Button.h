#pragma once
// A touch button of the menu pages, at a design-space position.
class Button
{
public:
	Button(int x, int y) : m_x(x), m_y(y) {}
	virtual ~Button() = default;
	Button(const Button&) = delete;
	Button& operator=(const Button&) = delete;

	virtual bool Initialize() = 0;
	virtual void Release() = 0;
	virtual void Update() = 0;
	// ownPass: draw in a UI pass of its own.
	virtual void Draw(bool ownPass) = 0;
	virtual void OnClick() = 0;

	int m_x;
	int m_y;
	bool m_bLoaded = false;
	bool m_bVisible = true;
	bool m_bEnabled = true;
};
