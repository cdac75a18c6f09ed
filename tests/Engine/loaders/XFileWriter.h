#pragma once

// Writes DirectX ".x" files for the loader tests and fuzz seeds: one object
// tree rendered either as text or as the binary token stream.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zov::test
{
struct XItem;

// A data object; an empty type writes a "{ name }" reference.
struct XObject
{
	std::string type;
	std::string name;
	std::vector<XItem> body;
};

// One part of an object body. Number runs are written in text with the
// suffixes given per number (the last one repeating; ";" when none are given)
// and in binary as one integer or float list.
struct XItem
{
	enum Kind
	{
		Object,
		Ints,
		Floats,
		Text, // text form only
		String
	} kind;
	XObject object;
	std::vector<double> numbers;
	std::vector<std::string> suffixes;
	std::string text;

	static XItem obj(XObject o) { return {Object, std::move(o), {}, {}, {}}; }
	static XItem ints(std::vector<double> v, std::vector<std::string> s = {})
	{
		return {Ints, {}, std::move(v), std::move(s), {}};
	}
	static XItem floats(std::vector<double> v, std::vector<std::string> s = {})
	{
		return {Floats, {}, std::move(v), std::move(s), {}};
	}
	static XItem raw(std::string t) { return {Text, {}, {}, {}, std::move(t)}; }
	static XItem str(std::string t) { return {String, {}, {}, {}, std::move(t)}; }
};

inline void writeText(std::string& out, const XObject& o)
{
	if (o.type.empty())
	{
		out += "{ " + o.name + " }\n";
		return;
	}
	out += o.type + (o.name.empty() ? "" : " " + o.name) + " {\n";
	for (const XItem& item : o.body)
		switch (item.kind)
		{
		case XItem::Object:
			writeText(out, item.object);
			break;
		case XItem::Ints:
		case XItem::Floats:
			for (size_t i = 0; i < item.numbers.size(); ++i)
			{
				out += item.kind == XItem::Ints ? std::to_string(static_cast<long long>(item.numbers[i]))
				                                : std::to_string(item.numbers[i]);
				out += item.suffixes.empty() ? ";" : item.suffixes[std::min(i, item.suffixes.size() - 1)];
			}
			out += "\n";
			break;
		case XItem::Text:
			out += item.text;
			break;
		case XItem::String:
			out += "\"" + item.text + "\";\n";
			break;
		}
	out += "}\n";
}

inline std::string xText(const std::vector<XObject>& objects)
{
	std::string out = "xof 0303txt 0032\n";
	for (const XObject& o : objects)
		writeText(out, o);
	return out;
}

inline void put16(std::string& out, uint16_t v)
{
	out += static_cast<char>(v & 0xff);
	out += static_cast<char>(v >> 8);
}

inline void put32(std::string& out, uint32_t v)
{
	for (int i = 0; i < 4; ++i)
		out += static_cast<char>((v >> (8 * i)) & 0xff);
}

inline void putName(std::string& out, const std::string& name)
{
	put16(out, 1);
	put32(out, static_cast<uint32_t>(name.size()));
	out += name;
}

inline void writeBinary(std::string& out, const XObject& o, bool doubles)
{
	if (o.type.empty())
	{
		put16(out, 10);
		putName(out, o.name);
		put16(out, 11);
		return;
	}
	putName(out, o.type);
	if (!o.name.empty())
		putName(out, o.name);
	put16(out, 10);
	for (const XItem& item : o.body)
		switch (item.kind)
		{
		case XItem::Object:
			writeBinary(out, item.object, doubles);
			break;
		case XItem::Ints:
			put16(out, 6);
			put32(out, static_cast<uint32_t>(item.numbers.size()));
			for (double v : item.numbers)
				put32(out, static_cast<uint32_t>(static_cast<int64_t>(v)));
			break;
		case XItem::Floats:
			put16(out, 7);
			put32(out, static_cast<uint32_t>(item.numbers.size()));
			for (double v : item.numbers)
			{
				char bytes[8];
				const float f = static_cast<float>(v);
				if (doubles)
					std::memcpy(bytes, &v, 8);
				else
					std::memcpy(bytes, &f, 4);
				out.append(bytes, doubles ? 8 : 4);
			}
			break;
		case XItem::Text:
			break;
		case XItem::String:
			put16(out, 2);
			put32(out, static_cast<uint32_t>(item.text.size()));
			out += item.text;
			put16(out, 20);
			break;
		}
	put16(out, 11);
}

inline std::string xBinary(const std::vector<XObject>& objects, bool doubles = false)
{
	std::string out = doubles ? "xof 0303bin 0064" : "xof 0303bin 0032";
	for (const XObject& o : objects)
		writeBinary(out, o, doubles);
	return out;
}

// Diffuse RGBA, power, specular RGB, emissive RGB, then further children.
inline XObject xMaterial(double r, double g, double b, double a, std::vector<XItem> children = {})
{
	XObject m{"Material", "", {}};
	m.body.push_back(XItem::floats({r, g, b, a}, {";", ";", ";", ";;"}));
	m.body.push_back(XItem::floats({0.0}, {";"}));
	m.body.push_back(XItem::floats({0, 0, 0}, {";", ";", ";;"}));
	m.body.push_back(XItem::floats({0, 0, 0}, {";", ";", ";;"}));
	for (XItem& c : children)
		m.body.push_back(std::move(c));
	return m;
}

// Material numbers per face and the materials (objects or references).
inline XItem xMaterialList(const std::vector<int>& perFace, std::vector<XObject> materials)
{
	XObject list{"MeshMaterialList", "", {}};
	list.body.push_back(
	    XItem::ints({static_cast<double>(materials.size()), static_cast<double>(perFace.size())}));
	std::vector<double> numbers(perFace.begin(), perFace.end());
	std::vector<std::string> suffixes(numbers.size(), ",");
	if (!suffixes.empty())
		suffixes.back() = ";;";
	list.body.push_back(XItem::ints(numbers, suffixes));
	for (XObject& m : materials)
		list.body.push_back(XItem::obj(std::move(m)));
	return XItem::obj(std::move(list));
}

// Three numbers per vertex, then the faces (each a list of corners), then children.
inline XObject xMesh(const std::vector<std::vector<double>>& vertices,
                     const std::vector<std::vector<int>>& faces, std::vector<XItem> children = {})
{
	XObject mesh{"Mesh", "", {}};
	mesh.body.push_back(XItem::ints({static_cast<double>(vertices.size())}));
	std::vector<double> positions;
	std::vector<std::string> suffixes;
	for (size_t i = 0; i < vertices.size(); ++i)
	{
		positions.insert(positions.end(), vertices[i].begin(), vertices[i].end());
		suffixes.insert(suffixes.end(), {";", ";", i + 1 < vertices.size() ? ";," : ";;"});
	}
	mesh.body.push_back(XItem::floats(positions, suffixes));
	mesh.body.push_back(XItem::ints({static_cast<double>(faces.size())}));
	std::vector<double> numbers;
	suffixes.clear();
	for (size_t f = 0; f < faces.size(); ++f)
	{
		numbers.push_back(static_cast<double>(faces[f].size()));
		suffixes.push_back(";");
		for (size_t k = 0; k < faces[f].size(); ++k)
		{
			numbers.push_back(faces[f][k]);
			suffixes.push_back(k + 1 < faces[f].size() ? "," : (f + 1 < faces.size() ? ";," : ";;"));
		}
	}
	mesh.body.push_back(XItem::ints(numbers, suffixes));
	for (XItem& c : children)
		mesh.body.push_back(std::move(c));
	return mesh;
}

// A cube of edge `size` around the origin: 8 corners (bit 0 x, bit 1 y, bit 2
// z), six four-sided faces, the top face (+y) last, one material per face.
inline XObject xCube(double size, const std::vector<int>& faceMaterials, std::vector<XObject> materials)
{
	const double h = size / 2;
	std::vector<std::vector<double>> corners;
	for (int i = 0; i < 8; ++i)
		corners.push_back({(i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h});
	const std::vector<std::vector<int>> faces = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
	                                             {0, 2, 6, 4}, {1, 5, 7, 3}, {2, 3, 7, 6}};
	return xMesh(corners, faces, {xMaterialList(faceMaterials, std::move(materials))});
}
} // namespace zov::test
