#pragma once
// Builds the trigger of a trigger-file record: the class its type names,
// filled from the record's box, id, flags and own elements. A kind it does
// not build (the treasure box) stands as a placeholder.
#include <memory>

class CTrigger;
struct TriggerRecord;

class CTriggerFactory final
{
public:
	static std::unique_ptr<CTrigger> Create(const TriggerRecord& record);
};
