#pragma once

// Driver binding of the batching GL drivers; adds nothing to the interface but
// marks bindings that may point into a compiled batch.
#include "video/IDriverBinding.h"

namespace zov::video
{
class IBatchBinding : public IDriverBinding
{
};
} // namespace zov::video
