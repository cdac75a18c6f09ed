// The real executable playing a ready level headless on the fixed step: the
// lava boss fight by its committed input script, 5000 frames (the fight and
// its end). Counters: frames a second and the real-time factor (frames x
// 16 ms over the wall time), for the whole run (start-up and level load
// included, as a journey pays them) and for the play after the first 300
// frames (the difference of the fastest runs of each length; start-up and
// the level's load take most of the first 300). Goal: 20x real time on one
// core, e.g.
//   taskset -c 3 build/bench/bench_FixedStepLevelBench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
constexpr int kFrameMs = 16;
constexpr int kStartFrames = 300;

// Wall seconds of one run of `frames` frames; negative when the run failed.
double RunSeconds(const std::filesystem::path& dir, int frames)
{
	const std::filesystem::path script =
	    std::filesystem::path(QM_DATA_SRC_DIR) / "levels" / "lava" / "grimtabBoss.won.input";
	std::filesystem::remove_all(dir / "saves");
	const std::string command =
	    "env ALSOFT_DRIVERS=null LP_NUM_THREADS=0 QUILLMOTH_SAVE_DIR=" + (dir / "saves").string() + " " +
	    QUILLMOTH_EXE + " --headless --fixed-step --level grimtabBoss --frames " + std::to_string(frames) +
	    " --input " + script.string() + " > /dev/null 2>&1";
	const auto start = std::chrono::steady_clock::now();
	const int status = std::system(command.c_str());
	const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
	return status == 0 ? wall.count() : -1.0;
}

void BM_FixedStepLevel(benchmark::State& state)
{
	const int frames = static_cast<int>(state.range(0));
	const std::filesystem::path dir =
	    std::filesystem::temp_directory_path() / "quillmoth-fixed-step-level-bench";
	std::filesystem::create_directories(dir);
	// The fastest of the runs: what the machine's other load added least to.
	double whole = 0, start = 0;
	for (auto _ : state)
	{
		const double startRun = RunSeconds(dir, kStartFrames);
		const double wholeRun = RunSeconds(dir, frames);
		if (startRun < 0 || wholeRun < 0)
		{
			state.SkipWithError("the run failed");
			whole = 0;
			break;
		}
		state.SetIterationTime(wholeRun);
		start = start > 0 ? std::min(start, startRun) : startRun;
		whole = whole > 0 ? std::min(whole, wholeRun) : wholeRun;
	}
	std::filesystem::remove_all(dir);
	if (whole <= 0)
		return;
	const double played = frames - kStartFrames;
	const double playSeconds = whole - start;
	state.counters["frames"] = frames;
	state.counters["fps"] = frames / whole;
	state.counters["x_real_time"] = frames * kFrameMs / 1000.0 / whole;
	if (playSeconds > 0)
	{
		state.counters["play_fps"] = played / playSeconds;
		state.counters["play_x_real_time"] = played * kFrameMs / 1000.0 / playSeconds;
	}
}
} // namespace

BENCHMARK(BM_FixedStepLevel)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
