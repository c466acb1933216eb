/*
 * Resolves a field by its pointer type, keeping a live instance and looking again once it has
 * ended.
 */
#include "engine/scene/injection.h"

#include "engine/base/failure.h"

namespace oncoming {

void InjectedField::Fill(const Bindings& bindings) {
    if (*this) return;
    instance_ = bindings.Find(pointerType_);
    if (!*this) throw std::logic_error("no installer of this scene binds " + TypeName(pointerType_));
}

}  // namespace oncoming
