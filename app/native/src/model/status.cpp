/*
 * Keeps the model's status behind a lock, where set replaces it whole and status hands out a copy.
 */
#include "crewlark/app/model.hpp"

namespace crewlark::model {

std::string_view debug_name(ModelState state) {
    switch (state) {
        case ModelState::Loading: return "Loading";
        case ModelState::Ready: return "Ready";
        case ModelState::Off: break;
    }
    return "Off";
}

ModelStatus no_model_status() { return ModelStatus{ModelState::Off, "this build has no model", std::nullopt, std::nullopt}; }

void set(ModelStatus status) {
    auto lock = STATUS.lock();
    // A poisoned lock leaves the old status in place; status then reports Off without reading it.
    if (lock.poisoned()) return;
    *lock = std::move(status);
}

ModelStatus status() {
    auto lock = STATUS.lock();
    if (lock.poisoned()) return ModelStatus{ModelState::Off, {}, std::nullopt, std::nullopt};
    return *lock;
}

}  // namespace crewlark::model
