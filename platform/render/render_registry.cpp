/*
 * Holds the one process-wide registry, constructed on the first call.
 */
#include "platform/render/render_registry.h"

namespace engine {

RenderRegistry& RenderRegistry::Get() {
    static RenderRegistry registry;
    return registry;
}

}  // namespace engine
