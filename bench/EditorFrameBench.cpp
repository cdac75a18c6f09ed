// Benchmark of one level editor frame: the editor shown with the trigger
// tool over a suspended level of 300 actors, each bound to 4 of its 500
// triggers: the link pass, every trigger drawn and the GUI's drawAll, on a
// test-built level on a headless GL ES context. Goal: at most 3 ms a frame.
#include "3D/Graphics.h"
#include "AI/Framework/Actor.h"
#include "AI/Trigger/Trigger.h"
#include "BenchTestLevel.h"
#include "GameState/Editor/EditorSwitch.h"
#include "GameState/Editor/IGMEditor.h"
#include "gui/IGUIWindow.h"
#include "video/IVideoDriver.h"

#include <benchmark/benchmark.h>

namespace
{
zov::test::TestLevel LinkedLevel()
{
	zov::test::TestLevel files = qm_test::DefaultTestLevel();
	files.triggers.clear();
	for (int i = 0; i < 500; ++i)
	{
		TriggerRecord t;
		t.type = TriggerRecord::CheckPoint;
		t.id = i + 1;
		t.left = 40 + (i % 25) * 40;
		t.top = 200 + (i / 25) * 20;
		t.right = t.left + 30;
		t.bottom = t.top + 15;
		files.triggers.push_back(t);
	}
	for (int i = 0; i < 300; ++i)
	{
		ActorRecord a = qm_test::TestActor(13, 100 + i, 100 + (i % 20) * 45, 300 + (i / 20) * 20);
		a.words[ActorRecord::BandedTriggers] = 4;
		for (int k = 0; k < 4; ++k)
			a.words[ActorRecord::BandedTriggers + 1 + k] = static_cast<int16_t>(1 + (i * 4 + k) % 500);
		files.actors.push_back(a);
	}
	return files;
}

void BM_EditorFrame(benchmark::State& state)
{
	EditorSwitch::SetEnabled(true);
	zov::bench::BenchTestLevel bench;
	// Without the game's graphics the editor skips its level pass: the link
	// tool and the triggers would go unmeasured.
	struct GameGraphics
	{
		Graphics graphics;
		GameGraphics() { Root::msSingleton->SetGraphics(&graphics); }
		~GameGraphics() { Root::msSingleton->SetGraphics(nullptr); }
	} graphics;
	GSLevel* level = bench.Load(LinkedLevel());
	IGMEditor* editor = FindIGMEditor();
	if (!level || !editor || !editor->IsInitialised())
	{
		state.SkipWithError("the test level or its editor did not load");
		EditorSwitch::SetEnabled(false);
		return;
	}
	zov::SEvent f2{};
	f2.EventType = zov::EET_KEY_INPUT_EVENT;
	f2.KeyInput.Key = IGMEditor::KEY_F2;
	editor->OnEvent(f2);
	zov::SEvent click{};
	click.EventType = zov::EET_GUI_EVENT;
	click.GUIEvent.EventType = zov::gui::GUIEV_BUTTON_CLICKED;
	for (zov::gui::IGUIElement* child : editor->GetToolWindow()->getChildren())
		if (child->getID() == 1 && child->getType() == zov::gui::EGUIT_BUTTON)
			click.GUIEvent.Caller = child;
	editor->OnEvent(click);
	level->SetUpdateSuspended(true);
	if (!editor->IsVisible() || editor->GetCurrentTool() != IGM_TOOL_TRIGGER)
	{
		state.SkipWithError("the editor did not show its trigger tool");
		EditorSwitch::SetEnabled(false);
		return;
	}
	// The game draws the editor inside its frame's scene, where the driver
	// batches 2D quads; outside one every quad would be a draw of its own.
	zov::video::IVideoDriver* driver = Root::GetSingletonPtr()->GetVideoDriver();
	for (auto _ : state)
	{
		bench.Tick();
		driver->beginScene();
		editor->Render();
		driver->endScene();
	}
	state.counters["triggers"] = static_cast<double>(level->GetTriggers().size());
	state.counters["actors"] = static_cast<double>(level->GetAllActors().size());
	EditorSwitch::SetEnabled(false);
}
BENCHMARK(BM_EditorFrame)->Unit(benchmark::kMillisecond);
} // namespace
