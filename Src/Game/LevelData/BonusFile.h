#pragma once
// Reads and writes a level's pickup file (wide XML, root `Bonuses`): per
// pickup a `Bonus` followed by three elements `CLASS_ID`, `POSX`, `POSY`.
#include "io/IXMLWriter.h"
#include "io/IZovXMLReader.h"
#include <string>
#include <vector>

class BonusFile
{
public:
	struct Pickup
	{
		int classId = 0;
		int x = 0;
		int y = 0;
		bool operator==(const Pickup&) const = default;
	};

	// Appends the file's pickups. A `data` that is not a decimal integer or a
	// `Bonus` whose three elements the file lacks stops with a reason.
	static bool Read(zov::io::IXMLReader& reader, std::vector<Pickup>& pickups, std::string& error);
	static void Write(zov::io::IXMLWriter& writer, const std::vector<Pickup>& pickups);
};
