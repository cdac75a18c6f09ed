#pragma once
// The editor's drawing of the level's triggers: each rectangle with its
// centre cross and, while the level is suspended, its link pin, gathered in
// world coordinates and sent to the driver as one line list and one triangle
// list, so a level of hundreds of triggers costs two draw calls. Triggers out
// of view are left out.
#include "GameState/Editor/EditorMarkBatch.h"
#include "core/rect.h"

class CTrigger;
namespace zov::video
{
class IVideoDriver;
}

class EditorTriggerOutlines
{
public:
	// Starts a frame that shows the world rectangle in view (y down).
	void Begin(const zov::core::rect<float>& view);
	// Adds the trigger when any of its drawing lies in view.
	void Add(const CTrigger& trigger, bool showPin);
	// Draws what was added in the current world pass.
	void Draw(zov::video::IVideoDriver& driver);

	std::size_t LineCount() const { return m_batch.LineCount(); }
	std::size_t PinCount() const { return m_batch.QuadCount(); }

private:
	zov::core::rect<float> m_view;
	EditorMarkBatch m_batch;
};
