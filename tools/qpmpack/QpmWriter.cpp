/*
 * Lays out the catalog's data as little-endian bytes, in memory only; saving is left to the
 * caller. Text16 and Image write the entries that Pack strings together, and Textures puts an
 * index in front of the finished packs. Offsets are worked out from sizes before the data they
 * point to is appended, so a changed field width must also be changed in those sums.
 */
#include "QpmWriter.h"

#include "QpmBytes.h"

#include <cstdio>
#include <openssl/evp.h>

namespace qpmpack
{
namespace
{
// The length counts bytes, not characters, and no terminator follows: "Demo" is written as 8 and
// then 8 bytes.
void Text16(QpmBytes& out, const std::u16string& text)
{
	out.I32(int32_t(text.size() * 2));
	for (char16_t c : text)
		out.U16(uint16_t(c));
}

// The leading 0 marks an image stored in place; Pack writes 1 there for a screenshot that is a
// reference.
void Image(QpmBytes& out, const Bytes& image)
{
	out.U8(0).I32(int32_t(image.size())).Raw(image);
}
} // namespace

Bytes Identity(const std::string& game, const std::string& version, const std::vector<std::string>& langs)
{
	QpmBytes out;
	// The widths leave a zero after the 4-letter code and the 5-character version that
	// ReadManifest insists on.
	out.Fixed(game, 5).Fixed(version, 6).U8(uint8_t(langs.size()));
	for (const std::string& l : langs)
		out.Fixed(l, 2);
	return out.Bytes();
}

Bytes Config(const std::vector<ConfigGame>& games, const std::string& version)
{
	QpmBytes out;
	out.Fixed(version, 6).I32(int32_t(games.size()));
	for (const ConfigGame& g : games)
	{
		out.Fixed(g.code, 4).Fixed(g.demoCode, 4);
		for (int32_t p : g.priority)
			out.I32(p);
		for (const std::string& t : g.tables)
			out.I32(int32_t(t.size()));
		for (const std::string& t : g.tables)
			out.Raw(t);
		out.Fixed(g.md5, 32);
		out.U8(uint8_t(g.url.size())).Raw(g.url);
		out.U8(uint8_t(g.fileName.size())).Raw(g.fileName);
	}
	return out.Bytes();
}

Bytes Container(const std::vector<Bytes>& blobs)
{
	QpmBytes out;
	// There is one offset more than there are blobs, so each size is a difference: blobs of 3 and
	// 5 bytes give the count 3 and the offsets 0, 3 and 8.
	out.U16(uint16_t(blobs.size() + 1));
	int32_t offset = 0;
	out.I32(offset);
	for (const Bytes& b : blobs)
		out.I32(offset += int32_t(b.size()));
	for (const Bytes& b : blobs)
		out.Raw(b);
	return out.Bytes();
}

Bytes StringsBar(const std::array<std::vector<std::u16string>, 6>& texts)
{
	std::vector<Bytes> blobs;
	for (const auto& language : texts)
	{
		QpmBytes chars, offsets;
		offsets.U16(uint16_t(language.size()));
		for (const std::u16string& s : language)
		{
			for (char16_t c : s)
				chars.U16(uint16_t(c));
			chars.U16(0);
			offsets.U16(uint16_t(chars.Size())); // where the next string begins, modulo 65536
		}
		blobs.push_back(chars.Bytes());
		blobs.push_back(offsets.Bytes());
	}
	return Container(blobs);
}

Bytes Pack(const PackContent& pack, size_t base)
{
	QpmBytes out;
	Image(out, pack.splash);
	// Taken before the icon is appended, so it points at the icon's marker byte: a 100-byte splash
	// at base 0 gives 105.
	const size_t iconAt = base + out.Size();
	Image(out, pack.icon);
	Text16(out, pack.name);
	Text16(out, pack.secondText);
	Text16(out, pack.description);
	if (pack.screenshotRefersToIcon)
		out.U8(1).I32(int32_t(iconAt));
	else
		Image(out, pack.screenshot);
	return out.Bytes();
}

Bytes Textures(const std::vector<std::pair<std::string, PackContent>>& packs)
{
	QpmBytes out;
	out.I32(int32_t(packs.size()));
	// The count takes 4 bytes and each index entry 19 (name 15, offset 4), so with two packs the
	// first begins at 42.
	size_t at = 4 + 19 * packs.size();
	std::vector<Bytes> bodies;
	for (const auto& [name, pack] : packs)
	{
		out.Fixed(name, 15).I32(int32_t(at));
		bodies.push_back(Pack(pack, at));
		at += bodies.back().size();
	}
	for (const Bytes& b : bodies)
		out.Raw(b);
	return out.Bytes();
}

Bytes Records(const std::vector<Bytes>& records)
{
	QpmBytes out;
	for (const Bytes& r : records)
		out.I32(int32_t(r.size())).Raw(r);
	return out.Bytes();
}

Bytes DemoData(const std::vector<std::vector<std::pair<std::string, Bytes>>>& games)
{
	QpmBytes out;
	out.I32(int32_t(games.size()));
	// The name's length includes its terminating zero.
	for (const auto& files : games)
		for (const auto& [name, data] : files)
			out.I32(int32_t(name.size() + 1)).Raw(name).U8(0).I32(int32_t(data.size())).Raw(data);
	return out.Bytes();
}

std::string Md5Hex(const Bytes& bytes)
{
	unsigned char digest[EVP_MAX_MD_SIZE];
	unsigned int length = 0;
	EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
	std::string hex;
	char two[3];
	for (unsigned int i = 0; i < length; ++i)
	{
		std::snprintf(two, sizeof two, "%02X", digest[i]);
		hex += two;
	}
	return hex;
}
} // namespace qpmpack
