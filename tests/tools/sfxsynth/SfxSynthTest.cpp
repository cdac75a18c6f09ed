/*
 * Checks the sound synthesizer from source text to finished samples. Most tests parse a short text
 * and render it, then measure the samples: their count, zero crossings, peaks and silent
 * stretches. Broken texts are checked by the line and message of the error that the parser
 * returns. The last test runs the built tool as a separate process and opens its WAV file with the
 * AudioFile reader.
 */
#include "Song.h"
#include "Sound.h"

#include "ScopedTempDir.h"
#include "Sound/AudioFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

using namespace sfxsynth;

namespace
{
// A text that fails to parse marks the test as failed and gives an empty sound.
std::vector<int16_t> render(const std::string& text)
{
	const SoundParse parsed = parseSound(text);
	EXPECT_TRUE(parsed.ok) << parsed.error.format("test");
	return parsed.ok ? renderSound(parsed.sound) : std::vector<int16_t>{};
}

// Counts steps from below zero to zero or above, one for each period. Looking back one sample, it
// starts at from + 1, and `to` itself is not included.
int risingZeroCrossings(const std::vector<int16_t>& s, size_t from, size_t to)
{
	int n = 0;
	for (size_t i = from + 1; i < to; ++i)
		n += s[i - 1] < 0 && s[i] >= 0;
	return n;
}

std::string readFile(const std::filesystem::path& path)
{
	// Binary mode, because the results are compared byte for byte.
	std::ifstream in(path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

struct ToolRun
{
	// The tool's exit code, or -1 if it could not be started or did not exit normally.
	int status;
	std::string output;
};

ToolRun runTool(const std::filesystem::path& source, const std::filesystem::path& out)
{
	// The quotes keep a path with spaces in one piece, and 2>&1 brings the error messages into the
	// same pipe as the normal output.
	const std::string command =
	    std::string(SFXSYNTH_EXE) + " '" + source.string() + "' '" + out.string() + "' 2>&1";
	FILE* pipe = popen(command.c_str(), "r");
	std::string output;
	char buffer[256];
	// Read to the end before pclose, which waits for the tool. Lines longer than the buffer arrive
	// in pieces and are joined here.
	while (pipe && fgets(buffer, sizeof buffer, pipe))
		output += buffer;
	const int status = pipe ? pclose(pipe) : -1;
	return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
} // namespace

TEST(SfxSynth, BrokenSourcesNameTheLine)
{
	struct Case
	{
		const char* text;
		bool song;
		int line;
		// Only a part of the message, so the rest of its wording may change.
		const char* says;
	} cases[] = {
	    {"voice\n  wave sine\n  freq 440 abc\n", false, 3, "\"abc\" is not a number"},
	    {"voice\n  wave organ\n", false, 2, "\"wave\" takes one of"},
	    {"wave sine\nvoice\n", false, 1, "unknown key \"wave\""},
	    {"voice\n  volume 9\n", false, 2, "must lie between"},
	    {"voice\n  repeat 2.5 0.1\n", false, 2, "whole count"},
	    {"rate 100\nvoice\n", false, 1, "\"rate\""},
	    {"# only a comment\n", false, 0, "no voice"},
	    {"instrument a\ninstrument b\npattern p\n  a c4 - .\n  b c4 .\nsong p\n", true, 3, "has 2 steps"},
	    {"pattern p\n  lead c4\nsong p\n", true, 2, "unknown instrument \"lead\""},
	    {"instrument a\npattern p\n  a h4\nsong p\n", true, 3, "\"h4\" is not a note"},
	    {"instrument a\npattern p\n  a . - c4\nsong p\n", true, 3, "continues no note"},
	    {"instrument a\npattern p\n  a c4\nsong q\n", true, 4, "unknown pattern \"q\""},
	    {"instrument a\npattern p\n  a c4\n", true, 0, "no \"song\" line"},
	    {"tempo 0\n", true, 1, "\"tempo\""},
	    {"instrument a\ninstrument a\n", true, 2, "defined twice"},
	};
	for (const Case& c : cases)
	{
		const SourceError error = c.song ? parseSong(c.text).error : parseSound(c.text).error;
		const bool ok = c.song ? parseSong(c.text).ok : parseSound(c.text).ok;
		EXPECT_FALSE(ok) << c.text;
		EXPECT_EQ(error.line, c.line) << c.text;
		EXPECT_NE(error.message.find(c.says), std::string::npos) << c.text << " -> " << error.message;
	}
}

TEST(SfxSynth, VoiceLengthPitchAndTiming)
{
	// 441 Hz for half a second at 22050 Hz: 11025 samples, 220 or 221 periods.
	const auto tone =
	    render("rate 22050\nvoice\n  wave sine\n  freq 441\n  length 0.5\n  attack 0\n  release 0\n");
	ASSERT_EQ(tone.size(), 11025u);
	EXPECT_NEAR(risingZeroCrossings(tone, 0, tone.size()), 220, 1);

	// A slide from 200 to 800 Hz: the last tenth holds about three times the
	// periods of the first tenth.
	const auto slide = render("voice\n  freq 200 800\n  length 1\n  attack 0\n  release 0\n");
	const size_t tenth = slide.size() / 10;
	const int early = risingZeroCrossings(slide, 0, tenth);
	const int late = risingZeroCrossings(slide, slide.size() - tenth, slide.size());
	// The first tenth holds only some twenty periods, so a crossing more or less at the edge
	// shifts the ratio; 2.5 leaves room for that.
	EXPECT_GT(late, 2.5 * early);

	// A voice starting later leaves silence before it; repeats extend the sound.
	const auto later = render("voice\n  start 0.1\n  length 0.1\n");
	// At the default rate of 22050, 0.1 s of delay and 0.1 s of tone make 2205 + 2205 samples.
	ASSERT_EQ(later.size(), 4410u);
	for (size_t i = 0; i < 2205; ++i)
		ASSERT_EQ(later[i], 0) << i;
	const auto repeated = render("voice\n  length 0.1\n  repeat 3 0.2\n");
	// The second number is the distance between starts, not a pause: starts at 0, 0.2 and 0.4 s,
	// the last ending at 0.5 s.
	EXPECT_EQ(repeated.size(), size_t(std::ceil(0.5 * 22050)));
}

TEST(SfxSynth, EnvelopeVolumeAndClipping)
{
	const auto square =
	    render("voice\n  wave square\n  freq 100\n  length 0.1\n  attack 0\n  release 0\n  volume 0.5\n");
	int peak = 0;
	for (int16_t s : square)
		peak = std::max(peak, std::abs(int(s)));
	// Half of the full scale 32767 is 16383.5, which rounds to 16384.
	EXPECT_EQ(peak, 16384);

	// Too loud clips at full scale instead of wrapping around.
	const auto loud =
	    render("volume 4\nvoice\n  wave square\n  freq 100\n  length 0.1\n  attack 0\n  volume 4\n");
	// A period is 220.5 samples, so sample 10 lies in the high half and sample 200 in the low one.
	// The lower limit is -32767, the mirror of the upper, not -32768.
	EXPECT_EQ(loud[10], 32767);
	EXPECT_EQ(loud[200], -32767);

	// Attack rises from silence, release ends in silence, decay fades.
	const auto shaped = render("voice\n  wave square\n  length 0.2\n  attack 0.05\n  release 0.05\n");
	// The attack of 0.05 s lasts about 1102 samples. A straight rise to full scale gains about 30
	// a sample, so 100 is a loose bound for the second one.
	EXPECT_LT(std::abs(shaped[1]), 100);
	EXPECT_LT(std::abs(shaped.back()), 100);
	const auto decaying = render("voice\n  wave square\n  length 1\n  attack 0\n  release 0\n  decay 5\n");
	EXPECT_LT(std::abs(decaying[decaying.size() - 10]), std::abs(decaying[1]) / 50);
}

TEST(SfxSynth, NoiseIsRepeatableAndFollowsTheSeed)
{
	const std::string base = "voice\n  wave noise\n  freq 8000\n  length 0.05\n";
	// Rendering twice in one process must not carry noise state over from the first run.
	EXPECT_EQ(render(base), render(base));
	EXPECT_NE(render(base), render(base + "  seed 7\n"));
}

TEST(SfxSynth, NoteNames)
{
	struct Case
	{
		const char* name;
		// 0 where the name is not a note: a letter that does not exist, an octave above b8, or no
		// octave at all.
		double hz;
	} cases[] = {{"a4", 440.0},  {"c4", 261.626}, {"a#4", 466.164}, {"bb4", 466.164}, {"c0", 16.352},
	             {"b8", 7902.1}, {"h4", 0},       {"a9", 0},        {"a", 0},         {"c#", 0}};
	// The tolerance grows with the pitch, as the listed values are rounded: about 0.014 Hz at a4
	// and 0.09 Hz at b8.
	for (const Case& c : cases)
		EXPECT_NEAR(noteFrequency(c.name), c.hz, 0.01 * (1 + c.hz / 1000)) << c.name;
}

TEST(SfxSynth, SongLoopsWithoutASeam)
{
	// Two patterns of 4 steps at 120 bpm, 4 steps a beat: 8 x 0.125 s.
	const char* text = "rate 8000\ntempo 120\nsteps 4\n"
	                   "instrument lead\n  wave square\n  attack 0\n  release 0.1\n"
	                   "pattern quiet\n  lead . . . .\n"
	                   "pattern end\n  lead . . c5\n  lead -\n"
	                   "song quiet end\n";
	const SongParse parsed = parseSong(text);
	ASSERT_TRUE(parsed.ok) << parsed.error.format("song");
	// The dash on the second "lead" line holds the c5 from the line before, so lines of one
	// instrument join into one track. The note fills the last two of the eight steps, samples 6000
	// to 7999.
	EXPECT_EQ(parsed.song.patterns.at("end").tracks[0].notes[0].steps, 2);
	const auto samples = renderSong(parsed.song);
	ASSERT_EQ(samples.size(), 8000u);
	// The held note sounds up to the end; its release rings on at the start.
	EXPECT_NE(samples[7990], 0);
	int ringing = 0;
	// The release of 0.1 s is 800 samples at this rate and wraps round to the start; the first
	// half of it is looked at.
	for (size_t i = 0; i < 400; ++i)
		ringing += samples[i] != 0;
	EXPECT_GT(ringing, 300);
	// After the release has died away, nothing may sound until the note starts at 6000.
	for (size_t i = 1000; i < 6000; ++i)
		ASSERT_EQ(samples[i], 0) << i;
}

TEST(SfxSynth, ToolWritesWavTheGameReads)
{
	zov::test::ScopedTempDir dir;
	const auto source =
	    dir.write("beep.sfx", "rate 22050\nvoice\n  wave triangle\n  freq 660\n  length 0.25\n");
	const auto out = dir.path() / "beep.wav";
	ToolRun run = runTool(source, out);
	ASSERT_EQ(run.status, 0) << run.output;

	AudioFile file;
	ASSERT_TRUE(file.Open(out.string())) << file.LastError();
	EXPECT_EQ(file.Format().mFormatID, kAudioFormatLinearPCM);
	EXPECT_EQ(file.Format().mBitsPerChannel, 16u);
	EXPECT_EQ(file.Format().mChannelsPerFrame, 1u);
	EXPECT_EQ(file.Format().mSampleRate, 22050.0);
	// 0.25 s is 5512.5 samples; the part sample is rounded up to 5513.
	EXPECT_EQ(file.FrameCount(), uint64_t(std::ceil(0.25 * 22050)));

	// Same source, same bytes.
	const std::string first = readFile(out);
	// A second output file, so that the first stays for the comparison and for the failing run
	// below.
	const auto again = dir.path() / "again.wav";
	ASSERT_EQ(runTool(source, again).status, 0);
	EXPECT_EQ(readFile(again), first);

	// A broken source names file and line and leaves the old output alone.
	const auto broken = dir.write("broken.sfx", "voice\n  freq fast\n");
	// Aimed at the good output on purpose: a failing run must leave its bytes as they were.
	run = runTool(broken, out);
	EXPECT_EQ(run.status, 1);
	EXPECT_NE(run.output.find(broken.string() + ":2: "), std::string::npos) << run.output;
	EXPECT_EQ(readFile(out), first);
}
