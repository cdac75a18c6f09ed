// Reads an attribute list from the input as XML, reads every attribute back
// as every kind, and writes the list out again.
#include "FuzzInput.h"

#include <cstdint>

// Each input gets a fresh file system, reader and attribute list, so nothing built here carries
// over to the next run. Values are not compared with anything: they are folded into one sum, and a
// run fails only if a getter, lookup or the writer itself misbehaves. Input that yields no reader
// or no list goes straight to the releases.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	zov::io::CFileSystem* fs = new zov::io::CFileSystem();
	zov::io::IReadFile* file = zov::fuzz::openInput(data, size, "fuzz.xml");
	zov::io::IXMLReader* reader = fs->createXMLReader(file);
	zov::io::IAttributes* attributes = fs->createEmptyAttributes();
	if (reader && attributes->read(reader))
	{
		long sink = 0;
		const zov::s32 count = static_cast<zov::s32>(attributes->getAttributeCount());
		for (zov::s32 i = 0; i < count; ++i)
		{
			sink += attributes->getAttributeType(i);
			sink += attributes->getAttributeTypeString(i)[0];
			sink += attributes->getAttributeAsInt(i);
			// Adding the float itself would convert the sum back to long, which is undefined for
			// NaN or out-of-range values, so its bits are added.
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsFloat(i));
			sink += attributes->getAttributeAsString(i).size();
			sink += attributes->getAttributeAsStringW(i).size();
			sink += attributes->getAttributeAsArray(i).size();
			sink += attributes->getAttributeAsBool(i);
			// A null result means no literal to read; otherwise its first character is touched.
			if (const char* literal = attributes->getAttributeAsEnumeration(i))
				sink += literal[0];
			sink += attributes->getAttributeAsColor(i).color();
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsColorf(i).r);
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsVector3d(i).X);
			sink += attributes->getAttributeAsPosition2d(i).X;
			// Corners rather than the width: a rectangle read from a file may span more than an int.
			sink += attributes->getAttributeAsRect(i).LowerRightCorner.X;
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsMatrix(i)[0]);
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsQuaternion(i).W);
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsBox3d(i).MinEdge.X);
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsPlane3d(i).D);
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsTriangle3d(i).pointA.X);
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsLine2d(i).start.X);
			sink += zov::fuzz::bitsOf(attributes->getAttributeAsLine3d(i).start.X);
			sink += attributes->getAttributeAsTexture(i) != nullptr;
			// The index found need not equal i, since names may repeat.
			if (const char* name = attributes->getAttributeName(i))
				sink += attributes->findAttribute(name);
		}
		zov::fuzz::CountingWriteFile out;
		if (zov::io::IXMLWriter* writer = fs->createXMLWriter(&out))
		{
			attributes->write(writer, true);
			writer->drop();
		}
		// The volatile store keeps the optimizer from discarding the sum as unused.
		volatile long keep = sink + out.Written;
		(void)keep;
	}
	attributes->drop();
	if (reader)
		reader->drop();
	file->drop();
	fs->drop();
	return 0;
}
