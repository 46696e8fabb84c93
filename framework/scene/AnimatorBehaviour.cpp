/*
 * Supplies the empty default animation that subclasses override with their own jobs.
 */
#include "framework/scene/AnimatorBehaviour.h"

namespace Game::Utils {

Job::JobSetPtr AnimatorBehaviour::Play() {
    return Job::Sequence();
}

} // namespace Game::Utils
