#pragma once
// What the catalog controller asks of its screens (the tab bar, the cover
// screens, the catalog screen and the review form). The screens reach the
// controller through QPM::s_qpmInstance to quit or open a link.
#include <string>
#include <vector>

class QPMGame;

namespace zov
{
struct SEvent;
namespace video
{
class IVideoDriver;
}
} // namespace zov

// One touch in the catalog's upright 320 x 480 space.
struct QPMTouch
{
	enum Phase
	{
		Began = 0,
		Moved = 1,
		Stationary = 2,
		Ended = 3,
		Cancelled = 4
	};
	int phase = Began;
	float previousX = 0, previousY = 0;
	float x = 0, y = 0;
	int tapCount = 1;
};

class QPMScreens
{
public:
	virtual ~QPMScreens() = default;

	// Builds the screens, their tabs disabled.
	virtual void InitTabs() = 0;
	// Enables every tab and the back buttons (the catalog is shown).
	virtual void EnableTabs() = 0;
	// Shows the cover screens once the lists are built.
	virtual void Show() = 0;
	// The catalog screen's list and the review form's.
	virtual void SetGameLists(const std::vector<QPMGame*>& catalog,
	                          const std::vector<QPMGame*>& alphabetical) = 0;
	// The new-items badge of the catalog tab; 0 removes it.
	virtual void SetBadge(int count) = 0;
	virtual void SetActivityIndicator(bool visible) = 0;
	virtual void SetUserInteraction(bool enabled) = 0;
	virtual void ShowAlert(const std::wstring& title, const std::wstring& message,
	                       const std::wstring& button) = 0;
	// A link could not be opened: the information page stops its animation.
	virtual void StopLoadingAnimation() = 0;
	// The catalog closes: timers stop, views go, tabs are disabled and blanked.
	virtual void Close() = 0;
	// The screen in front: 0 BS, 1 WN, 2 catalog, 3 review form, 4 FY.
	virtual int CurrentViewId() const = 0;
	// Whether the GL picture under the front cover screen must be drawn.
	virtual bool ShouldRender() const = 0;
	// The cover screens: grey while screenshots load, then the game to show.
	virtual void GrayScreen() = 0;
	virtual void SetGame(QPMGame* game) = 0;
	// A tap on the front cover: the cover screen opens the game's page.
	virtual void OpenGameInformation() = 0;
	// The application went to the background: no icon stays highlighted.
	virtual void UnhighlightIcons() = 0;
	// True when a screen took the touch.
	virtual bool HandleTouch(const QPMTouch& touch) = 0;
	// Typed text, keys and the wheel; true when a screen took the event.
	virtual bool HandleEvent(const zov::SEvent&) { return false; }
	virtual void Draw(zov::video::IVideoDriver* driver) = 0;
};
