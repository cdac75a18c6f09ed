#pragma once

// Receives the application's life-cycle events (launch, resign and become
// active, terminate) and keeps the GL view running accordingly.
class EAGLView;

class QuillmothAppDelegate
{
public:
	explicit QuillmothAppDelegate(EAGLView* glView) : m_glView(glView) {}

	void applicationDidFinishLaunching();
	void applicationWillResignActive();
	void applicationDidBecomeActive();
	void applicationWillTerminate();

	EAGLView* glView() const { return m_glView; }

private:
	EAGLView* m_glView;
};

// The application lost (true) or regained (false) the foreground: held keys
// are released, and a running level is paused.
void SetInterrupt(bool interrupted);
// Stops the in-game music player when it exists.
void StopInGameMediaPlayer();
