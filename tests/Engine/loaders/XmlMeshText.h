/*
 * Builds mesh files as plain strings: callers fill XmlBuffer records, by hand or through xmlCube,
 * and xmlMesh wraps them in one mesh element in list order. Text goes in unescaped and counts are
 * written as given, so a record can describe a malformed file as easily as a valid one.
 */
#pragma once

// Writes XML mesh files for the loader tests and fuzz seeds.
#include <string>
#include <vector>

namespace zov::test
{
struct XmlBuffer
{
	std::string material; // inner elements of "material"; none when empty
	std::string type = "standard";
	int vertexCount = 0;
	std::string vertices;
	int indexCount = 0;
	std::string indices;
	bool materialAfterVertices = false;
};

inline std::string xmlMesh(const std::vector<XmlBuffer>& buffers)
{
	std::string out = "<?xml version=\"1.0\"?>\n<mesh xmlns=\"http://zov.invalid/mesh\" version=\"1.0\">\n";
	// The box is the same whatever the vertices are; a cube of edge 4 reaches from -2 to 2 and
	// does not match it.
	out += "<boundingBox minEdge=\"0 0 0\" maxEdge=\"1 1 1\" />\n";
	for (const XmlBuffer& b : buffers)
	{
		const std::string material = b.material.empty() ? "" : "<material>\n" + b.material + "</material>\n";
		out += "<buffer>\n";
		if (!b.materialAfterVertices)
			out += material;
		out += "<vertices type=\"" + b.type + "\" vertexCount=\"" + std::to_string(b.vertexCount) + "\">\n" +
		       b.vertices + "</vertices>\n";
		out += "<indices indexCount=\"" + std::to_string(b.indexCount) + "\">\n" + b.indices + "</indices>\n";
		if (b.materialAfterVertices)
			out += material;
		out += "</buffer>\n";
	}
	return out + "</mesh>\n";
}

// A white cube of edge `size` around the origin: 8 vertices, 12 triangles.
inline XmlBuffer xmlCube(float size)
{
	const float h = size / 2;
	XmlBuffer b;
	b.material = "<enum name=\"Type\" value=\"solid\" />\n<bool name=\"Lighting\" value=\"false\" />\n"
	             "<bool name=\"BackfaceCulling\" value=\"false\" />\n";
	b.vertexCount = 8;
	for (int i = 0; i < 8; ++i)
	{
		// Bits 0, 1 and 2 of i choose the signs of x, y and z: i = 5 gives (h, -h, h).
		const float x = (i & 1) ? h : -h, y = (i & 2) ? h : -h, z = (i & 4) ? h : -h;
		b.vertices += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) +
		              " 0.0 0.0 -1.0 ffffffff 0.0 0.0\n";
	}
	const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
	                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
	// Corners are listed in order round the face, so a fan from the first splits it: {0, 1, 3, 2}
	// gives 0 1 3 and 0 3 2.
	for (const auto& f : faces)
		for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]})
			b.indices += std::to_string(k) + " ";
	b.indexCount = 36;
	return b;
}
} // namespace zov::test
