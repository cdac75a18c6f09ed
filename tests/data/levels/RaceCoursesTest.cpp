// The seven compiled space races are seven courses: no two share more than a
// third of their course and scenery records (rocks, bubbles, balls and shields
// where they lie, stars where they stand, the clouds; the cast every race
// needs, the manager, hero, rival and rings, is left out), each race is
// longer than the one before, and each places clouds and stars.
#include "Game/LevelData/ActorFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

namespace fs = std::filesystem;

namespace
{
constexpr int kRaces = 7;
constexpr int kStar = 123;
constexpr std::array<int, 3> kClouds = {31, 41, 134};
// The word that gives a star its kind.
constexpr int kStarKind = 8;

using Record = std::tuple<int, int, int, int>;

struct Course
{
	std::map<Record, int> records;
	int size = 0;
	// The smallest POSY of a course object: the farthest one ahead.
	int farthest = 0;
	int clouds = 0;
	int stars = 0;
};

Course ReadCourse(int race, std::string& error)
{
	const std::string name = "space_" + std::to_string(race);
	std::ifstream in(fs::path(QM_DATA_DIR) / "levels" / name / (name + ".act"), std::ios::binary);
	const std::string bytes{std::istreambuf_iterator<char>(in), {}};
	Course course;
	const bool read = ActorFileReader::ReadBinary(
	    reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
	    [&](const ActorRecord& r)
	    {
		    const int cls = r.words[ActorRecord::CLASS_ID];
		    const bool object = cls >= 16 && cls <= 19;
		    const bool cloud = std::find(kClouds.begin(), kClouds.end(), cls) != kClouds.end();
		    if (!object && !cloud && cls != kStar)
			    return true;
		    ++course.records[{cls, r.words[ActorRecord::POSX], r.words[ActorRecord::POSY],
		                      cls == kStar ? r.words[kStarKind] : 0}];
		    ++course.size;
		    if (object)
			    course.farthest = std::min<int>(course.farthest, r.words[ActorRecord::POSY]);
		    course.clouds += cloud;
		    course.stars += cls == kStar;
		    return true;
	    },
	    error);
	if (!read && error.empty())
		error = name + ": unreadable actor file";
	return course;
}

int Shared(const Course& a, const Course& b)
{
	int shared = 0;
	for (const auto& [record, count] : a.records)
		if (const auto other = b.records.find(record); other != b.records.end())
			shared += std::min(count, other->second);
	return shared;
}
} // namespace

TEST(RaceCourses, SevenRacesAreSevenCoursesEachLongerThanTheLast)
{
	std::array<Course, kRaces> courses;
	for (int race = 1; race <= kRaces; ++race)
	{
		SCOPED_TRACE("space_" + std::to_string(race));
		std::string error;
		courses[race - 1] = ReadCourse(race, error);
		ASSERT_TRUE(error.empty()) << error;
		EXPECT_GT(courses[race - 1].size, 0);
		EXPECT_GT(courses[race - 1].clouds, 0);
		EXPECT_GT(courses[race - 1].stars, 0);
		if (race > 1)
		{
			EXPECT_LT(courses[race - 1].farthest, courses[race - 2].farthest)
			    << "no longer than the race before";
		}
	}
	for (int a = 0; a < kRaces; ++a)
		for (int b = a + 1; b < kRaces; ++b)
		{
			const int shared = Shared(courses[a], courses[b]);
			EXPECT_LE(3 * shared, std::min(courses[a].size, courses[b].size))
			    << "space_" << a + 1 << " and space_" << b + 1 << " share " << shared << " records";
		}
}
