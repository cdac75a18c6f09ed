// The catalog's build (reading the configuration and the packs, checking
// each game's status, loading its pack and making the lists) for 100 games
// with 64 KiB packs in the bundle, offline, without GL. Goal: 50 ms or less.
#include "QPM_Lite/QPM.h"
#include "QPM_Lite/QPMFiles.h"

#include "QpmWriter.h"

#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
void Write(const std::filesystem::path& path, const qpmpack::Bytes& bytes)
{
	// The stream is a temporary, closed at the end of the statement, so the file is complete when
	// Write returns.
	std::ofstream(path, std::ios::binary)
	    .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void BM_CatalogBuild(benchmark::State& state)
{
	const auto root = std::filesystem::temp_directory_path() / "quillmoth-catalog-bench";
	// Clears what an interrupted run may have left behind.
	std::filesystem::remove_all(root);
	std::filesystem::create_directories(root / "bundle");
	std::filesystem::create_directories(root / "cache/catalog");
	setenv("QUILLMOTH_CACHE_DIR", (root / "cache").c_str(), 1);
	QPMFiles::SetBundleFolder((root / "bundle").string());
	Write(root / "cache/catalog/dateI", {'d'});

	std::vector<qpmpack::ConfigGame> games;
	std::vector<std::pair<std::string, qpmpack::PackContent>> packs;
	for (int i = 0; i < 100; ++i)
	{
		// Room for four characters and the closing 0: G000 to G099.
		char code[5];
		std::snprintf(code, sizeof code, "G%03d", i);
		qpmpack::ConfigGame g;
		g.code = code;
		// The first number differs for each game while the others repeat in cycles of 3, 5 and 7:
		// game 10 gets 11, 1, 0, 3.
		g.priority = {i + 1, i % 3, i % 5, i % 7};
		g.tables = {"XX:10;", "XX:7;", "", "", "", "XX:0.99;"};
		games.push_back(g);
		qpmpack::PackContent p;
		// The three pictures make up the 64 KiB: 40 + 8 + 16. Each is filled with the game's
		// number.
		p.splash.assign(40 * 1024, uint8_t(i));
		p.icon.assign(8 * 1024, uint8_t(i));
		p.screenshot.assign(16 * 1024, uint8_t(i));
		p.name = u"Game " + std::u16string(code, code + 4);
		packs.push_back({std::string(code) + "_EN.QPM", p});
	}
	Write(root / "bundle/QPMConfig", qpmpack::Config(games));
	Write(root / "bundle/textures", qpmpack::Textures(packs));
	Write(root / "bundle/qpmdata", qpmpack::Identity("QMTH", "1.0.0", {"EN"}));
	std::array<std::vector<std::u16string>, 6> texts;
	for (auto& l : texts)
		l.assign(51, u"text");
	Write(root / "bundle/strings.bar", qpmpack::StringsBar(texts));
	Write(root / "bundle/window", qpmpack::Records(std::vector<qpmpack::Bytes>(27, qpmpack::Bytes{1})));
	Write(root / "bundle/demodata", qpmpack::DemoData({}));

	for (auto _ : state)
	{
		// A new QPM for each iteration, so no build starts from the lists of the one before.
		QPM qpm(0, QPM::Environment{});
		// Painting is what moves the state on; these frames lie outside the measured time.
		while (qpm.GetState() != QPM_STATE_LOAD)
			qpm.PaintQPM(nullptr);
		qpm.PaintQPM(nullptr); // the first frame of the build state only counts
		const auto start = std::chrono::steady_clock::now();
		// The one call that is timed.
		qpm.PaintQPM(nullptr);
		state.SetIterationTime(
		    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
		// Checked after the time is taken, so that a build that drops games is not reported as a
		// fast one.
		if (qpm.CatalogList().size() != 100)
			state.SkipWithError("the build lost games");
	}
	std::filesystem::remove_all(root);
}
// Manual time makes the result the value given to SetIterationTime, leaving out the QPM's
// construction and its earlier frames.
BENCHMARK(BM_CatalogBuild)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
