// Decode time of the engine's image readers next to stb_image on the same files.
#include "zov.h"

#include <benchmark/benchmark.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace zov;

namespace
{
using Bytes = std::vector<u8>;

// The file's bytes in memory, read through the engine's file interface.
class BenchReadFile : public io::IReadFile
{
public:
	explicit BenchReadFile(const Bytes& bytes) : Data(bytes) {}
	int read(void* buffer, unsigned int size) override
	{
		// Stops at the end of the data, so a read past it gives fewer bytes and one at the end
		// gives 0. The subtraction can't wrap because Pos never exceeds the size.
		const size_t n = std::min<size_t>(size, Data.size() - Pos);
		std::memcpy(buffer, Data.data() + Pos, n);
		Pos += n;
		return static_cast<int>(n);
	}
	bool seek(long pos, bool relative = false) override
	{
		// A target equal to the size is accepted, as the end of the file. A refused seek leaves
		// Pos where it was.
		const long target = relative ? static_cast<long>(Pos) + pos : pos;
		if (target < 0 || target > static_cast<long>(Data.size()))
			return false;
		Pos = static_cast<size_t>(target);
		return true;
	}
	long getSize() const override { return static_cast<long>(Data.size()); }
	long getPos() const override { return static_cast<long>(Pos); }
	const char* getFileName() const override { return "bench"; }

private:
	// Held by reference, not copied, so the bytes must outlive the reader. Those from file() are
	// static and do.
	const Bytes& Data;
	size_t Pos = 0;
};

// A picture with smooth areas, edges and some noise, so the codecs do real work.
Bytes picture(int width, int height)
{
	Bytes rgb(static_cast<size_t>(width) * height * 3);
	u32 seed = 12345;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
		{
			// The fixed starting seed gives the same picture on every run. Unsigned overflow here
			// wraps by definition.
			seed = seed * 1664525u + 1013904223u;
			u8* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
			p[0] = static_cast<u8>((x * 255) / width);
			// Squares of 64 pixels in a checkerboard: x=64, y=0 gives an odd sum and 200, x=64,
			// y=64 an even one and 40.
			p[1] = static_cast<u8>(((x / 64 + y / 64) & 1) ? 200 : 40);
			// The noise flips only the low four bits of the vertical ramp, so it moves blue by at
			// most 15.
			p[2] = static_cast<u8>(((y * 255) / height) ^ ((seed >> 24) & 0x0F));
		}
	return rgb;
}

// The stb writers may hand over a file in several pieces, so each piece goes after the last.
void append(void* context, void* data, int size)
{
	Bytes* out = static_cast<Bytes*>(context);
	const u8* p = static_cast<const u8*>(data);
	out->insert(out->end(), p, p + size);
}

// The values index the array in file(), so a new format needs a larger array there as well.
enum EFormat
{
	BMP,
	TGA,
	TGA_RLE,
	PNG,
	JPEG
};

// Encodes a format on its first request and keeps it, as the library may call a benchmark function
// repeatedly. An empty entry means not built yet.
const Bytes& file(EFormat format)
{
	static Bytes files[5];
	Bytes& out = files[format];
	if (!out.empty())
		return out;
	const int side = (format == PNG || format == JPEG) ? 1024 : 2048;
	const Bytes rgb = picture(side, side);
	switch (format)
	{
	case BMP:
		stbi_write_bmp_to_func(append, &out, side, side, 3, rgb.data());
		break;
	case TGA:
	case TGA_RLE:
		// A global of stb_image_write that outlasts the call, so it is set for both kinds of TGA.
		stbi_write_tga_with_rle = format == TGA_RLE;
		stbi_write_tga_to_func(append, &out, side, side, 3, rgb.data());
		break;
	case PNG:
		stbi_write_png_to_func(append, &out, side, side, 3, rgb.data(), side * 3);
		break;
	case JPEG:
		stbi_write_jpg_to_func(append, &out, side, side, 3, rgb.data(), 85);
		break;
	}
	return out;
}

// The caller owns the loader and must drop it.
video::IImageLoader* loader(EFormat format)
{
	switch (format)
	{
	case BMP:
		return video::createImageLoaderBMP();
	case TGA:
	case TGA_RLE:
		return video::createImageLoaderTGA();
	case PNG:
		return video::createImageLoaderPNG();
	default:
		return video::createImageLoaderJPG();
	}
}

void BM_Engine(benchmark::State& state, EFormat format)
{
	const Bytes& bytes = file(format);
	video::IImageLoader* reader = loader(format);
	for (auto _ : state)
	{
		// A new reader each time, so decoding starts at position 0.
		BenchReadFile in(bytes);
		video::IImage* image = reader->loadImage(&in);
		if (!image)
		{
			state.SkipWithError("engine reader failed");
			break;
		}
		benchmark::DoNotOptimize(image->lock());
		// Freed inside the timed loop, as BM_Stb frees its pixels, so both times include the
		// release.
		image->drop();
	}
	reader->drop();
	// Counts the encoded bytes, not the decoded pixels.
	state.SetBytesProcessed(static_cast<s64>(state.iterations()) * static_cast<s64>(bytes.size()));
}

void BM_Stb(benchmark::State& state, EFormat format)
{
	const Bytes& bytes = file(format);
	for (auto _ : state)
	{
		int w = 0, h = 0, n = 0;
		// The final 0 keeps the file's own channel count, with no conversion.
		stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 0);
		if (!pixels)
		{
			state.SkipWithError("stb_image failed");
			break;
		}
		benchmark::DoNotOptimize(pixels);
		stbi_image_free(pixels);
	}
	state.SetBytesProcessed(static_cast<s64>(state.iterations()) * static_cast<s64>(bytes.size()));
}
} // namespace

BENCHMARK_CAPTURE(BM_Engine, Bmp2048, BMP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stb, Bmp2048, BMP)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Engine, Tga2048, TGA)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stb, Tga2048, TGA)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Engine, TgaRle2048, TGA_RLE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stb, TgaRle2048, TGA_RLE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Engine, Png1024, PNG)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stb, Png1024, PNG)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Engine, Jpeg1024, JPEG)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stb, Jpeg1024, JPEG)->Unit(benchmark::kMillisecond);
