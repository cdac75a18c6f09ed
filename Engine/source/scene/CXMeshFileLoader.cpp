#include "scene/CXMeshFileLoader.h"

#include "core/fast_atof.h"
#include "core/zovLittleEndian.h"
#include "core/zovMath.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "os/Printer.h"
#include "scene/CSkinnedMesh.h"
#include "scene/ISceneManager.h"
#include "scene/SSkinMeshBuffer.h"
#include "video/IVideoDriver.h"

#include <cmath>
#include <cstring>
#include <unordered_set>

namespace zov::scene
{
namespace
{
// Frames nest this deep at most; deeper files are refused rather than
// recursed into without end.
constexpr u32 MAX_FRAME_DEPTH = 256;
constexpr u32 MAX_VERTICES = 65535;

bool isDigit(c8 c)
{
	return c >= '0' && c <= '9';
}

bool isWhiteSpace(c8 c)
{
	return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDelimiter(c8 c)
{
	return c == '{' || c == '}' || c == ';' || c == ',';
}

// A colour channel from a float: times 255, then the low 8 bits of the
// unsigned value; negative and NaN give 0, values past 32 bits saturate.
u32 channel(f32 value)
{
	const f64 scaled = static_cast<f64>(value) * 255.0;
	if (!(scaled > 0.0))
		return 0;
	if (scaled >= 4294967295.0)
		return 255;
	return static_cast<u32>(scaled) & 0xffu;
}

bool sameIgnoringCase(const core::stringc& a, const c8* b)
{
	return a.equals_ignore_case(core::stringc(b));
}

// Whether `target` is `from` or lies below it.
bool reaches(const ISkinnedMesh::SJoint* from, const ISkinnedMesh::SJoint* target)
{
	std::unordered_set<const ISkinnedMesh::SJoint*> seen;
	std::vector<const ISkinnedMesh::SJoint*> open{from};
	while (!open.empty())
	{
		const ISkinnedMesh::SJoint* j = open.back();
		open.pop_back();
		if (j == target)
			return true;
		if (!seen.insert(j).second)
			continue;
		for (u32 i = 0; i < j->ChildJoints.size(); ++i)
			open.push_back(j->ChildJoints[i]);
	}
	return false;
}

void warn(const c8* text)
{
	os::Printer::log(text, ELL_WARNING);
}
} // namespace

CXMeshFileLoader::CXMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs)
    : SceneManager(smgr), FileSystem(fs)
{
}

CXMeshFileLoader::~CXMeshFileLoader()
{
	reset();
}

bool CXMeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	if (!fileName)
		return false;
	const std::size_t length = std::strlen(fileName);
	return length >= 2 && fileName[length - 2] == '.' && fileName[length - 1] == 'x';
}

// --- Loading and assembly ---

IAnimatedMesh* CXMeshFileLoader::createMesh(io::IReadFile* file)
{
	if (!file)
		return nullptr;
	AnimatedMesh = new (EMH_DEFAULT) CSkinnedMesh();
	TooManyVertices = false;

	IAnimatedMesh* result = nullptr;
	if (load(file) && !TooManyVertices)
	{
		AnimatedMesh->finalize();
		result = AnimatedMesh;
	}
	else
	{
		if (TooManyVertices)
			os::Printer::log("X loader: a mesh has more vertices than 16-bit indices reach",
			                 file->getFileName(), ELL_WARNING);
		AnimatedMesh->drop();
		AnimatedMesh = nullptr;
	}
	reset();
	return result;
}

void CXMeshFileLoader::reset()
{
	MajorVersion = 0;
	MinorVersion = 0;
	BinaryFormat = false;
	BinaryNumCount = 0;
	FloatSize = 0;
	P = nullptr;
	End = nullptr;
	for (u32 i = 0; i < TemplateMaterials.size(); ++i)
		delete TemplateMaterials[i];
	TemplateMaterials.clear();
	std::vector<c8>().swap(FileData);
	for (u32 i = 0; i < Meshes.size(); ++i)
		delete Meshes[i];
	Meshes.clear();
}

bool CXMeshFileLoader::load(io::IReadFile* file)
{
	if (!readFileIntoMemory(file))
		return false;
	while (parseDataObject())
	{
	}
	for (u32 i = 0; i < Meshes.size(); ++i)
		if (!assembleMesh(*Meshes[i]))
			break;
	return true;
}

bool CXMeshFileLoader::assembleMesh(SXMesh& mesh)
{
	if (mesh.MaterialList.empty())
		mesh.MaterialList.push_back(video::SMaterial());

	const u32 bufferOffset = AnimatedMesh->getMeshBufferCount();
	const u32 materialCount = mesh.MaterialList.size();
	for (u32 i = 0; i < materialCount; ++i)
	{
		SSkinMeshBuffer* buffer = AnimatedMesh->createBuffer();
		mesh.BufferList.push_back(buffer);
		buffer->BufferMaterial = mesh.MaterialList[i];
		if (!mesh.SkinWeightsGiven && mesh.OwnerJoint >= 0 &&
		    static_cast<u32>(mesh.OwnerJoint) < AnimatedMesh->getAllJoints().size())
			AnimatedMesh->getAllJoints()[static_cast<u32>(mesh.OwnerJoint)]->AttachedBuffers.push_back(
			    AnimatedMesh->getMeshBufferCount() - 1);
	}

	// Only whole triangles over existing vertices count; out-of-range material
	// numbers go to the first buffer.
	u32 triangleCount = mesh.TriangleIndices.size() / 3;
	if (mesh.TriangleMaterials.size() < triangleCount && !mesh.TriangleMaterials.empty())
		triangleCount = mesh.TriangleMaterials.size();
	bool badMaterial = false;
	for (u32 t = 0; t < mesh.TriangleMaterials.size(); ++t)
		if (mesh.TriangleMaterials[t] >= materialCount)
		{
			mesh.TriangleMaterials[t] = 0;
			badMaterial = true;
		}
	if (badMaterial)
		warn("X loader: material number out of range, using the first material");
	// Decided once over the file's own vertices: the copies made below for shared
	// vertices must not turn a triangle with a bad index into one that points at
	// another material's copy.
	std::vector<bool> inside(triangleCount);
	{
		const u32 vertexCount = mesh.VertexList.size();
		for (u32 t = 0; t < triangleCount; ++t)
			inside[t] = mesh.TriangleIndices[3 * t] < vertexCount &&
			            mesh.TriangleIndices[3 * t + 1] < vertexCount &&
			            mesh.TriangleIndices[3 * t + 2] < vertexCount;
	}
	auto triangleInside = [&](u32 t) { return inside[t]; };

	if (!mesh.VertexColorsGiven && !mesh.TriangleMaterials.empty())
		for (u32 t = 0; t < triangleCount; ++t)
		{
			if (!triangleInside(t))
				continue;
			const video::SColor colour =
			    mesh.BufferList[mesh.TriangleMaterials[t]]->BufferMaterial.getDiffuseColor();
			for (u32 k = 0; k < 3; ++k)
				mesh.VertexList[mesh.TriangleIndices[3 * t + k]].Color = colour;
		}

	core::array<s32> bufferLink;
	core::array<u32> placeLink;
	if (!mesh.TriangleMaterials.empty())
	{
		bufferLink.set_used(mesh.VertexList.size());
		for (u32 i = 0; i < bufferLink.size(); ++i)
			bufferLink[i] = -1;

		bool warned = false;
		for (u32 t = 0; t < triangleCount; ++t)
		{
			if (!triangleInside(t))
				continue;
			const s32 material = static_cast<s32>(mesh.TriangleMaterials[t]);
			for (u32 p = 3 * t; p < 3 * t + 3; ++p)
			{
				u32 v = mesh.TriangleIndices[p];
				if (bufferLink[v] != -1 && bufferLink[v] != material)
				{
					if (!warned)
					{
						os::Printer::log("X loader", "Duplicated vertex, animation might be corrupted.",
						                 ELL_WARNING);
						warned = true;
					}
					const video::S3DVertex copy = mesh.VertexList[v];
					mesh.VertexList.push_back(copy);
					v = mesh.VertexList.size() - 1;
					mesh.TriangleIndices[p] = v;
					bufferLink.push_back(-1);
				}
				bufferLink[v] = material;
			}
		}

		core::array<u32> counts;
		counts.set_used(materialCount);
		for (u32 i = 0; i < materialCount; ++i)
			counts[i] = 0;
		for (u32 v = 0; v < bufferLink.size(); ++v)
			if (bufferLink[v] >= 0)
				++counts[static_cast<u32>(bufferLink[v])];
		for (u32 i = 0; i < materialCount; ++i)
		{
			if (counts[i] > MAX_VERTICES)
			{
				TooManyVertices = true;
				return false;
			}
			mesh.BufferList[i]->StandardVertices.reallocate(counts[i]);
		}

		// Vertices no triangle uses belong to no buffer.
		placeLink.set_used(mesh.VertexList.size());
		for (u32 v = 0; v < mesh.VertexList.size(); ++v)
		{
			placeLink[v] = 0;
			if (bufferLink[v] < 0)
				continue;
			core::array<video::S3DVertex>& list =
			    mesh.BufferList[static_cast<u32>(bufferLink[v])]->StandardVertices;
			placeLink[v] = list.size();
			list.push_back(mesh.VertexList[v]);
		}

		for (u32 i = 0; i < materialCount; ++i)
			counts[i] = 0;
		for (u32 t = 0; t < triangleCount; ++t)
			if (triangleInside(t))
				++counts[mesh.TriangleMaterials[t]];
		for (u32 i = 0; i < materialCount; ++i)
			mesh.BufferList[i]->IndexList.reallocate(counts[i] * 3);
		for (u32 t = 0; t < triangleCount; ++t)
		{
			if (!triangleInside(t))
				continue;
			core::array<u16>& indices = mesh.BufferList[mesh.TriangleMaterials[t]]->IndexList;
			for (u32 k = 0; k < 3; ++k)
				indices.push_back(static_cast<u16>(placeLink[mesh.TriangleIndices[3 * t + k]]));
		}
	}

	core::array<ISkinnedMesh::SJoint*>& joints = AnimatedMesh->getAllJoints();
	for (u32 i = 0; i < mesh.WeightJoints.size(); ++i)
	{
		if (mesh.WeightJoints[i] >= joints.size())
			continue;
		ISkinnedMesh::SJoint* joint = joints[mesh.WeightJoints[i]];
		if (mesh.WeightSlots[i] >= joint->VertexWeights.size())
			continue;
		ISkinnedMesh::SVertexWeight& weight = joint->VertexWeights[mesh.WeightSlots[i]];
		u32 v = weight.VertexIndex;
		if (v >= placeLink.size())
		{
			os::Printer::log("X loader: Weight id out of range", ELL_WARNING);
			weight.Strength = 0.f;
			v = 0;
		}
		// A vertex in no buffer (none at all, or unused by every triangle), or in
		// a buffer past 16-bit numbering, weighs nothing.
		if (v >= bufferLink.size() || bufferLink[v] < 0 ||
		    bufferOffset + static_cast<u32>(bufferLink[v]) > 0xffffu)
		{
			weight.Strength = 0.f;
			weight.VertexIndex = 0;
			weight.BufferIndex = static_cast<u16>(bufferOffset);
			continue;
		}
		weight.VertexIndex = placeLink[v];
		weight.BufferIndex = static_cast<u16>(bufferOffset + static_cast<u32>(bufferLink[v]));
	}
	return true;
}

// --- Header and tokens ---

bool CXMeshFileLoader::readFileIntoMemory(io::IReadFile* file)
{
	const long size = file->getSize();
	// Below 16 bytes there is no whole header to look at.
	if (size < 16)
	{
		warn("X File is too small.");
		return false;
	}
	FileData.assign(static_cast<std::size_t>(size), 0);
	if (file->read(FileData.data(), static_cast<u32>(size)) != static_cast<s32>(size))
	{
		warn("Could not read from x file.");
		return false;
	}
	P = FileData.data();
	End = P + FileData.size();

	if (std::strncmp(P, "xof ", 4) != 0)
	{
		warn("Not an x file, wrong header.");
		return false;
	}
	auto version = [](const c8* digits)
	{
		u32 value = 0;
		for (u32 i = 0; i < 2 && isDigit(digits[i]); ++i)
			value = value * 10 + static_cast<u32>(digits[i] - '0');
		return value;
	};
	MajorVersion = version(P + 4);
	MinorVersion = version(P + 6);

	if (std::strncmp(P + 8, "txt ", 4) == 0)
		BinaryFormat = false;
	else if (std::strncmp(P + 8, "bin ", 4) == 0)
		BinaryFormat = true;
	else
	{
		warn("Only uncompressed x files currently supported.");
		return false;
	}
	BinaryNumCount = 0;

	if (std::strncmp(P + 12, "0032", 4) == 0)
		FloatSize = 4;
	else if (std::strncmp(P + 12, "0064", 4) == 0)
		FloatSize = 8;
	else
	{
		warn("Float size not supported.");
		return false;
	}

	P += 16;
	if (!BinaryFormat)
	{
		while (P < End && *P != '\r' && *P != '\n')
			++P;
		if (P < End)
			++P;
	}
	FilePath = stripPathFromString(file->getFileName(), true);
	return true;
}

core::stringc CXMeshFileLoader::stripPathFromString(const core::stringc& name, bool folder)
{
	const s32 slash = name.findLast('/');
	const s32 backslash = name.findLast('\\');
	const s32 separator = slash > backslash ? slash : backslash;
	if (separator < 0)
		return folder ? core::stringc() : name;
	if (folder)
		return name.subString(0, separator + 1);
	return name.subString(static_cast<u32>(separator + 1), static_cast<s32>(name.size()) - separator - 1);
}

void CXMeshFileLoader::readUntilEndOfLine()
{
	while (P < End && *P != '\n' && *P != '\r')
		++P;
	if (P < End)
		++P;
}

void CXMeshFileLoader::findNextNoneWhiteSpace()
{
	while (P < End)
	{
		if (isWhiteSpace(*P))
			++P;
		else if (*P == '#' || (*P == '/' && P + 1 < End && P[1] == '/'))
			readUntilEndOfLine();
		else
			break;
	}
}

void CXMeshFileLoader::findNextNoneWhiteSpaceNumber()
{
	while (P < End && !isDigit(*P) && *P != '-' && *P != '.')
	{
		if (*P == '#' || (*P == '/' && P + 1 < End && P[1] == '/'))
			readUntilEndOfLine();
		else
			++P;
	}
}

core::stringc CXMeshFileLoader::getNextToken()
{
	if (BinaryFormat)
		return getNextBinaryToken();
	findNextNoneWhiteSpace();
	if (P >= End)
		return core::stringc();
	if (isDelimiter(*P))
		return core::stringc(P++, 1);
	const c8* start = P;
	while (P < End && !isWhiteSpace(*P) && !isDelimiter(*P))
		++P;
	return core::stringc(start, static_cast<u32>(P - start));
}

core::stringc CXMeshFileLoader::getNextBinaryToken()
{
	auto truncated = [this]()
	{
		P = End;
		return core::stringc();
	};
	if (End - P < 2)
		return truncated();
	const u16 token = core::readLE16(P);
	P += 2;
	switch (token)
	{
	case 1:
	case 2:
	{
		if (End - P < 4)
			return truncated();
		const u32 length = core::readLE32(P);
		P += 4;
		const u64 need = static_cast<u64>(length) + (token == 2 ? 2u : 0u);
		if (static_cast<u64>(End - P) < need)
			return truncated();
		core::stringc text(P, length);
		P += need;
		return text;
	}
	case 3:
		if (End - P < 4)
			return truncated();
		P += 4;
		return "<integer>";
	case 5:
		if (End - P < 16)
			return truncated();
		P += 16;
		return "<guid>";
	case 6:
	case 7:
	{
		if (End - P < 4)
			return truncated();
		const u64 count = core::readLE32(P);
		P += 4;
		const u64 need = count * (token == 6 ? 4u : static_cast<u32>(FloatSize));
		if (static_cast<u64>(End - P) < need)
			return truncated();
		P += need;
		return token == 6 ? "<int_list>" : "<flt_list>";
	}
	case 10:
		return "{";
	case 11:
		return "}";
	case 12:
		return "(";
	case 13:
		return ")";
	case 14:
		return "[";
	case 15:
		return "]";
	case 16:
		return "<";
	case 17:
		return ">";
	case 18:
		return ".";
	case 19:
		return ",";
	case 20:
		return ";";
	case 31:
		return "template";
	case 40:
		return "WORD";
	case 41:
		return "DWORD";
	case 42:
		return "FLOAT";
	case 43:
		return "DOUBLE";
	case 44:
		return "CHAR";
	case 45:
		return "UCHAR";
	case 46:
		return "SWORD";
	case 47:
		return "SDWORD";
	case 48:
		return "void";
	case 49:
		return "string";
	case 50:
		return "unicode";
	case 51:
		return "cstring";
	case 52:
		return "array";
	default:
		return core::stringc();
	}
}

bool CXMeshFileLoader::getNextTokenAsString(core::stringc& out)
{
	if (BinaryFormat)
	{
		out = getNextToken();
		return true;
	}
	findNextNoneWhiteSpace();
	if (P >= End || *P != '"')
		return false;
	++P;
	const c8* start = P;
	while (P < End && *P != '"')
		++P;
	if (P >= End)
		return false; // no closing quote
	out.append(core::stringc(start, static_cast<u32>(P - start)));
	++P;
	if (P >= End || *P != ';')
		return false;
	++P;
	return true;
}

bool CXMeshFileLoader::readBinaryListHead(u16 listToken)
{
	if (BinaryNumCount != 0)
		return true;
	if (End - P < 2)
	{
		P = End;
		return false;
	}
	const u16 token = core::readLE16(P);
	P += 2;
	if (token == listToken)
	{
		if (End - P < 4)
		{
			P = End;
			return false;
		}
		BinaryNumCount = core::readLE32(P);
		P += 4;
	}
	else
		BinaryNumCount = 1;
	return true;
}

u32 CXMeshFileLoader::readInt()
{
	if (BinaryFormat)
	{
		if (!readBinaryListHead(6))
			return 0;
		if (BinaryNumCount)
			--BinaryNumCount;
		if (End - P < 4)
		{
			P = End;
			return 0;
		}
		const u32 value = core::readLE32(P);
		P += 4;
		return value;
	}
	findNextNoneWhiteSpaceNumber();
	if (P >= End || *P == '-' || *P == '.')
		return 0;
	u32 value = 0;
	while (P < End && isDigit(*P))
		value = value * 10u + static_cast<u32>(*P++ - '0');
	return value;
}

f32 CXMeshFileLoader::readFloat()
{
	if (BinaryFormat)
	{
		if (!readBinaryListHead(7))
			return 0.f;
		if (BinaryNumCount)
			--BinaryNumCount;
		if (FloatSize == 8)
		{
			if (End - P < 8)
			{
				P = End;
				return 0.f;
			}
			f64 value;
			std::memcpy(&value, P, 8);
			P += 8;
			return value == value ? core::narrowToF32(value) : static_cast<f32>(value);
		}
		if (End - P < 4)
		{
			P = End;
			return 0.f;
		}
		f32 value;
		std::memcpy(&value, P, 4);
		P += 4;
		return value;
	}

	findNextNoneWhiteSpaceNumber();
	if (P >= End)
		return 0.f;
	bool negative = false;
	if (*P == '-')
	{
		negative = true;
		++P;
	}
	u32 integer = 0;
	while (P < End && isDigit(*P))
		integer = integer * 10u + static_cast<u32>(*P++ - '0');
	f32 value = static_cast<f32>(integer);
	if (P < End && *P == '.')
	{
		++P;
		u32 fraction = 0;
		u32 digits = 0;
		while (P < End && isDigit(*P))
		{
			// Digits past the table's fifteen add nothing a float could hold.
			if (digits < 15)
			{
				fraction = fraction * 10u + static_cast<u32>(*P - '0');
				++digits;
			}
			++P;
		}
		value += static_cast<f32>(fraction) * core::fast_atof_table[digits];
		if (P < End && *P == 'e')
		{
			++P;
			bool negativeExponent = false;
			if (P < End && *P == '-')
			{
				negativeExponent = true;
				++P;
			}
			s32 exponent = 0;
			while (P < End && isDigit(*P))
			{
				if (exponent < 100000)
					exponent = exponent * 10 + (*P - '0');
				++P;
			}
			if (value != 0.f)
				value = core::narrowToF32(
				    static_cast<f64>(value) *
				    std::pow(10.0, static_cast<f64>(negativeExponent ? -exponent : exponent)));
		}
	}
	return negative ? -value : value;
}

bool CXMeshFileLoader::readRGB(video::SColor& color)
{
	color.setRed(channel(readFloat()));
	color.setGreen(channel(readFloat()));
	color.setBlue(channel(readFloat()));
	color.setAlpha(255);
	return checkForOneFollowingSemicolons();
}

bool CXMeshFileLoader::readRGBA(video::SColor& color)
{
	color.setRed(channel(readFloat()));
	color.setGreen(channel(readFloat()));
	color.setBlue(channel(readFloat()));
	color.setAlpha(channel(readFloat()));
	return checkForOneFollowingSemicolons();
}

bool CXMeshFileLoader::checkForOneFollowingSemicolons()
{
	if (BinaryFormat)
		return true;
	return getNextToken() == ";";
}

bool CXMeshFileLoader::checkForTwoFollowingSemicolons()
{
	if (BinaryFormat)
		return true;
	for (u32 i = 0; i < 2; ++i)
		if (getNextToken() != ";")
			return false;
	return true;
}

bool CXMeshFileLoader::readMatrix(core::matrix4& matrix)
{
	for (u32 i = 0; i < 16; ++i)
		matrix[i] = readFloat();
	matrix.setDefinitelyIdentityMatrix(false);
	return P <= End;
}

bool CXMeshFileLoader::countFits(u32 count, u32 bytesPerItem) const
{
	const u64 perItem = BinaryFormat ? bytesPerItem : 1u;
	return static_cast<u64>(count) * perItem <= static_cast<u64>(End - P);
}

// --- Object syntax ---

bool CXMeshFileLoader::readHeadOfDataObject(core::stringc* outName)
{
	const core::stringc nameOrBrace = getNextToken();
	if (nameOrBrace == "{")
		return true;
	if (outName)
		*outName = nameOrBrace;
	return getNextToken() == "{";
}

bool CXMeshFileLoader::parseUnknownDataObject()
{
	for (;;)
	{
		const core::stringc token = getNextToken();
		if (token.empty())
			return false;
		if (token == "{")
			break;
	}
	u32 depth = 1;
	while (depth > 0)
	{
		const core::stringc token = getNextToken();
		if (token.empty())
			return false;
		if (token == "{")
			++depth;
		else if (token == "}")
			--depth;
	}
	return true;
}

bool CXMeshFileLoader::parseDataObjectTemplate()
{
	core::stringc name;
	if (!readHeadOfDataObject(&name))
	{
		os::Printer::log("Left delimiter in template data object missing.", name.c_str(), ELL_ERROR);
		return false;
	}
	getNextToken(); // the template's identifier
	for (;;)
	{
		const core::stringc token = getNextToken();
		if (token.empty())
			return false;
		if (token == "}")
			return true;
	}
}

bool CXMeshFileLoader::parseDataObject()
{
	const core::stringc objectName = getNextToken();
	if (objectName.empty())
		return false;
	if (objectName == "template")
		return parseDataObjectTemplate();
	if (objectName == "Frame")
		return parseDataObjectFrame(nullptr);
	if (objectName == "Mesh")
	{
		SXMesh* mesh = new SXMesh;
		Meshes.push_back(mesh);
		return parseDataObjectMesh(*mesh);
	}
	if (objectName == "AnimationSet")
		return parseDataObjectAnimationSet();
	if (objectName == "Material")
	{
		SNamedMaterial* named = new SNamedMaterial;
		TemplateMaterials.push_back(named);
		named->Name = getNextToken();
		return parseDataObjectMaterial(named->Material);
	}
	if (objectName == "}")
	{
		warn("} found in dataObject");
		return true;
	}
	os::Printer::log("Unknown data object in animation of .x file", objectName.c_str(), ELL_WARNING);
	return parseUnknownDataObject();
}

// --- Data objects ---

ISkinnedMesh::SJoint* CXMeshFileLoader::findJoint(const core::stringc& name, s32* index)
{
	core::array<ISkinnedMesh::SJoint*>& joints = AnimatedMesh->getAllJoints();
	for (u32 i = 0; i < joints.size(); ++i)
		if (joints[i]->JointName == name)
		{
			if (index)
				*index = static_cast<s32>(i);
			return joints[i];
		}
	return nullptr;
}

bool CXMeshFileLoader::parseDataObjectFrame(ISkinnedMesh::SJoint* parent, u32 depth)
{
	if (depth >= MAX_FRAME_DEPTH)
	{
		warn("Frames nested too deep in x file");
		return false;
	}
	core::stringc name;
	if (!readHeadOfDataObject(&name))
	{
		warn("No opening brace in Frame found in x file");
		return false;
	}

	s32 jointIndex = -1;
	ISkinnedMesh::SJoint* joint = name.empty() ? nullptr : findJoint(name, &jointIndex);
	// A frame named like one of its ancestors would close a loop in the joint tree.
	if (joint && parent && reaches(joint, parent))
		joint = nullptr;
	if (joint)
	{
		if (parent)
			parent->ChildJoints.push_back(joint);
	}
	else
	{
		joint = AnimatedMesh->createJoint(parent);
		joint->JointName = name;
		jointIndex = static_cast<s32>(AnimatedMesh->getAllJoints().size()) - 1;
	}

	for (;;)
	{
		const core::stringc objectName = getNextToken();
		if (objectName.empty())
		{
			warn("Unexpected ending found in Frame in x file.");
			return false;
		}
		if (objectName == "}")
			return true;
		if (objectName == "Frame")
		{
			if (!parseDataObjectFrame(joint, depth + 1))
				return false;
		}
		else if (objectName == "FrameTransformMatrix")
		{
			if (!parseDataObjectTransformationMatrix(joint->LocalTransform))
				return false;
		}
		else if (objectName == "Mesh")
		{
			SXMesh* mesh = new SXMesh;
			mesh->OwnerJoint = jointIndex;
			Meshes.push_back(mesh);
			if (!parseDataObjectMesh(*mesh))
				return false;
		}
		else
		{
			os::Printer::log("Unknown data object in frame in x file", objectName.c_str(), ELL_WARNING);
			if (!parseUnknownDataObject())
				return false;
		}
	}
}

bool CXMeshFileLoader::parseDataObjectTransformationMatrix(core::matrix4& matrix)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Transformation Matrix found in x file");
		return false;
	}
	readMatrix(matrix);
	checkForOneFollowingSemicolons();
	if (!checkForOneFollowingSemicolons())
	{
		warn("No finishing semicolon in Transformation Matrix found in x file");
		return false;
	}
	if (getNextToken() != "}")
	{
		warn("No closing brace in Transformation Matrix found in x file");
		return false;
	}
	return true;
}

bool CXMeshFileLoader::parseDataObjectMesh(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Mesh found in x file");
		return false;
	}

	const u32 vertexCount = readInt();
	if (vertexCount > MAX_VERTICES)
	{
		TooManyVertices = true;
		return false;
	}
	if (!countFits(vertexCount, 3 * 4))
	{
		warn("Vertex count past the end of the data in Mesh x file reader.");
		return false;
	}
	mesh.VertexList.set_used(vertexCount);
	for (u32 i = 0; i < vertexCount; ++i)
	{
		video::S3DVertex& v = mesh.VertexList[i];
		v.Pos.X = readFloat();
		v.Pos.Y = readFloat();
		v.Pos.Z = readFloat();
		v.Color = video::SColor(255, 255, 255, 255);
		v.Normal = core::vector3df(0, 0, 0);
		v.TCoords = core::vector2df(0, 0);
	}
	if (!checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Vertex Array found in x file");
		return false;
	}

	const u32 faceCount = readInt();
	if (!countFits(faceCount, 4 * 4))
	{
		warn("Face count past the end of the data in Mesh x file reader.");
		return false;
	}
	mesh.TriangleIndices.set_used(faceCount * 3);
	mesh.FaceIndexCounts.set_used(faceCount);
	// Every face index takes data; a face claiming more than is left is refused.
	u64 indicesLeft = BinaryFormat ? static_cast<u64>(End - P) / 4 : static_cast<u64>(End - P);
	u32 triangle = 0;
	for (u32 i = 0; i < faceCount; ++i)
	{
		const u32 corners = readInt();
		if (corners < 3)
		{
			warn("Invalid face count (<3) found in Mesh x file reader.");
			return false;
		}
		if (corners > indicesLeft)
		{
			warn("Face vertex count past the end of the data in Mesh x file reader.");
			return false;
		}
		indicesLeft -= corners;
		if (corners == 3)
		{
			for (u32 k = 0; k < 3; ++k)
				mesh.TriangleIndices[3 * triangle + k] = readInt();
			++triangle;
			mesh.FaceIndexCounts[i] = 3;
			continue;
		}
		core::array<u32> polygon;
		polygon.set_used(corners);
		for (u32 k = 0; k < corners; ++k)
			polygon[k] = readInt();
		mesh.TriangleIndices.set_used(mesh.TriangleIndices.size() + 3 * (corners - 3));
		for (u32 k = 0; k + 2 < corners; ++k)
		{
			mesh.TriangleIndices[3 * triangle] = polygon[0];
			mesh.TriangleIndices[3 * triangle + 1] = polygon[k + 1];
			mesh.TriangleIndices[3 * triangle + 2] = polygon[k + 2];
			++triangle;
		}
		mesh.FaceIndexCounts[i] = 3 * (corners - 2);
	}
	if (!checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Face Array found in x file");
		return false;
	}

	for (;;)
	{
		const core::stringc objectName = getNextToken();
		if (objectName.empty())
		{
			warn("Unexpected ending found in Mesh in x file.");
			return false;
		}
		if (objectName == "}")
			return true;
		bool ok = true;
		if (objectName == "MeshNormals")
			ok = parseDataObjectMeshNormals(mesh);
		else if (objectName == "MeshTextureCoords")
			ok = parseDataObjectMeshTextureCoords(mesh);
		else if (objectName == "MeshVertexColors")
			ok = parseDataObjectMeshVertexColors(mesh);
		else if (objectName == "MeshMaterialList")
			ok = parseDataObjectMeshMaterialList(mesh);
		else if (objectName == "VertexDuplicationIndices" || objectName == "DeclData")
			ok = parseUnknownDataObject();
		else if (objectName == "XSkinMeshHeader")
			ok = parseDataObjectSkinMeshHeader(mesh);
		else if (objectName == "SkinWeights")
			ok = parseDataObjectSkinWeights(mesh);
		else
		{
			os::Printer::log("Unknown data object in mesh in x file", objectName.c_str(), ELL_WARNING);
			ok = parseUnknownDataObject();
		}
		if (!ok)
			return false;
	}
}

bool CXMeshFileLoader::parseDataObjectMeshNormals(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Mesh Normals found in x file");
		return false;
	}
	const u32 normalCount = readInt();
	if (!countFits(normalCount, 3 * 4))
	{
		warn("Normal count past the end of the data in x file");
		return false;
	}
	core::array<core::vector3df> normals;
	normals.set_used(normalCount);
	for (u32 i = 0; i < normalCount; ++i)
	{
		normals[i].X = readFloat();
		normals[i].Y = readFloat();
		normals[i].Z = readFloat();
	}
	if (!checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Normals Array found in x file");
		return false;
	}

	const u32 faceNormalCount = readInt();
	if (faceNormalCount > mesh.FaceIndexCounts.size())
	{
		warn("Not matching normal and face index count found in x file");
		return false;
	}
	// Gives a normal to a vertex; bad numbers on either side are refused.
	auto give = [&](u32 place, u32 normal)
	{
		if (normal >= normals.size())
			return false;
		if (place < mesh.TriangleIndices.size() && mesh.TriangleIndices[place] < mesh.VertexList.size())
			mesh.VertexList[mesh.TriangleIndices[place]].Normal = normals[normal];
		return true;
	};
	u32 triangle = 0;
	for (u32 i = 0; i < faceNormalCount; ++i)
	{
		const u32 count = readInt();
		if (static_cast<u64>(count) * 3 != static_cast<u64>(mesh.FaceIndexCounts[i]) + 6)
		{
			warn("Not matching normal and face index count found in x file");
			return false;
		}
		bool ok = true;
		if (count == 3)
		{
			for (u32 k = 0; k < 3; ++k)
				ok = give(3 * triangle + k, readInt()) && ok;
			++triangle;
		}
		else
		{
			core::array<u32> indices;
			indices.set_used(count);
			for (u32 k = 0; k < count; ++k)
				indices[k] = readInt();
			for (u32 t = 0; t + 2 < count; ++t)
			{
				ok = give(3 * triangle, indices[0]) && ok;
				ok = give(3 * triangle + 1, indices[t + 1]) && ok;
				ok = give(3 * triangle + 2, indices[t + 2]) && ok;
				++triangle;
			}
		}
		if (!ok)
		{
			warn("Normal index out of range in x file");
			return false;
		}
	}
	if (!checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Face Normals Array found in x file");
		return false;
	}
	if (getNextToken() != "}")
	{
		warn("No closing brace in Mesh Normals found in x file");
		return false;
	}
	return true;
}

bool CXMeshFileLoader::parseDataObjectMeshTextureCoords(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Mesh Texture Coordinates found in x file");
		return false;
	}
	const u32 count = readInt();
	if (!countFits(count, 2 * 4))
	{
		warn("Texture coordinate count past the end of the data in x file");
		return false;
	}
	// Coordinates past the last vertex are read and dropped.
	for (u32 i = 0; i < count; ++i)
	{
		const f32 u = readFloat();
		const f32 v = readFloat();
		if (i < mesh.VertexList.size())
			mesh.VertexList[i].TCoords = core::vector2df(u, v);
	}
	if (!checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Texture Coordinates Array found in x file");
		return false;
	}
	if (getNextToken() != "}")
	{
		warn("No closing brace in Mesh Texture Coordinates Array found in x file");
		return false;
	}
	return true;
}

bool CXMeshFileLoader::parseDataObjectMeshVertexColors(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace for Mesh Vertex Colors found in x file");
		return false;
	}
	mesh.VertexColorsGiven = true;
	const u32 count = readInt();
	if (!countFits(count, 5 * 4))
	{
		warn("Vertex colour count past the end of the data in x file");
		return false;
	}
	for (u32 i = 0; i < count; ++i)
	{
		const u32 index = readInt();
		if (index >= mesh.VertexList.size())
		{
			warn("index value in parseDataObjectMeshVertexColors out of bounds");
			return false;
		}
		readRGBA(mesh.VertexList[index].Color);
		checkForOneFollowingSemicolons();
	}
	if (!checkForOneFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Vertex Colors Array found in x file");
		return false;
	}
	if (getNextToken() != "}")
	{
		warn("No closing brace in Mesh Vertex Colors found in x file");
		return false;
	}
	return true;
}

bool CXMeshFileLoader::parseDataObjectMeshMaterialList(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Mesh Material List found in x file");
		return false;
	}
	const u32 materialCount = readInt();
	if (countFits(materialCount, 4))
		mesh.MaterialList.reallocate(mesh.MaterialList.size() + materialCount);
	const u32 faceIndexCount = readInt();

	mesh.TriangleMaterials.set_used(mesh.TriangleIndices.size() / 3);
	u32 triangle = 0;
	u32 current = 0;
	for (u32 i = 0; i < mesh.FaceIndexCounts.size(); ++i)
	{
		if (i < faceIndexCount)
			current = readInt();
		for (u32 k = 0; k < mesh.FaceIndexCounts[i] / 3 && triangle < mesh.TriangleMaterials.size(); ++k)
			mesh.TriangleMaterials[triangle++] = current;
	}
	if (!BinaryFormat && P < End && *P == ';')
		++P;

	for (;;)
	{
		const core::stringc objectName = getNextToken();
		if (objectName.empty())
		{
			warn("Unexpected ending found in Mesh Material list in .x file.");
			return false;
		}
		if (objectName == "}")
			return true;
		if (objectName == "{")
		{
			const core::stringc name = getNextToken();
			for (u32 i = 0; i < TemplateMaterials.size(); ++i)
				if (TemplateMaterials[i]->Name == name)
					mesh.MaterialList.push_back(TemplateMaterials[i]->Material);
			getNextToken(); // the reference's closing brace
		}
		else if (objectName == "Material")
		{
			mesh.MaterialList.push_back(video::SMaterial());
			if (!parseDataObjectMaterial(mesh.MaterialList[mesh.MaterialList.size() - 1]))
				return false;
		}
		else if (objectName == ";")
		{
		}
		else
		{
			os::Printer::log("Unknown data object in material list in x file", objectName.c_str(),
			                 ELL_WARNING);
			if (!parseUnknownDataObject())
				return false;
		}
	}
}

bool CXMeshFileLoader::parseDataObjectMaterial(video::SMaterial& material)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Mesh Material found in .x file");
		return false;
	}
	video::SColor colour;
	readRGBA(colour);
	material.setDiffuseColor(colour);
	checkForOneFollowingSemicolons();
	material.setShininess(readFloat());
	readRGB(colour);
	material.setSpecularColor(colour);
	checkForOneFollowingSemicolons();
	readRGB(colour);
	material.setEmissiveColor(colour);
	checkForOneFollowingSemicolons();

	for (;;)
	{
		const core::stringc objectName = getNextToken();
		if (objectName.empty())
		{
			warn("Unexpected ending found in Mesh Material in .x file.");
			return false;
		}
		if (objectName == "}")
			return true;
		if (sameIgnoringCase(objectName, "TextureFilename"))
		{
			core::stringc name;
			if (!parseDataObjectTextureFilename(name))
				return false;
			resolveTexture(material, name);
		}
		else
		{
			os::Printer::log("Unknown data object in material in .x file", objectName.c_str(), ELL_WARNING);
			if (!parseUnknownDataObject())
				return false;
		}
	}
}

void CXMeshFileLoader::resolveTexture(video::SMaterial& material, const core::stringc& name)
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return;
	const core::stringc filePart = stripPathFromString(name, false);
	core::stringc inFolder = FilePath;
	inFolder.append(filePart);
	video::ITexture* texture;
	if (FileSystem && FileSystem->existFile(name))
		texture = driver->getTexture(name);
	else if (FileSystem && FileSystem->existFile(inFolder))
		texture = driver->getTexture(inFolder);
	else
		texture = driver->getTexture(filePart);
	material.setTexture(0, texture);
}

bool CXMeshFileLoader::parseDataObjectTextureFilename(core::stringc& name)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Texture filename found in x file");
		return false;
	}
	if (!getNextTokenAsString(name))
	{
		warn("Unknown syntax while reading texture filename string in x file");
		return false;
	}
	if (getNextToken() != "}")
	{
		warn("No closing brace in Texture filename found in x file");
		return false;
	}
	return true;
}

bool CXMeshFileLoader::parseDataObjectSkinMeshHeader(SXMesh&)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Skin Mesh header found in .x file");
		return false;
	}
	readInt();
	readInt();
	readInt();
	if (!BinaryFormat)
		getNextToken();
	if (getNextToken() != "}")
	{
		warn("No closing brace in skin mesh header in x file");
		return false;
	}
	return true;
}

bool CXMeshFileLoader::parseDataObjectSkinWeights(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Skin Weights found in .x file");
		return false;
	}
	core::stringc name;
	if (!getNextTokenAsString(name))
	{
		warn("Unknown syntax while reading transfrom node name string in .x file");
		return false;
	}
	mesh.SkinWeightsGiven = true;

	s32 jointIndex = -1;
	ISkinnedMesh::SJoint* joint = findJoint(name, &jointIndex);
	if (!joint)
	{
		joint = AnimatedMesh->createJoint(nullptr);
		joint->JointName = name;
		jointIndex = static_cast<s32>(AnimatedMesh->getAllJoints().size()) - 1;
	}

	const u32 count = readInt();
	if (!countFits(count, 2 * 4))
	{
		warn("Weight count past the end of the data in x file");
		return false;
	}
	const u32 first = joint->VertexWeights.size();
	for (u32 i = 0; i < count; ++i)
	{
		mesh.WeightJoints.push_back(static_cast<u32>(jointIndex));
		mesh.WeightSlots.push_back(joint->VertexWeights.size());
		ISkinnedMesh::SVertexWeight* weight = AnimatedMesh->createWeight(joint);
		weight->BufferIndex = 0;
		weight->VertexIndex = readInt();
	}
	for (u32 i = 0; i < count; ++i)
		joint->VertexWeights[first + i].Strength = readFloat();

	readMatrix(joint->InverseBindTransform);
	checkForOneFollowingSemicolons();
	if (!checkForOneFollowingSemicolons())
	{
		warn("No finishing semicolon in Skin Weights found in x file");
		return false;
	}
	if (getNextToken() != "}")
	{
		warn("No closing brace in Skin Weights found in x file");
		return false;
	}
	return true;
}

bool CXMeshFileLoader::parseDataObjectAnimationSet()
{
	core::stringc name;
	if (!readHeadOfDataObject(&name))
	{
		warn("No opening brace in Animation Set found in x file");
		return false;
	}
	for (;;)
	{
		const core::stringc objectName = getNextToken();
		if (objectName.empty())
		{
			warn("Unexpected ending found in Animation set in x file.");
			return false;
		}
		if (objectName == "}")
			return true;
		if (objectName == "Animation")
		{
			if (!parseDataObjectAnimation())
				return false;
		}
		else
		{
			os::Printer::log("Unknown data object in animation set in x file", objectName.c_str(),
			                 ELL_WARNING);
			if (!parseUnknownDataObject())
				return false;
		}
	}
}

bool CXMeshFileLoader::parseDataObjectAnimation()
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Animation found in x file");
		return false;
	}
	ISkinnedMesh::SJoint keys;
	core::stringc frameName;

	for (;;)
	{
		const core::stringc objectName = getNextToken();
		if (objectName.empty())
		{
			warn("Unexpected ending found in Animation in x file.");
			return false;
		}
		if (objectName == "}")
			break;
		if (objectName == "AnimationKey")
		{
			if (!parseDataObjectAnimationKey(&keys))
				return false;
		}
		else if (objectName == "AnimationOptions")
		{
			if (!parseUnknownDataObject())
				return false;
		}
		else if (objectName == "{")
		{
			frameName = getNextToken();
			if (getNextToken() != "}")
			{
				warn("Unexpected ending found in Animation in x file.");
				return false;
			}
		}
		else
		{
			os::Printer::log("Unknown data object in animation in x file", objectName.c_str(), ELL_WARNING);
			if (!parseUnknownDataObject())
				return false;
		}
	}

	if (frameName.empty())
	{
		warn("joint name was never given");
		return true;
	}
	ISkinnedMesh::SJoint* joint = findJoint(frameName);
	if (!joint)
	{
		joint = AnimatedMesh->createJoint(nullptr);
		joint->JointName = frameName;
	}
	for (u32 i = 0; i < keys.PositionFrames.size(); ++i)
		joint->PositionFrames.push_back(keys.PositionFrames[i]);
	for (u32 i = 0; i < keys.ScaleFrames.size(); ++i)
		joint->ScaleFrames.push_back(keys.ScaleFrames[i]);
	for (u32 i = 0; i < keys.RotationFrames.size(); ++i)
		joint->RotationFrames.push_back(keys.RotationFrames[i]);
	return true;
}

bool CXMeshFileLoader::parseDataObjectAnimationKey(ISkinnedMesh::SJoint* joint)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Animation Key found in x file");
		return false;
	}
	const u32 keyType = readInt();
	if (keyType > 4)
	{
		warn("Unknown key type found in Animation Key in x file");
		return false;
	}
	const u32 keyCount = readInt();
	if (!countFits(keyCount, 3 * 4))
	{
		warn("Key count past the end of the data in x file");
		return false;
	}

	for (u32 i = 0; i < keyCount; ++i)
	{
		const f32 frame = static_cast<f32>(readInt());
		const u32 valueCount = readInt();
		switch (keyType)
		{
		case 0:
		{
			if (valueCount != 4)
			{
				warn("Expected 4 numbers in animation key in x file");
				return false;
			}
			const f32 w = readFloat();
			const f32 x = readFloat();
			const f32 y = readFloat();
			const f32 z = readFloat();
			if (!checkForTwoFollowingSemicolons())
			{
				warn("No finishing semicolon after quaternion animation key in x file");
				return false;
			}
			joint->RotationFrames.push_back(
			    ISkinnedMesh::SRotationKeyframe{frame, core::quaternion(-x, -y, -z, w)});
			break;
		}
		case 1:
		case 2:
		{
			if (valueCount != 3)
			{
				warn("Expected 3 numbers in animation key in x file");
				return false;
			}
			const f32 x = readFloat();
			const f32 y = readFloat();
			const f32 z = readFloat();
			if (!checkForTwoFollowingSemicolons())
			{
				warn("No finishing semicolon after vector animation key in x file");
				return false;
			}
			if (keyType == 1)
				joint->ScaleFrames.push_back(ISkinnedMesh::SScaleKeyframe{frame, core::vector3df(x, y, z)});
			else
				joint->PositionFrames.push_back(
				    ISkinnedMesh::SPositionKeyframe{frame, core::vector3df(x, y, z)});
			break;
		}
		default:
		{
			if (valueCount != 16)
			{
				warn("Expected 16 numbers in animation key in x file");
				return false;
			}
			f32 m[16];
			for (f32& value : m)
				value = readFloat();
			checkForOneFollowingSemicolons();
			if (!checkForOneFollowingSemicolons())
			{
				warn("No finishing semicolon after matrix animation key in x file");
				return false;
			}
			f32 x, y, z, w;
			const f32 trace = m[0] + m[5] + m[10];
			if (trace > 0)
			{
				const f32 s = std::sqrt(trace + 1.f);
				const f32 h = 0.5f / s;
				x = (m[9] - m[6]) * h;
				y = (m[2] - m[8]) * h;
				z = (m[4] - m[1]) * h;
				w = 0.5f * s;
			}
			else if (m[0] > m[5] && m[0] > m[10])
			{
				const f32 s = std::sqrt(1.f + m[0] - m[5] - m[10]);
				const f32 h = 0.5f / s;
				x = 0.5f * s;
				y = (m[1] + m[4]) * h;
				z = (m[2] + m[8]) * h;
				w = (m[9] - m[6]) * h;
			}
			else if (m[5] > m[10])
			{
				const f32 s = std::sqrt(1.f + m[5] - m[0] - m[10]);
				const f32 h = 0.5f / s;
				x = (m[1] + m[4]) * h;
				y = 0.5f * s;
				z = (m[6] + m[9]) * h;
				w = (m[2] - m[8]) * h;
			}
			else
			{
				const f32 s = std::sqrt(1.f + m[10] - m[0] - m[5]);
				const f32 h = 0.5f / s;
				x = (m[2] + m[8]) * h;
				y = (m[6] + m[9]) * h;
				z = 0.5f * s;
				w = (m[4] - m[1]) * h;
			}
			const f32 q = x * x + y * y + z * z + w * w;
			if (q != 1.f)
			{
				const f32 length = std::sqrt(q);
				x /= length;
				y /= length;
				z /= length;
				w /= length;
			}
			joint->RotationFrames.push_back(
			    ISkinnedMesh::SRotationKeyframe{frame, core::quaternion(-x, -y, -z, w)});
			joint->PositionFrames.push_back(
			    ISkinnedMesh::SPositionKeyframe{frame, core::vector3df(m[12], m[13], m[14])});
			break;
		}
		}
	}

	if (keyCount == 0)
		checkForOneFollowingSemicolons();
	if (!checkForOneFollowingSemicolons() && !BinaryFormat && P > FileData.data())
		--P; // a "}" taken by the check is read again below
	if (getNextToken() != "}")
	{
		warn("No closing brace in animation key in x file");
		return false;
	}
	return true;
}
} // namespace zov::scene
