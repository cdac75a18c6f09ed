/*
 * Builds a skinned mesh from a B3D model, a binary file of nested, length-prefixed chunks.
 * createMesh sets up the members one load shares, lets load walk the outermost chunk and clears
 * them before it returns. A stack of open chunks steers the reading: pushChunk opens one,
 * insideChunk ends the loops, and the chunk's reader or skipChunk closes it. Later chunks look
 * things up in earlier ones: brushes refer to textures, triangles to brushes and vertices, and
 * weights to the vertex slots the triangles handed out, so the order of chunks matters.
 */
#include "scene/CB3DMeshFileLoader.h"

#include "io/IReadFile.h"
#include "os/Printer.h"
#include "scene/CSkinnedMesh.h"
#include "scene/ISceneManager.h"
#include "video/ColorChannel.h"
#include "video/EDriverOptions.h"
#include "video/ITexture.h"
#include "video/IVideoDriver.h"

#include <cstring>

namespace zov::scene
{
namespace
{
// The tag has no terminating zero, so the comparison must stop after four characters.
bool tagIs(const c8 tag[4], const c8* name)
{
	return std::strncmp(tag, name, 4) == 0;
}

// T × R × S of a node: R from the quaternion (X, Y, Z, W).
core::matrix4 nodeMatrix(const core::vector3df& position, const core::quaternion& q,
                         const core::vector3df& scale)
{
	// The scale acts first, then the rotation, then the translation. q is taken to have unit
	// length, as the formulas do not divide by its length.
	core::matrix4 t;
	t.setTranslation(position);
	core::matrix4 r;
	r.makeIdentity();
	// Columns are stored one after another. A quarter turn about Z, q = (0, 0, 0.7071, 0.7071),
	// gives r[0] = 1 - 2 * 0.5 = 0 and r[1] = 2 * 0.5 = 1, which turns the X axis into Y.
	r[0] = 1.f - 2.f * q.Y * q.Y - 2.f * q.Z * q.Z;
	r[1] = 2.f * q.X * q.Y + 2.f * q.Z * q.W;
	r[2] = 2.f * q.X * q.Z - 2.f * q.Y * q.W;
	r[4] = 2.f * q.X * q.Y - 2.f * q.Z * q.W;
	r[5] = 1.f - 2.f * q.X * q.X - 2.f * q.Z * q.Z;
	r[6] = 2.f * q.Y * q.Z + 2.f * q.X * q.W;
	r[8] = 2.f * q.X * q.Z + 2.f * q.Y * q.W;
	r[9] = 2.f * q.Y * q.Z - 2.f * q.X * q.W;
	r[10] = 1.f - 2.f * q.X * q.X - 2.f * q.Y * q.Y;
	r.setDefinitelyIdentityMatrix(false);
	core::matrix4 s;
	s.setScale(scale);
	return t * r * s;
}
} // namespace

CB3DMeshFileLoader::CB3DMeshFileLoader(ISceneManager* smgr) : SceneManager(smgr) {}

// The comparison is case-sensitive, so a name has to arrive in lower case to match.
bool CB3DMeshFileLoader::isALoadableFileExtension(const c8* fileName) const
{
	return fileName && std::strstr(fileName, ".b3d") != nullptr;
}

// The helpers rely on B3DFile and AnimatedMesh being set for the length of this call. On success
// the caller receives the mesh's reference; on failure the half-built mesh is dropped and null
// comes back.
IAnimatedMesh* CB3DMeshFileLoader::createMesh(io::IReadFile* file)
{
	if (!file)
		return nullptr;
	B3DFile = file;
	AnimatedMesh = new CSkinnedMesh();
	ShowWarning = true;
	const bool loaded = load();

	// Emptied after a failure too, since ids in the next file count from zero and must not meet
	// leftovers from this one.
	B3dStack.clear();
	BaseVertices.clear();
	AnimatedVertices_VertexID.clear();
	AnimatedVertices_BufferID.clear();
	Materials.clear();
	Textures.clear();
	B3DFile = nullptr;

	CSkinnedMesh* mesh = AnimatedMesh;
	AnimatedMesh = nullptr;
	if (loaded)
	{
		mesh->finalize();
		return mesh;
	}
	mesh->drop();
	return nullptr;
}

// The bytes are copied as stored, so the file's byte order has to match the machine's. With
// nothing left to read the result is 0.
s32 CB3DMeshFileLoader::readInt()
{
	s32 value = 0;
	B3DFile->read(&value, 4);
	return value;
}

f32 CB3DMeshFileLoader::readFloat()
{
	f32 value = 0.f;
	B3DFile->read(&value, 4);
	return value;
}

// Loop condition of the chunk readers. The stored length includes the 8 header bytes: a chunk at
// position 100 with 20 bytes of data has length 28, and this holds up to position 127. The test
// against the file size ends a loop where reads can no longer move the position.
bool CB3DMeshFileLoader::insideChunk() const
{
	const long pos = B3DFile->getPos();
	return !B3dStack.empty() && pos < B3dStack.back().startposition + B3dStack.back().length &&
	       pos < B3DFile->getSize();
}

// Makes the next chunk the innermost one and leaves the file at its first data byte. After success
// the chunk has to be popped once it is read, or insideChunk would go on measuring against it.
bool CB3DMeshFileLoader::pushChunk(c8 tag[4])
{
	c8 header[8];
	if (B3DFile->read(header, 8) != 8)
	{
		os::Printer::log("B3dMeshLoader: File ends inside a chunk header", B3DFile->getFileName(), ELL_ERROR);
		return false;
	}
	std::memcpy(tag, header, 4);
	s32 length;
	std::memcpy(&length, header + 4, 4);
	SB3dChunk chunk;
	std::memcpy(chunk.name, header, 4);
	chunk.startposition = B3DFile->getPos() - 8;
	// A chunk must lie inside the file and the chunk that holds it: a negative
	// length would send the reader back, and an overlong one past its parent.
	const s64 end = static_cast<s64>(chunk.startposition) + 8 + length;
	// Ending exactly with the parent is allowed. In a parent at 0 with total length 108, a child
	// at 12 may carry 88 bytes, since 12 + 8 + 88 = 108; 89 is refused.
	if (length < 0 || end > static_cast<s64>(B3DFile->getSize()) ||
	    (!B3dStack.empty() && end > static_cast<s64>(B3dStack.back().startposition) + B3dStack.back().length))
	{
		os::Printer::log("B3dMeshLoader: Chunk length outside its parent chunk", B3DFile->getFileName(),
		                 ELL_ERROR);
		return false;
	}
	chunk.length = length + 8;
	B3dStack.push_back(chunk);
	return true;
}

// The target is absolute, so this works however much of the chunk has been read. The seek comes
// first because it needs the entry that the pop removes.
void CB3DMeshFileLoader::skipChunk()
{
	B3DFile->seek(B3dStack.back().startposition + B3dStack.back().length);
	B3dStack.pop_back();
}

// Null stands for no brush and covers negative ids as well as ids past the list. The pointer goes
// into Materials and lasts until a brush is added.
CB3DMeshFileLoader::SB3dMaterial* CB3DMeshFileLoader::brush(s32 id)
{
	return (id >= 0 && static_cast<size_t>(id) < Materials.size()) ? &Materials[static_cast<size_t>(id)]
	                                                               : nullptr;
}

bool CB3DMeshFileLoader::load()
{
	B3dStack.clear();
	NormalsInFile = false;

	c8 tag[4] = {0, 0, 0, 0};
	const long start = B3DFile->getPos();
	c8 header[4] = {0, 0, 0, 0};
	// The magic word is also the tag of the outermost chunk, so it is peeked at and the position
	// put back for pushChunk to read it as an ordinary header.
	B3DFile->read(header, 4);
	B3DFile->seek(start);
	if (!tagIs(header, "BB3D") || !pushChunk(tag))
	{
		os::Printer::log("File is not a b3d file. Loading failed (No header found)", B3DFile->getFileName(),
		                 ELL_ERROR);
		return false;
	}
	readInt(); // version

	while (insideChunk())
	{
		if (!pushChunk(tag))
			return false;
		bool ok = true;
		// Ids are checked against the lists as they stand at that moment, so textures have to come
		// before the brushes, and brushes before the nodes, that use them.
		if (tagIs(tag, "TEXS"))
			ok = readChunkTEXS();
		else if (tagIs(tag, "BRUS"))
			ok = readChunkBRUS();
		else if (tagIs(tag, "NODE"))
			ok = readChunkNODE(nullptr, 0);
		else
		{
			os::Printer::log("Unknown chunk found in mesh base - skipping", ELL_INFORMATION);
			skipChunk();
		}
		if (!ok)
			return false;
	}
	B3dStack.clear();
	return true;
}

// Reads one joint and, by recursion, the joints below it; inJoint is the parent, or null for a
// root. The caller has opened the chunk, and it is popped here on success.
bool CB3DMeshFileLoader::readChunkNODE(ISkinnedMesh::SJoint* inJoint, u32 depth)
{
	const core::stringc jointName = readString();
	core::vector3df position;
	position.X = readFloat();
	position.Y = readFloat();
	position.Z = readFloat();
	core::vector3df scale;
	scale.X = readFloat();
	scale.Y = readFloat();
	scale.Z = readFloat();
	const f32 w = readFloat();
	const f32 x = readFloat();
	const f32 y = readFloat();
	const f32 z = readFloat();

	ISkinnedMesh::SJoint* joint = AnimatedMesh->createJoint(inJoint);
	joint->JointName = jointName;
	joint->CurrentPosition = position;
	joint->CurrentScale = scale;
	// Negating the vector part turns a unit quaternion into the inverse rotation. readChunkKEYS
	// does the same, so the rest pose and the keys turn the same way.
	joint->CurrentRotation = core::quaternion(-x, -y, -z, w);
	joint->LocalTransform = nodeMatrix(position, joint->CurrentRotation, scale);
	// Has to be ready before the loop below: child nodes multiply it by their own transform, and
	// readChunkVRTS moves vertices with it.
	joint->GlobalTransform =
	    inJoint ? inJoint->GlobalTransform * joint->LocalTransform : joint->LocalTransform;

	c8 tag[4];
	while (insideChunk())
	{
		if (!pushChunk(tag))
			return false;
		bool ok = true;
		if (tagIs(tag, "NODE"))
		{
			// Bounds the recursion. The root has depth 0, so a limit of 3 would read depths 0, 1
			// and 2 and skip a node at depth 3 with its whole subtree, while loading goes on.
			if (depth + 1 < MaxNesting)
				ok = readChunkNODE(joint, depth + 1);
			else
			{
				os::Printer::log("B3dMeshLoader: Nodes nested too deep - skipping", ELL_WARNING);
				skipChunk();
			}
		}
		else if (tagIs(tag, "MESH"))
			ok = readChunkMESH(joint);
		else if (tagIs(tag, "BONE"))
			ok = readChunkBONE(joint);
		else if (tagIs(tag, "KEYS"))
			ok = readChunkKEYS(joint);
		else if (tagIs(tag, "ANIM"))
		{
			readInt();
			readInt();
			readInt();
			B3dStack.pop_back();
		}
		else
		{
			os::Printer::log("Unknown chunk found in node chunk - skipping", ELL_INFORMATION);
			skipChunk();
		}
		if (!ok)
			return false;
	}
	B3dStack.pop_back();
	return true;
}

// The mesh's brush is a default that a valid brush in a TRIS chunk replaces. Each TRIS chunk gets
// a mesh buffer of its own.
bool CB3DMeshFileLoader::readChunkMESH(ISkinnedMesh::SJoint* inJoint)
{
	// Triangles number vertices from the start of their mesh, while BaseVertices gathers those of
	// the whole file. With 500 vertices already read, id 3 means entry 503.
	const s32 vertexOffset = static_cast<s32>(BaseVertices.size());
	const s32 brushID = readInt();
	// readChunkVRTS sets this when it finds normals. Without the reset, normals in one mesh would
	// suppress the calculation for the next.
	NormalsInFile = false;

	c8 tag[4];
	while (insideChunk())
	{
		if (!pushChunk(tag))
			return false;
		bool ok = true;
		if (tagIs(tag, "VRTS"))
			ok = readChunkVRTS(inJoint);
		else if (tagIs(tag, "TRIS"))
		{
			SSkinMeshBuffer* meshBuffer = AnimatedMesh->createBuffer();
			if (SB3dMaterial* material = brush(brushID))
			{
				// Has to precede the copy of the material, or the buffer would get it without its
				// textures.
				loadTextures(*material);
				meshBuffer->BufferMaterial = material->Material;
			}
			ok = readChunkTRIS(meshBuffer, AnimatedMesh->getMeshBuffers().size() - 1, vertexOffset);
			if (ok && !NormalsInFile)
			{
				const u32 indexCount = meshBuffer->getIndexCount();
				const u16* indices = meshBuffer->getIndices();
				for (u32 i = 0; i + 2 < indexCount; i += 3)
				{
					video::S3DVertex* a = meshBuffer->getVertex(indices[i]);
					video::S3DVertex* b = meshBuffer->getVertex(indices[i + 1]);
					video::S3DVertex* c = meshBuffer->getVertex(indices[i + 2]);
					// The cross product of two edges is perpendicular to the triangle: (0,0,0),
					// (1,0,0), (0,1,0) gives (0,0,1). Unit length keeps a large triangle from
					// outweighing a small one at a shared corner. A triangle without area adds
					// zero, and the test spares it a division by zero.
					core::vector3df n = (b->Pos - a->Pos).crossProduct(c->Pos - a->Pos);
					if (n.getLengthSQ() != 0.f)
						n /= n.getLength();
					a->Normal += n;
					b->Normal += n;
					c->Normal += n;
				}
				for (u32 i = 0; i < meshBuffer->getVertexCount(); ++i)
				{
					core::vector3df& normal = meshBuffer->getVertex(i)->Normal;
					if (normal.getLengthSQ() != 0.f)
						normal /= normal.getLength();
					// Shared vertices can give a buffer more vertices than
					// the base list has from the mesh's first one on.
					const u32 base = static_cast<u32>(vertexOffset) + i;
					if (base < BaseVertices.size())
						BaseVertices[base].Normal = normal;
				}
			}
		}
		else
		{
			os::Printer::log("Unknown chunk found in mesh - skipping", ELL_INFORMATION);
			skipChunk();
		}
		if (!ok)
			return false;
	}
	B3dStack.pop_back();
	return true;
}

// Appends the vertices to BaseVertices, already moved into model space by the joint's global
// transform, so inJoint must not be null. Mesh buffers get their copies later, in readChunkTRIS.
bool CB3DMeshFileLoader::readChunkVRTS(ISkinnedMesh::SJoint* inJoint)
{
	const s32 flags = readInt();
	const s32 texCoordSets = readInt();
	const s32 texCoordSetSize = readInt();
	// These limits match tex[2][3] below, which the read loop would otherwise overrun.
	if (texCoordSets > 2 || texCoordSetSize > 3)
	{
		os::Printer::log("tex_coord_sets or tex_coord_set_size too big", B3DFile->getFileName(), ELL_ERROR);
		return false;
	}
	// With both values at least 0, floatsPerVertex is 10 or more, so the division below cannot
	// meet a zero or negative divisor.
	if (texCoordSets < 0 || texCoordSetSize < 0)
	{
		os::Printer::log("tex_coord_sets or tex_coord_set_size negative", B3DFile->getFileName(), ELL_ERROR);
		return false;
	}

	// Room for the vertices the chunk can hold, as far as the file has them.
	const s32 floatsPerVertex = 3 + 3 + 4 + texCoordSets * texCoordSetSize;
	const long bytes =
	    core::min_(static_cast<long>(B3dStack.back().length), B3DFile->getSize() - B3DFile->getPos());
	// One set of two coordinates makes 12 floats per vertex, so 4800 bytes give 4800 / 4 / 12 =
	// 100. Vertices without normals or colours are smaller, and the lists then grow past this
	// estimate.
	const u32 estimate = static_cast<u32>((bytes > 0 ? bytes : 0) / 4 / floatsPerVertex);
	BaseVertices.reallocate(BaseVertices.size() + 1 + estimate);
	AnimatedVertices_VertexID.reserve(AnimatedVertices_VertexID.size() + 1 + estimate);

	const core::matrix4& m = inJoint->GlobalTransform;
	while (insideChunk())
	{
		f32 position[3];
		for (f32& value : position)
			value = readFloat();
		f32 normal[3] = {0.f, 0.f, 0.f};
		// Value 1 in flags announces normals and value 2 colours. Absent parts take no bytes in
		// the file, so the defaults stand.
		if (flags & 1)
		{
			for (f32& value : normal)
				value = readFloat();
			NormalsInFile = true;
		}
		f32 color[4] = {1.f, 1.f, 1.f, 1.f};
		if (flags & 2)
			for (f32& value : color)
				value = readFloat();
		f32 tex[2][3] = {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}};
		for (s32 set = 0; set < texCoordSets; ++set)
			for (s32 k = 0; k < texCoordSetSize; ++k)
				tex[set][k] = readFloat();
		// A set counts from two components on. A third is read to keep the file position right but
		// is not used.
		const bool first = texCoordSets >= 1 && texCoordSetSize >= 2;
		const bool second = texCoordSets >= 2 && texCoordSetSize >= 2;

		video::S3DVertex2TCoords vertex;
		// m stores its columns one after another, with the translation in elements 12 to 14. The
		// normal leaves the translation out, because a direction has no position.
		vertex.Pos.set(position[0] * m[0] + position[1] * m[4] + position[2] * m[8] + m[12],
		               position[0] * m[1] + position[1] * m[5] + position[2] * m[9] + m[13],
		               position[0] * m[2] + position[1] * m[6] + position[2] * m[10] + m[14]);
		vertex.Normal.set(normal[0] * m[0] + normal[1] * m[4] + normal[2] * m[8],
		                  normal[0] * m[1] + normal[1] * m[5] + normal[2] * m[9],
		                  normal[0] * m[2] + normal[1] * m[6] + normal[2] * m[10]);
		// The file gives red, green, blue, alpha, whereas the colour takes alpha first.
		vertex.Color.set(video::colorChannelFromFloat(color[3]), video::colorChannelFromFloat(color[0]),
		                 video::colorChannelFromFloat(color[1]), video::colorChannelFromFloat(color[2]));
		vertex.TCoords.set(first ? tex[0][0] : 0.f, first ? tex[0][1] : 0.f);
		vertex.TCoords2.set(second ? tex[1][0] : 0.f, second ? tex[1][1] : 0.f);

		BaseVertices.push_back(vertex);
		// These two lists run parallel to BaseVertices; -1 means that no buffer holds the vertex
		// yet.
		AnimatedVertices_VertexID.push_back(-1);
		AnimatedVertices_BufferID.push_back(-1);
	}
	B3dStack.pop_back();
	return true;
}

// Fills one buffer with copies of the vertices its triangles use. The two AnimatedVertices lists
// translate a file id into a slot: the first use in this buffer makes the copy, later uses find it
// there.
bool CB3DMeshFileLoader::readChunkTRIS(SSkinMeshBuffer* meshBuffer, u32 meshBufferID, s32 vertexOffset)
{
	SB3dMaterial* triangleBrush = brush(readInt());
	if (triangleBrush)
	{
		loadTextures(*triangleBrush);
		meshBuffer->BufferMaterial = triangleBrush->Material;
	}
	// readChunkBRUS has replaced ids outside Textures by -1, so the index needs no further check.
	const SB3dTextureEntry* scaleTexture = (triangleBrush && triangleBrush->Textures[0] >= 0)
	                                           ? &Textures[static_cast<size_t>(triangleBrush->Textures[0])]
	                                           : nullptr;

	const long bytes =
	    core::min_(static_cast<long>(B3dStack.back().length), B3DFile->getSize() - B3DFile->getPos());
	meshBuffer->IndexList.reallocate(meshBuffer->IndexList.size() + 1 +
	                                 static_cast<u32>(bytes > 0 ? bytes / 4 : 0));

	bool showVertexWarning = false;
	while (insideChunk())
	{
		// 64-bit sums keep a very large id plus the offset from overflowing before the range
		// check.
		s64 ids[3];
		for (s64& id : ids)
			id = static_cast<s64>(readInt()) + vertexOffset;

		for (s64 id64 : ids)
		{
			if (id64 < 0 || id64 >= static_cast<s64>(BaseVertices.size()))
			{
				os::Printer::log("Illegal vertex index found", B3DFile->getFileName(), ELL_ERROR);
				return false;
			}
			const size_t id = static_cast<size_t>(id64);
			// The lists remember one place per vertex, so a vertex held by another buffer is
			// forgotten and copied afresh. Weights read later reach the newer copy alone, hence
			// the warning.
			if (AnimatedVertices_VertexID[id] != -1 &&
			    AnimatedVertices_BufferID[id] != static_cast<s32>(meshBufferID))
			{
				AnimatedVertices_VertexID[id] = -1;
				AnimatedVertices_BufferID[id] = -1;
				showVertexWarning = true;
			}
			if (AnimatedVertices_VertexID[id] != -1)
				continue;

			// Tested before the copy is added, because slot numbers are cut to 16 bits below and
			// would wrap.
			if (meshBuffer->getVertexCount() >= MaxBufferVertices)
			{
				os::Printer::log("B3dMeshLoader: A mesh buffer needs more vertices than 16-bit indices reach",
				                 B3DFile->getFileName(), ELL_ERROR);
				return false;
			}
			const video::S3DVertex2TCoords& base = BaseVertices[static_cast<u32>(id)];
			// A buffer has one vertex type, so the first vertex with a second coordinate set
			// converts the whole buffer. Later vertices follow that type even if their second set
			// is zero.
			if (base.TCoords2 != core::vector2df(0.f, 0.f))
				meshBuffer->MoveTo_2TCoords();
			if (meshBuffer->getVertexType() != video::EVT_STANDARD)
				meshBuffer->TwoTCoordVertices.push_back(base);
			else
				meshBuffer->StandardVertices.push_back(
				    video::S3DVertex(base.Pos, base.Normal, base.Color, base.TCoords));
			AnimatedVertices_VertexID[id] = static_cast<s32>(meshBuffer->getVertexCount()) - 1;
			AnimatedVertices_BufferID[id] = static_cast<s32>(meshBufferID);

			if (triangleBrush)
			{
				// The changes go to the buffer's copy and leave BaseVertices as read, so another
				// buffer can apply its own brush to the same vertex. Brush alpha replaces a vertex
				// alpha of 255; a vertex with its own transparency keeps it.
				video::S3DVertex* added = meshBuffer->getVertex(meshBuffer->getVertexCount() - 1);
				if (added->Color.getAlpha() == 255)
					added->Color.setAlpha(video::colorChannelFromFloat(triangleBrush->alpha));
				if (scaleTexture)
				{
					added->TCoords.X *= scaleTexture->Xscale;
					added->TCoords.Y *= scaleTexture->Yscale;
				}
			}
		}
		for (s64 id : ids)
			meshBuffer->IndexList.push_back(
			    static_cast<u16>(AnimatedVertices_VertexID[static_cast<size_t>(id)]));
	}
	B3dStack.pop_back();

	if (showVertexWarning)
		os::Printer::log(
		    "B3dMeshLoader: Warning, different meshbuffers linking to the same vertex, this will cause "
		    "problems with animated meshes",
		    ELL_INFORMATION);
	return true;
}

// The lists filled by readChunkTRIS turn a vertex id into buffer and slot, so triangles have to be
// read before the bones that move them.
bool CB3DMeshFileLoader::readChunkBONE(ISkinnedMesh::SJoint* inJoint)
{
	if (B3dStack.back().length > 8)
		while (insideChunk())
		{
			ISkinnedMesh::SVertexWeight* weight = AnimatedMesh->createWeight(inJoint);
			const s32 globalVertexID = readInt();
			weight->Strength = readFloat();
			// Ids outside the vertices read so far name no vertex either.
			if (globalVertexID < 0 ||
			    static_cast<size_t>(globalVertexID) >= AnimatedVertices_VertexID.size() ||
			    AnimatedVertices_VertexID[static_cast<size_t>(globalVertexID)] == -1)
			{
				os::Printer::log(
				    "B3dMeshLoader: Weight has bad vertex id (no link to meshbuffer index found)",
				    ELL_INFORMATION);
				weight->VertexIndex = 0;
				weight->BufferIndex = 0;
			}
			else
			{
				weight->VertexIndex =
				    static_cast<u32>(AnimatedVertices_VertexID[static_cast<size_t>(globalVertexID)]);
				weight->BufferIndex =
				    static_cast<u16>(AnimatedVertices_BufferID[static_cast<size_t>(globalVertexID)]);
			}
		}
	B3dStack.pop_back();
	return true;
}

// The flags hold for the whole chunk and tell what follows each frame number, in the order
// position, scale, rotation. With flags 7 a record takes 4 + 12 + 12 + 16 = 44 bytes. With flags 0
// the frame number is still read, so the loop moves on.
bool CB3DMeshFileLoader::readChunkKEYS(ISkinnedMesh::SJoint* inJoint)
{
	const s32 flags = readInt();
	while (insideChunk())
	{
		const f32 frame = static_cast<f32>(readInt());
		if (flags & 1)
		{
			ISkinnedMesh::SPositionKeyframe* key = AnimatedMesh->createPositionKey(inJoint);
			key->Frame = frame;
			key->Position.X = readFloat();
			key->Position.Y = readFloat();
			key->Position.Z = readFloat();
		}
		if (flags & 2)
		{
			ISkinnedMesh::SScaleKeyframe* key = AnimatedMesh->createScaleKey(inJoint);
			key->Frame = frame;
			key->Scale.X = readFloat();
			key->Scale.Y = readFloat();
			key->Scale.Z = readFloat();
		}
		if (flags & 4)
		{
			ISkinnedMesh::SRotationKeyframe* key = AnimatedMesh->createRotationKey(inJoint);
			key->Frame = frame;
			const f32 w = readFloat();
			const f32 x = readFloat();
			const f32 y = readFloat();
			const f32 z = readFloat();
			key->Rotation = core::quaternion(-x, -y, -z, w);
		}
	}
	B3dStack.pop_back();
	return true;
}

// Directories stored with a texture give way to the model's own: C:\art\wood.png in
// models/crate.b3d becomes models/wood.png. Images are not opened here; loadTextures does that for
// brushes in use.
bool CB3DMeshFileLoader::readChunkTEXS()
{
	const core::stringc modelPath = stripPathFromString(B3DFile->getFileName(), true);
	while (insideChunk())
	{
		SB3dTextureEntry entry;
		entry.TextureName = modelPath + stripPathFromString(readString(), false);
		entry.Flags = readInt();
		entry.Blend = readInt();
		entry.Xpos = readFloat();
		entry.Ypos = readFloat();
		entry.Xscale = readFloat();
		entry.Yscale = readFloat();
		entry.Angle = readFloat();
		Textures.push_back(entry);
	}
	B3dStack.pop_back();
	return true;
}

// n is the number of texture ids stored per brush, m the number kept. A negative n turns into a
// huge unsigned value, but the surplus ids are read only while insideChunk holds.
bool CB3DMeshFileLoader::readChunkBRUS()
{
	const u32 n = static_cast<u32>(readInt());
	const u32 m = core::min_(n, static_cast<u32>(video::MATERIAL_MAX_TEXTURES));

	while (insideChunk())
	{
		readString(); // the brush's name is not kept
		Materials.push_back(SB3dMaterial());
		SB3dMaterial& b = Materials.back();
		b.red = readFloat();
		b.green = readFloat();
		b.blue = readFloat();
		b.alpha = readFloat();
		b.shininess = readFloat();
		b.blend = readInt();
		b.fx = readInt();

		auto readId = [this]()
		{
			// Starts at -1 so that a read at the end of the file means no texture; the 0 from
			// readInt would name the first one.
			s32 id = -1;
			B3DFile->read(&id, 4);
			return id;
		};
		for (u32 i = 0; i < m; ++i)
		{
			const s32 id = readId();
			// As an unsigned number a negative id is larger than the list, so one comparison
			// rejects both kinds of bad id.
			b.Textures[i] = static_cast<u32>(id) < Textures.size() ? id : -1;
		}
		// Ids past the fourth are read as far as the chunk has them.
		for (u32 i = m; i < n && insideChunk(); ++i)
			if (readId() != -1 && ShowWarning)
			{
				os::Printer::log("Too many textures used in one material", B3DFile->getFileName(),
				                 ELL_WARNING);
				ShowWarning = false;
			}

		// With m of 2 or more, a gap this swap leaves in front is closed by the loop below.
		if (b.Textures[0] != -1 && (Textures[static_cast<size_t>(b.Textures[0])].Flags & 0x10000))
			core::swap(b.Textures[0], b.Textures[1]);

		// Closes gaps and keeps the order. With m = 4, {-1, 5, -1, 7} becomes {-1, 5, 7, -1} at i
		// = 3 and {5, 7, -1, -1} at i = 1. The choice of material type looks at slots 0 and 1 and
		// relies on this.
		for (u32 i = m; i > 0; --i)
			for (u32 j = i - 1; j + 1 < m; ++j)
				if (b.Textures[j + 1] != -1 && b.Textures[j] == -1)
				{
					b.Textures[j] = b.Textures[j + 1];
					b.Textures[j + 1] = -1;
				}

		video::SMaterial& material = b.Material;
		// The first match decides: two textures come before the flags of the first one, and brush
		// alpha on its own comes last. The blended types turn depth writing off, so that surfaces
		// drawn later behind them still show.
		if (b.Textures[1] != -1)
		{
			if (b.alpha != 1.f)
			{
				material.setMaterialType(video::EMT_TRANSPARENT_VERTEX_ALPHA);
				material.setFlag(video::EMF_ZWRITE_ENABLE, false);
			}
			else
			{
				material.setMaterialType(Textures[static_cast<size_t>(b.Textures[1])].Blend == 5
				                             ? video::EMT_LIGHTMAP_M2
				                             : video::EMT_LIGHTMAP);
				material.setFlag(video::EMF_LIGHTING, false);
			}
		}
		else if (b.Textures[0] != -1 && (Textures[static_cast<size_t>(b.Textures[0])].Flags & 0x2))
		{
			material.setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL);
			material.setFlag(video::EMF_ZWRITE_ENABLE, false);
		}
		else if (b.Textures[0] != -1 && (Textures[static_cast<size_t>(b.Textures[0])].Flags & 0x4))
			material.setMaterialType(video::EMT_TRANSPARENT_ALPHA_CHANNEL_REF);
		else if (b.Textures[0] != -1 && (Textures[static_cast<size_t>(b.Textures[0])].Flags & (0x40 | 0x80)))
			material.setMaterialType(video::EMT_SPHERE_MAP);
		else if (b.alpha != 1.f)
		{
			material.setMaterialType(video::EMT_TRANSPARENT_VERTEX_ALPHA);
			material.setFlag(video::EMF_ZWRITE_ENABLE, false);
		}
		else
			material.setMaterialType(video::EMT_SOLID);

		const video::SColor diffuse(
		    video::colorChannelFromFloat(b.alpha), video::colorChannelFromFloat(b.red),
		    video::colorChannelFromFloat(b.green), video::colorChannelFromFloat(b.blue));
		material.setDiffuseColor(diffuse);
		if (b.fx & 1)
		{
			material.setAmbientColor(video::SColor(255, 255, 255, 255));
			material.setFlag(video::EMF_LIGHTING, false);
		}
		else
			material.setAmbientColor(diffuse);
		if (b.fx & 4)
			material.setFlag(video::EMF_GOURAUD_SHADING, false);
		if (b.fx & 0x10)
			material.setFlag(video::EMF_BACK_FACE_CULLING, false);
		material.setShininess(b.shininess);
	}
	B3dStack.pop_back();
	return true;
}

// Fills a brush's texture slots when a mesh needs it. Slots that already have a texture are
// skipped, so repeated calls for one brush cost little. Without a driver the material stays
// untextured.
void CB3DMeshFileLoader::loadTextures(SB3dMaterial& material) const
{
	video::IVideoDriver* driver = SceneManager ? SceneManager->getVideoDriver() : nullptr;
	if (!driver)
		return;
	// Both options belong to the driver and affect other textures too. They are restored at the
	// end, so a return added in between would leave them changed.
	const bool previous32Bit = driver->getOption(video::EDO_TEXTURE_32_BIT);
	const bool previousMipMaps = driver->getOption(video::EDO_CREATE_MIPMAPS);
	driver->setOption(video::EDO_TEXTURE_32_BIT, true);

	for (u32 i = 0; i < video::MATERIAL_MAX_TEXTURES; ++i)
	{
		if (material.Textures[i] < 0)
			continue;
		const SB3dTextureEntry& entry = Textures[static_cast<size_t>(material.Textures[i])];
		if (entry.TextureName.empty() || material.Material.getTexture(i))
			continue;
		// Has to be set before getTexture, as it applies when the texture is created.
		driver->setOption(video::EDO_CREATE_MIPMAPS, (entry.Flags & 0x8) != 0);
		video::ITexture* texture = driver->getTexture(entry.TextureName);
		material.Material.setTexture(i, texture);
		if (texture)
		{
			if ((entry.Flags & 0x10) && texture->getWrapS() != video::ETC_CLAMP)
				texture->setWrapS(video::ETC_CLAMP);
			if ((entry.Flags & 0x20) && texture->getWrapT() != video::ETC_CLAMP)
				texture->setWrapT(video::ETC_CLAMP);
		}
	}

	driver->setOption(video::EDO_CREATE_MIPMAPS, previousMipMaps);
	driver->setOption(video::EDO_TEXTURE_32_BIT, previous32Bit);
}

// Reads up to a zero byte, which is consumed but not stored. The end of the file ends the string
// as well.
core::stringc CB3DMeshFileLoader::readString()
{
	core::stringc text;
	c8 c;
	while (B3DFile->read(&c, 1) == 1 && c != 0)
		text += c;
	return text;
}

core::stringc CB3DMeshFileLoader::stripPathFromString(const core::stringc& string, bool returnPath) const
{
	const s32 slash = string.findLast('/');
	const s32 backSlash = string.findLast('\\');
	const s32 last = core::max_(slash, backSlash);
	if (last < 0)
		return returnPath ? core::stringc() : string;
	if (returnPath)
		return string.subString(0, last + 1);
	return string.subString(static_cast<u32>(last + 1), static_cast<s32>(string.size()) - last - 1);
}
} // namespace zov::scene
