/*
 * Reads a DirectX .x model into a skinned mesh. createMesh() drives the work: load() opens the
 * token reader and calls parseDataObject() until it returns false, and the parse methods consume
 * their object up to its closing brace, handing nested objects to one another. Joints and keys go
 * into AnimatedMesh, while geometry collects in Meshes until CXMeshAssembler turns it into buffers
 * after the reading has ended. The parse methods share one position in Tokens, so reading a value
 * too many or too few upsets whatever follows. A syntax error ends the reading, but what came
 * before it is still assembled.
 */
#include "scene/CXMeshFileLoader.h"

#include "core/zovMath.h"
#include "io/IFileSystem.h"
#include "io/IReadFile.h"
#include "os/Printer.h"
#include "scene/CSkinnedMesh.h"
#include "scene/CXMeshAssembler.h"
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

bool sameIgnoringCase(const core::stringc& a, const c8* b)
{
	return a.equals_ignore_case(core::stringc(b));
}

// Whether `target` is `from` or lies below it.
bool reaches(const ISkinnedMesh::SJoint* from, const ISkinnedMesh::SJoint* target)
{
	// Walks the tree with its own stack instead of recursion. The seen set matters because a joint
	// can hang below more than one parent: parseDataObjectFrame() links an already known joint to
	// a further parent, and without the set shared branches would be walked repeatedly.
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

// resolveTexture() checks both pointers for null, so geometry and animation can be read without
// them. Without a scene manager no textures are set.
CXMeshFileLoader::CXMeshFileLoader(ISceneManager* smgr, io::IFileSystem* fs)
    : SceneManager(smgr), FileSystem(fs)
{
}

// createMesh() normally has cleared the lists already. reset() leaves them empty, so running it a
// second time deletes nothing twice.
CXMeshFileLoader::~CXMeshFileLoader()
{
	reset();
}

bool CXMeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	if (!fileName)
		return false;
	const std::size_t length = std::strlen(fileName);
	// Compares the last two characters, so "tree.x" passes and "tree.xml" does not. The length
	// test keeps the index from going below zero for names of one character or none.
	return length >= 2 && fileName[length - 2] == '.' && fileName[length - 1] == 'x';
}

// --- Loading ---

IAnimatedMesh* CXMeshFileLoader::createMesh(io::IReadFile* file)
{
	if (!file)
		return nullptr;
	// The mesh is created with one reference. On success that reference passes to the caller; on
	// failure it is given up below with drop(), which also discards any buffers assembled so far.
	AnimatedMesh = new (EMH_DEFAULT) CSkinnedMesh();
	TooManyVertices = false;

	IAnimatedMesh* result = nullptr;
	if (load(file) && !TooManyVertices)
	{
		// Must come after load(), because the buffers are filled and the weights renumbered there.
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
	// Frees the parsed meshes and named materials on both paths. The buffers hold their own copies
	// of the vertices and materials by now.
	reset();
	return result;
}

void CXMeshFileLoader::reset()
{
	Tokens.reset();
	for (u32 i = 0; i < TemplateMaterials.size(); ++i)
		delete TemplateMaterials[i];
	TemplateMaterials.clear();
	for (u32 i = 0; i < Meshes.size(); ++i)
		delete Meshes[i];
	Meshes.clear();
}

bool CXMeshFileLoader::load(io::IReadFile* file)
{
	if (!Tokens.open(file))
		return false;
	FilePath = stripPathFromString(file->getFileName(), true);
	// parseDataObject() returns false at the end of the data as well as on an error, so the two
	// are not told apart here and load() still returns true. The exception is a mesh that is too
	// large, which createMesh() learns of through TooManyVertices.
	while (parseDataObject())
	{
	}
	// Meshes are assembled in file order, and their buffers are numbered in Target in that order.
	// One failure stops the loop, since the whole result is then thrown away.
	CXMeshAssembler assembler(AnimatedMesh);
	for (u32 i = 0; i < Meshes.size(); ++i)
		if (!assembler.assemble(*Meshes[i]))
		{
			TooManyVertices = true;
			break;
		}
	return true;
}

// --- Paths ---

core::stringc CXMeshFileLoader::stripPathFromString(const core::stringc& name, bool folder)
{
	// The later of the two separators wins, so paths that mix both styles are cut at the right
	// place: "a/b\c.x" has its last separator at 3 and gives "a/b\" as folder and "c.x" as file.
	// Without a separator the folder is empty and the file part is the whole name.
	const s32 slash = name.findLast('/');
	const s32 backslash = name.findLast('\\');
	const s32 separator = slash > backslash ? slash : backslash;
	if (separator < 0)
		return folder ? core::stringc() : name;
	if (folder)
		return name.subString(0, separator + 1);
	return name.subString(static_cast<u32>(separator + 1), static_cast<s32>(name.size()) - separator - 1);
}

// --- Object syntax ---

bool CXMeshFileLoader::readHeadOfDataObject(core::stringc* outName)
{
	// The name is optional: both "Frame Root {" and "Frame {" are accepted. In the second case
	// outName is left untouched, so callers start with an empty string. At the end of the data the
	// token is empty, which fails the brace test.
	const core::stringc nameOrBrace = Tokens.getNextToken();
	if (nameOrBrace == "{")
		return true;
	if (outName)
		*outName = nameOrBrace;
	return Tokens.getNextToken() == "{";
}

// Skips an object whose type name has already been read, leaving the position just behind its
// matching closing brace so that the caller's loop can go on. Anything before the first brace,
// such as a name, is dropped. For "{ 1; { a } }" depth runs 1, 2, 1, 0. An empty token means the
// data ended first, and without that test the loops would not stop.
bool CXMeshFileLoader::parseUnknownDataObject()
{
	for (;;)
	{
		const core::stringc token = Tokens.getNextToken();
		if (token.empty())
			return false;
		if (token == "{")
			break;
	}
	u32 depth = 1;
	while (depth > 0)
	{
		const core::stringc token = Tokens.getNextToken();
		if (token.empty())
			return false;
		if (token == "{")
			++depth;
		else if (token == "}")
			--depth;
	}
	return true;
}

// Template definitions are read past, not used: the layouts this loader knows are fixed in its
// parse methods. The body ends at the first closing brace, without counting nested ones.
bool CXMeshFileLoader::parseDataObjectTemplate()
{
	core::stringc name;
	if (!readHeadOfDataObject(&name))
	{
		os::Printer::log("Left delimiter in template data object missing.", name.c_str(), ELL_ERROR);
		return false;
	}
	Tokens.getNextToken(); // the template's identifier
	for (;;)
	{
		const core::stringc token = Tokens.getNextToken();
		if (token.empty())
			return false;
		if (token == "}")
			return true;
	}
}

// Handles one top-level object and returns whether load() should carry on. Unknown types are
// skipped with a warning, so they do not end the reading.
bool CXMeshFileLoader::parseDataObject()
{
	const core::stringc objectName = Tokens.getNextToken();
	if (objectName.empty())
		return false;
	if (objectName == "template")
		return parseDataObjectTemplate();
	if (objectName == "Frame")
		return parseDataObjectFrame(nullptr);
	if (objectName == "Mesh")
	{
		// Stored in Meshes before parsing, so that reset() frees it even when parsing fails
		// halfway. OwnerJoint is not set here, as no frame surrounds the mesh.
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
		// The name is consumed here, so the head read in parseDataObjectMaterial() meets the brace
		// at once. Material lists refer to this name later, which means that the material has to
		// come before the mesh in the file.
		named->Name = Tokens.getNextToken();
		return parseDataObjectMaterial(named->Material);
	}
	if (objectName == "}")
	{
		// A surplus closing brace is tolerated; returning true keeps the objects behind it
		// readable.
		warn("} found in dataObject");
		return true;
	}
	os::Printer::log("Unknown data object in animation of .x file", objectName.c_str(), ELL_WARNING);
	return parseUnknownDataObject();
}

// --- Data objects ---

ISkinnedMesh::SJoint* CXMeshFileLoader::findJoint(const core::stringc& name, s32* index)
{
	// Compares exactly, including case, and returns the first match. index is written only when a
	// joint is found, so callers that create one must set the number themselves.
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

// Reads one frame with its nested frames and meshes, calling itself with depth + 1 for each child.
// A frame corresponds to one joint. That joint may already exist, because skin weights or
// animations earlier in the file create joints by name before their frame appears; the frame then
// adopts it instead of making a second one.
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
	// Frames without a name get a new joint, since looking up an empty name could merge unrelated
	// frames.
	ISkinnedMesh::SJoint* joint = name.empty() ? nullptr : findJoint(name, &jointIndex);
	// A frame named like one of its ancestors would close a loop in the joint tree.
	if (joint && parent && reaches(joint, parent))
		joint = nullptr;
	if (joint)
	{
		// A joint made earlier by weights or an animation was created without a parent, so the
		// link to this frame is added now.
		if (parent)
			parent->ChildJoints.push_back(joint);
	}
	else
	{
		joint = AnimatedMesh->createJoint(parent);
		joint->JointName = name;
		// Relies on createJoint() adding the new joint at the end of the joint list.
		jointIndex = static_cast<s32>(AnimatedMesh->getAllJoints().size()) - 1;
	}

	for (;;)
	{
		const core::stringc objectName = Tokens.getNextToken();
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
			// The assembler reads this number to attach the mesh's buffers to the frame's joint
			// when no skin weights were given. An index is kept because SXMesh outlives this call
			// and is used after the whole file has been read.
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
	Tokens.readMatrix(matrix);
	// In the text form two semicolons follow the numbers: one ends the array inside the matrix,
	// the other ends the matrix itself.
	Tokens.checkForOneFollowingSemicolons();
	if (!Tokens.checkForOneFollowingSemicolons())
	{
		warn("No finishing semicolon in Transformation Matrix found in x file");
		return false;
	}
	if (Tokens.getNextToken() != "}")
	{
		warn("No closing brace in Transformation Matrix found in x file");
		return false;
	}
	return true;
}

// Reads vertices first, then faces, then the nested objects in whatever order they come. The
// nested parsers depend on VertexList, TriangleIndices and FaceIndexCounts being complete. Faces
// with more than three corners are split into triangles here, and FaceIndexCounts remembers how
// many indices each face turned into, so that per-face data can still be matched up.
bool CXMeshFileLoader::parseDataObjectMesh(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Mesh found in x file");
		return false;
	}

	const u32 vertexCount = Tokens.readInt();
	// Refused before anything is allocated. The assembler checks again for each buffer, since
	// copying shared vertices can raise the number. The flag makes createMesh() reject the file,
	// where a plain false would only end the reading.
	if (vertexCount > CXMeshAssembler::MAX_VERTICES)
	{
		TooManyVertices = true;
		return false;
	}
	// Counts come straight from the file, so they are compared with what is left of the data
	// before an array is sized by them.
	if (!Tokens.countFits(vertexCount, 3 * 4))
	{
		warn("Vertex count past the end of the data in Mesh x file reader.");
		return false;
	}
	mesh.VertexList.set_used(vertexCount);
	for (u32 i = 0; i < vertexCount; ++i)
	{
		video::S3DVertex& v = mesh.VertexList[i];
		v.Pos.X = Tokens.readFloat();
		v.Pos.Y = Tokens.readFloat();
		v.Pos.Z = Tokens.readFloat();
		// Starting values for what the file may leave out. Nested objects overwrite them, and the
		// assembler replaces the white with the material's diffuse colour if no vertex colours
		// were given.
		v.Color = video::SColor(255, 255, 255, 255);
		v.Normal = core::vector3df(0, 0, 0);
		v.TCoords = core::vector2df(0, 0);
	}
	if (!Tokens.checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Vertex Array found in x file");
		return false;
	}

	const u32 faceCount = Tokens.readInt();
	if (!Tokens.countFits(faceCount, 4 * 4))
	{
		warn("Face count past the end of the data in Mesh x file reader.");
		return false;
	}
	// Sized as if each face were a triangle; larger faces add room for their extra triangles as
	// they are met.
	mesh.TriangleIndices.set_used(faceCount * 3);
	mesh.FaceIndexCounts.set_used(faceCount);
	// Every face index takes data; a face claiming more than is left is refused.
	u64 indicesLeft = Tokens.itemsLeft(4);
	u32 triangle = 0;
	for (u32 i = 0; i < faceCount; ++i)
	{
		const u32 corners = Tokens.readInt();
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
		// The budget is shared by the faces, so many faces that would each fit alone cannot
		// together claim more than the data holds.
		indicesLeft -= corners;
		if (corners == 3)
		{
			for (u32 k = 0; k < 3; ++k)
				mesh.TriangleIndices[3 * triangle + k] = Tokens.readInt();
			++triangle;
			mesh.FaceIndexCounts[i] = 3;
			continue;
		}
		core::array<u32> polygon;
		polygon.set_used(corners);
		for (u32 k = 0; k < corners; ++k)
			polygon[k] = Tokens.readInt();
		// Three indices were already counted for this face, so a quad adds 3 * (4 - 3) = 3 and a
		// pentagon 6.
		mesh.TriangleIndices.set_used(mesh.TriangleIndices.size() + 3 * (corners - 3));
		// Splits the polygon into a fan around its first corner: (0,1,2,3) becomes (0,1,2) and
		// (0,2,3). parseDataObjectMeshNormals() repeats this order, so the two must change
		// together.
		for (u32 k = 0; k + 2 < corners; ++k)
		{
			mesh.TriangleIndices[3 * triangle] = polygon[0];
			mesh.TriangleIndices[3 * triangle + 1] = polygon[k + 1];
			mesh.TriangleIndices[3 * triangle + 2] = polygon[k + 2];
			++triangle;
		}
		// Counts indices after splitting, not corners: 6 for a quad, 9 for a pentagon.
		mesh.FaceIndexCounts[i] = 3 * (corners - 2);
	}
	if (!Tokens.checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Face Array found in x file");
		return false;
	}

	for (;;)
	{
		const core::stringc objectName = Tokens.getNextToken();
		if (objectName.empty())
		{
			warn("Unexpected ending found in Mesh in x file.");
			return false;
		}
		if (objectName == "}")
			return true;
		// A handler that fails ends the mesh and, through its callers, the reading of the file.
		// VertexDuplicationIndices and DeclData are skipped without the warning that unknown types
		// get.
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

// Normals come as their own list, with a second list of faces that index it. They are stored per
// vertex, so where faces sharing a vertex name different normals, the last one read stays.
bool CXMeshFileLoader::parseDataObjectMeshNormals(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Mesh Normals found in x file");
		return false;
	}
	const u32 normalCount = Tokens.readInt();
	if (!Tokens.countFits(normalCount, 3 * 4))
	{
		warn("Normal count past the end of the data in x file");
		return false;
	}
	core::array<core::vector3df> normals;
	normals.set_used(normalCount);
	for (u32 i = 0; i < normalCount; ++i)
	{
		normals[i].X = Tokens.readFloat();
		normals[i].Y = Tokens.readFloat();
		normals[i].Z = Tokens.readFloat();
	}
	if (!Tokens.checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Normals Array found in x file");
		return false;
	}

	const u32 faceNormalCount = Tokens.readInt();
	// Fewer faces than the mesh has are accepted, and the vertices of the rest keep what they
	// have. More would run past FaceIndexCounts.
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
		// A corner with a bad vertex number is passed over and still reports success; assemble()
		// leaves such triangles out. A bad normal number is what makes the call fail.
		if (place < mesh.TriangleIndices.size() && mesh.TriangleIndices[place] < mesh.VertexList.size())
			mesh.VertexList[mesh.TriangleIndices[place]].Normal = normals[normal];
		return true;
	};
	u32 triangle = 0;
	for (u32 i = 0; i < faceNormalCount; ++i)
	{
		const u32 count = Tokens.readInt();
		// FaceIndexCounts holds 3 * (corners - 2), so adding 6 gives three times the corners: for
		// a quad, 4 * 3 = 12 = 6 + 6. The 64-bit product keeps a huge count from wrapping round to
		// a match, and a match limits count to a size already accepted for the face.
		if (static_cast<u64>(count) * 3 != static_cast<u64>(mesh.FaceIndexCounts[i]) + 6)
		{
			warn("Not matching normal and face index count found in x file");
			return false;
		}
		bool ok = true;
		if (count == 3)
		{
			// The call stands left of && so that it still runs, and its number is still read,
			// after an earlier corner has failed.
			for (u32 k = 0; k < 3; ++k)
				ok = give(3 * triangle + k, Tokens.readInt()) && ok;
			++triangle;
		}
		else
		{
			core::array<u32> indices;
			indices.set_used(count);
			for (u32 k = 0; k < count; ++k)
				indices[k] = Tokens.readInt();
			// Walks the same fan as the face reader, so that triangle stays in step with
			// TriangleIndices.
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
	if (!Tokens.checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Face Normals Array found in x file");
		return false;
	}
	if (Tokens.getNextToken() != "}")
	{
		warn("No closing brace in Mesh Normals found in x file");
		return false;
	}
	return true;
}

// Coordinates belong to vertices by their order in the list and carry no index. Vertices beyond
// the end of a short list keep (0, 0).
bool CXMeshFileLoader::parseDataObjectMeshTextureCoords(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Mesh Texture Coordinates found in x file");
		return false;
	}
	const u32 count = Tokens.readInt();
	if (!Tokens.countFits(count, 2 * 4))
	{
		warn("Texture coordinate count past the end of the data in x file");
		return false;
	}
	// Coordinates past the last vertex are read and dropped.
	for (u32 i = 0; i < count; ++i)
	{
		const f32 u = Tokens.readFloat();
		const f32 v = Tokens.readFloat();
		if (i < mesh.VertexList.size())
			mesh.VertexList[i].TCoords = core::vector2df(u, v);
	}
	if (!Tokens.checkForTwoFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Texture Coordinates Array found in x file");
		return false;
	}
	if (Tokens.getNextToken() != "}")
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
	// Tells the assembler not to overwrite the colours with the material's diffuse colour.
	mesh.VertexColorsGiven = true;
	const u32 count = Tokens.readInt();
	if (!Tokens.countFits(count, 5 * 4))
	{
		warn("Vertex colour count past the end of the data in x file");
		return false;
	}
	for (u32 i = 0; i < count; ++i)
	{
		// Each entry names its vertex, so entries may come in any order, and vertices without one
		// stay white.
		const u32 index = Tokens.readInt();
		if (index >= mesh.VertexList.size())
		{
			warn("index value in parseDataObjectMeshVertexColors out of bounds");
			return false;
		}
		Tokens.readRGBA(mesh.VertexList[index].Color);
		Tokens.checkForOneFollowingSemicolons();
	}
	if (!Tokens.checkForOneFollowingSemicolons())
	{
		warn("No finishing semicolon in Mesh Vertex Colors Array found in x file");
		return false;
	}
	if (Tokens.getNextToken() != "}")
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
	const u32 materialCount = Tokens.readInt();
	// The announced count serves only to reserve room; MaterialList holds what the nested objects
	// below actually supply. A count that does not fit the data is ignored here without failing
	// the mesh.
	if (Tokens.countFits(materialCount, 4))
		mesh.MaterialList.reallocate(mesh.MaterialList.size() + materialCount);
	const u32 faceIndexCount = Tokens.readInt();

	// The file numbers materials per face, while the assembler needs them per triangle. With a
	// triangle and a quad, FaceIndexCounts is {3, 6}, and the face materials 0 and 1 become {0, 1,
	// 1}.
	mesh.TriangleMaterials.set_used(mesh.TriangleIndices.size() / 3);
	u32 triangle = 0;
	u32 current = 0;
	for (u32 i = 0; i < mesh.FaceIndexCounts.size(); ++i)
	{
		// Once the list runs out, the last number read carries on, so a single entry covers the
		// whole mesh.
		if (i < faceIndexCount)
			current = Tokens.readInt();
		for (u32 k = 0; k < mesh.FaceIndexCounts[i] / 3 && triangle < mesh.TriangleMaterials.size(); ++k)
			mesh.TriangleMaterials[triangle++] = current;
	}
	Tokens.skipTextChar(';');

	for (;;)
	{
		const core::stringc objectName = Tokens.getNextToken();
		if (objectName.empty())
		{
			warn("Unexpected ending found in Mesh Material list in .x file.");
			return false;
		}
		if (objectName == "}")
			return true;
		if (objectName == "{")
		{
			// A name in braces refers to a material read earlier at the top level, and a copy of
			// it is appended. The order of appending matters, because the face numbers above index
			// MaterialList.
			const core::stringc name = Tokens.getNextToken();
			for (u32 i = 0; i < TemplateMaterials.size(); ++i)
				if (TemplateMaterials[i]->Name == name)
					mesh.MaterialList.push_back(TemplateMaterials[i]->Material);
			Tokens.getNextToken(); // the reference's closing brace
		}
		else if (objectName == "Material")
		{
			mesh.MaterialList.push_back(video::SMaterial());
			// Passes a reference into MaterialList. It stays valid because parsing a material adds
			// nothing to that list.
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

// The values have a fixed order without names: diffuse colour with alpha, shininess, specular
// colour, emissive colour. Nested objects follow them. The text form may put an extra semicolon
// after each colour, so those checks ignore their result.
bool CXMeshFileLoader::parseDataObjectMaterial(video::SMaterial& material)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Mesh Material found in .x file");
		return false;
	}
	video::SColor colour;
	Tokens.readRGBA(colour);
	material.setDiffuseColor(colour);
	Tokens.checkForOneFollowingSemicolons();
	material.setShininess(Tokens.readFloat());
	Tokens.readRGB(colour);
	material.setSpecularColor(colour);
	Tokens.checkForOneFollowingSemicolons();
	Tokens.readRGB(colour);
	material.setEmissiveColor(colour);
	Tokens.checkForOneFollowingSemicolons();

	for (;;)
	{
		const core::stringc objectName = Tokens.getNextToken();
		if (objectName.empty())
		{
			warn("Unexpected ending found in Mesh Material in .x file.");
			return false;
		}
		if (objectName == "}")
			return true;
		// Compared without regard to case, so that TextureFileName is accepted as well.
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

// Tries the name as written, then its file part in the folder of the .x file, and last hands the
// bare file part to the driver. For "C:\art\skin.png" in a model from "models/", the second
// attempt is "models/skin.png". This helps with files that carry paths from another machine.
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
	if (!Tokens.getNextTokenAsString(name))
	{
		warn("Unknown syntax while reading texture filename string in x file");
		return false;
	}
	if (Tokens.getNextToken() != "}")
	{
		warn("No closing brace in Texture filename found in x file");
		return false;
	}
	return true;
}

// The three numbers are read just to move past them; parseDataObjectSkinWeights() takes its own
// counts from the file.
bool CXMeshFileLoader::parseDataObjectSkinMeshHeader(SXMesh&)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Skin Mesh header found in .x file");
		return false;
	}
	Tokens.readInt();
	Tokens.readInt();
	Tokens.readInt();
	if (!Tokens.isBinary())
		Tokens.getNextToken();
	if (Tokens.getNextToken() != "}")
	{
		warn("No closing brace in skin mesh header in x file");
		return false;
	}
	return true;
}

// Reads one joint's influence on this mesh: joint name, vertex numbers, strengths and the inverse
// bind matrix. A skinned mesh holds one such object per joint. The vertex numbers refer to
// VertexList and are turned into buffer positions by assemble().
bool CXMeshFileLoader::parseDataObjectSkinWeights(SXMesh& mesh)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Skin Weights found in .x file");
		return false;
	}
	core::stringc name;
	if (!Tokens.getNextTokenAsString(name))
	{
		warn("Unknown syntax while reading transfrom node name string in .x file");
		return false;
	}
	mesh.SkinWeightsGiven = true;

	s32 jointIndex = -1;
	// The frame for this name may come later in the file. The joint is then created without a
	// parent, and parseDataObjectFrame() finds it by name and links it.
	ISkinnedMesh::SJoint* joint = findJoint(name, &jointIndex);
	if (!joint)
	{
		joint = AnimatedMesh->createJoint(nullptr);
		joint->JointName = name;
		jointIndex = static_cast<s32>(AnimatedMesh->getAllJoints().size()) - 1;
	}

	const u32 count = Tokens.readInt();
	if (!Tokens.countFits(count, 2 * 4))
	{
		warn("Weight count past the end of the data in x file");
		return false;
	}
	// The joint may already hold weights, for example from another mesh, so the new ones start at
	// this slot.
	const u32 first = joint->VertexWeights.size();
	for (u32 i = 0; i < count; ++i)
	{
		// Notes where the new weight will sit, before createWeight() adds it to the end of the
		// joint's list. Joint number and slot stay usable when the arrays grow, which a pointer to
		// the weight might not.
		mesh.WeightJoints.push_back(static_cast<u32>(jointIndex));
		mesh.WeightSlots.push_back(joint->VertexWeights.size());
		ISkinnedMesh::SVertexWeight* weight = AnimatedMesh->createWeight(joint);
		weight->BufferIndex = 0;
		weight->VertexIndex = Tokens.readInt();
	}
	// The file lists all vertex numbers first and all strengths afterwards, hence the second pass.
	// With first = 5 and count = 3 it fills slots 5, 6 and 7.
	for (u32 i = 0; i < count; ++i)
		joint->VertexWeights[first + i].Strength = Tokens.readFloat();

	Tokens.readMatrix(joint->InverseBindTransform);
	Tokens.checkForOneFollowingSemicolons();
	if (!Tokens.checkForOneFollowingSemicolons())
	{
		warn("No finishing semicolon in Skin Weights found in x file");
		return false;
	}
	if (Tokens.getNextToken() != "}")
	{
		warn("No closing brace in Skin Weights found in x file");
		return false;
	}
	return true;
}

bool CXMeshFileLoader::parseDataObjectAnimationSet()
{
	// The set's name is read but not kept. Keys from several sets are appended to the same joints.
	core::stringc name;
	if (!readHeadOfDataObject(&name))
	{
		warn("No opening brace in Animation Set found in x file");
		return false;
	}
	for (;;)
	{
		const core::stringc objectName = Tokens.getNextToken();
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
	// Collects the keys until the frame's name is known, because the reference in braces may come
	// before or after them.
	ISkinnedMesh::SJoint keys;
	core::stringc frameName;

	for (;;)
	{
		const core::stringc objectName = Tokens.getNextToken();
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
			frameName = Tokens.getNextToken();
			if (Tokens.getNextToken() != "}")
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

	// Without a name the keys have no joint to go to and are dropped. Returning true lets the
	// remaining animations load.
	if (frameName.empty())
	{
		warn("joint name was never given");
		return true;
	}
	ISkinnedMesh::SJoint* joint = findJoint(frameName);
	// As with skin weights, an animation may come before its frame, which later adopts the joint
	// by name.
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

// Reads one list of keys of a single type into joint, here the temporary one from
// parseDataObjectAnimation(). Type 0 is rotation, 1 scale, 2 position; 3 and 4 are matrices, which
// add both a rotation and a position key. The value count stored with each key must match the
// type, or the reading would lose its place.
bool CXMeshFileLoader::parseDataObjectAnimationKey(ISkinnedMesh::SJoint* joint)
{
	if (!readHeadOfDataObject())
	{
		warn("No opening brace in Animation Key found in x file");
		return false;
	}
	const u32 keyType = Tokens.readInt();
	if (keyType > 4)
	{
		warn("Unknown key type found in Animation Key in x file");
		return false;
	}
	const u32 keyCount = Tokens.readInt();
	if (!Tokens.countFits(keyCount, 3 * 4))
	{
		warn("Key count past the end of the data in x file");
		return false;
	}

	for (u32 i = 0; i < keyCount; ++i)
	{
		const f32 frame = static_cast<f32>(Tokens.readInt());
		const u32 valueCount = Tokens.readInt();
		switch (keyType)
		{
		case 0:
		{
			if (valueCount != 4)
			{
				warn("Expected 4 numbers in animation key in x file");
				return false;
			}
			// The file stores w first, while the quaternion constructor takes it last.
			const f32 w = Tokens.readFloat();
			const f32 x = Tokens.readFloat();
			const f32 y = Tokens.readFloat();
			const f32 z = Tokens.readFloat();
			if (!Tokens.checkForTwoFollowingSemicolons())
			{
				warn("No finishing semicolon after quaternion animation key in x file");
				return false;
			}
			// Negating x, y and z reverses the direction of the rotation. The matrix case ends the
			// same way, so both kinds of key follow one convention.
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
			const f32 x = Tokens.readFloat();
			const f32 y = Tokens.readFloat();
			const f32 z = Tokens.readFloat();
			if (!Tokens.checkForTwoFollowingSemicolons())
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
				value = Tokens.readFloat();
			Tokens.checkForOneFollowingSemicolons();
			if (!Tokens.checkForOneFollowingSemicolons())
			{
				warn("No finishing semicolon after matrix animation key in x file");
				return false;
			}
			f32 x, y, z, w;
			// Turns the rotation part into a quaternion. With a positive trace w is large enough
			// to divide by: the identity has trace 3, so s = 2, h = 0.25, w = 1 and the rest 0.
			// Otherwise the branches below start from the largest diagonal element to keep the
			// divisor away from zero. A half turn about x has diagonal 1, -1, -1 and trace -1,
			// which gives s = 2 and x = 1.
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
			// Scale in the matrix would otherwise end up in the quaternion. An identity scaled by
			// 2 has trace 6, so w is about 1.32 before this step and 1 after it.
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
			// Elements 12 to 14 hold the translation, as the matrix stores it in its last row.
			joint->PositionFrames.push_back(
			    ISkinnedMesh::SPositionKeyframe{frame, core::vector3df(m[12], m[13], m[14])});
			break;
		}
		}
	}

	// An empty list in the text form can still have the semicolon that would have ended its last
	// key.
	if (keyCount == 0)
		Tokens.checkForOneFollowingSemicolons();
	if (!Tokens.checkForOneFollowingSemicolons())
		Tokens.ungetTextChar(); // a "}" taken by the check is read again below
	if (Tokens.getNextToken() != "}")
	{
		warn("No closing brace in animation key in x file");
		return false;
	}
	return true;
}
} // namespace zov::scene
