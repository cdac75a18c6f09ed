#pragma once
// Reads a class's tuning struct from its Lua table, one row per key: the key's
// name and the member it fills. The rows live in the class's *Tuning.cpp as
//   constexpr char k<Name>TuningTable[] = "<lua function>";
//   constexpr TuningRow<CStruct> k<Name>TuningRows[] = {{"KEY", &CStruct::member}, ...};
// (an element of an array member is named by a function answering it)
// and the data build reads those same lines (check_config.lua), so a key
// that the script lacks or that is typed wrong here fails the build.
#include "Common/ConfigValue.h"

#include <cmath>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

template <typename T>
struct TuningRow
{
	const char* key;
	std::variant<int T::*, float T::*, float& (*)(T&)> member;
};

// The value a row names in `tuning`.
template <typename T, typename M>
auto& TuningField(T& tuning, M member)
{
	if constexpr (std::is_member_object_pointer_v<M>)
		return tuning.*member;
	else
		return member(tuning);
}

// Fills every member the rows name from the table the Lua function `table`
// returns. A key the table lacks (or holds as no number) reads as 0, and so
// does every key while no script runs. Answers the keys the table lacks, in
// row order.
template <typename T>
std::vector<const char*> ReadTuning(T& tuning, const char* table, std::span<const TuningRow<T>> rows)
{
	std::vector<const char*> missing;
	if (!L)
	{
		for (const TuningRow<T>& row : rows)
			std::visit([&](auto member) { TuningField(tuning, member) = {}; }, row.member);
		return missing;
	}
	const lua_tinker::table t = lua_tinker_ext::call<lua_tinker::table>(L, table);
	for (const TuningRow<T>& row : rows)
	{
		if (std::isnan(t.get<double>(row.key, std::nan(""))))
			missing.push_back(row.key);
		std::visit(
		    [&](auto member)
		    {
			    auto& field = TuningField(tuning, member);
			    using V = std::remove_reference_t<decltype(field)>;
			    field = t.get<V>(row.key, V());
		    },
		    row.member);
	}
	return missing;
}
