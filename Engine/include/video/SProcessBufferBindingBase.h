#pragma once

// Common base of the driver bindings that own process-buffer memory; `Derived`
// is the binding class itself. Adds no operations: it marks the bindings whose
// memory the driver's process-buffer calls manage.
namespace zov::video
{
template <class Derived, class Base>
struct SProcessBufferBindingBase : public Base
{
};
} // namespace zov::video
