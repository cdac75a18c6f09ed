// The real executable on the fixed step, headless: past the splash into the
// main menu, then 600 frames of the menu. Goal: the 600 menu frames in under
// 10 s of wall time (the whole run is reported; subtract the run to the menu).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
void RunToMenu(benchmark::State& state, int menuFrames)
{
	const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillmoth-fixed-step-bench";
	std::filesystem::create_directories(dir);
	std::ofstream(dir / "input.txt") << "840 touch down 240 160\n844 touch up 240 160\n";
	const std::string command = "env ALSOFT_DRIVERS=null QUILLMOTH_SAVE_DIR=" + (dir / "saves").string() +
	                            " " + QUILLMOTH_EXE + " --headless --fixed-step --frames " +
	                            std::to_string(900 + menuFrames) + " --input " +
	                            (dir / "input.txt").string() + " > /dev/null 2>&1";
	for (auto _ : state)
		if (std::system(command.c_str()) != 0)
			state.SkipWithError("the run failed");
	std::filesystem::remove_all(dir);
}

void BM_FixedStepToMenu(benchmark::State& state)
{
	RunToMenu(state, 0);
}
void BM_FixedStepToMenuAnd600MenuFrames(benchmark::State& state)
{
	RunToMenu(state, 600);
}
} // namespace

BENCHMARK(BM_FixedStepToMenu)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_FixedStepToMenuAnd600MenuFrames)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
