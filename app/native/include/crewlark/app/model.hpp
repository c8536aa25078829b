#pragma once
// The status of the optional language model, and the slot its assistant would fill. The engine
// has a `model` module of shared records too; the application's names here carry a `Model` prefix
// where the engine already uses the plain word (`model::Status` is the engine's status word).

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "crewlark/app/guarded.hpp"
#include "crewlark/tiebreaker.hpp"

namespace crewlark::model {

enum class ModelState : uint8_t { Loading, Ready, Off };

// "Loading", "Ready", "Off": the state's name in notes and in the diagnostics text.
std::string_view debug_name(ModelState state);

// Copied whole when read.
struct ModelStatus {
    ModelState state = ModelState::Loading;
    std::string message;
    std::optional<double> load_seconds;
    std::optional<std::string_view> device;
    bool operator==(const ModelStatus&) const = default;
};

// What this build says about its model: it has none.
ModelStatus no_model_status();

// The process-wide status; starts Loading with an empty message.
inline app::Guarded<ModelStatus> STATUS;

// Replaces the status; does nothing once the status lock is poisoned.
void set(ModelStatus status);
// A copy of the status; Off with an empty message once the status lock is poisoned.
ModelStatus status();

// Holds the assistant that answers the engine's tiebreaker questions, filled at most once.
// Readers look without a lock. The program never fills it (it has no model loader); tests fill it
// with a scripted assistant that must outlive every reader (a static object).
class EngineSlot {
public:
    // True when this call filled the slot; false when it was filled already.
    bool fill(const matching::Tiebreaker& assistant) {
        const matching::Tiebreaker* expected = nullptr;
        return slot_.compare_exchange_strong(expected, &assistant);
    }
    // The assistant, or null while the slot is empty.
    const matching::Tiebreaker* get() const { return slot_.load(); }
    bool filled() const { return get() != nullptr; }
    // Tests only: empties the slot again so one test process can try both paths.
    void clear_for_tests() { slot_.store(nullptr); }

private:
    std::atomic<const matching::Tiebreaker*> slot_{nullptr};
};

inline EngineSlot ENGINE;

}  // namespace crewlark::model
