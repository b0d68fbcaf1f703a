#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

// One phase of a staged start-up, shared by the kernel's service manager and the scene loaders.
// Services sorted by priority form groups of equal priority; a group's step sequences are started
// together on the host, and the next group starts only once every service of this one reports its
// phase finished. The wait list is tested first in the frame the group started, so services that
// finish in their first step cost no frame; after that once a frame, with no time-out, but a group
// still waiting after kPendingWarningSeconds is named in a warning, and again every as many seconds.
template <typename TService>
class ServiceGroups {
public:
    using Start = engine::Routine (TService::*)();
    using Finished = bool (TService::*)() const;
    using Announce = engine::Delegate<void(TService&)>;

    static constexpr float kPendingWarningSeconds = 5.0f;

    ServiceGroups() = delete;

    // Lowest priority first; services of equal priority keep their hierarchy order.
    static void SortByPriority(std::vector<TService*>& services) {
        std::stable_sort(services.begin(), services.end(), [](const TService* a, const TService* b) {
            return a->InitPriority() < b->InitPriority();
        });
    }

    // Runs `start` of every service of `sorted`, group by group, on `host`, and waits on `finished`.
    // `announce`, when bound, hears of every service found finished, in the order they were started.
    // The phase ends with its host, whose end stops the services' step sequences too.
    static engine::Routine Run(engine::Ref<engine::Behaviour> host, std::vector<engine::Ref<TService>> sorted,
                               Start start, Finished finished, Announce announce) {
        while (host) {
            // Frames pass between groups: a service destroyed meanwhile has no priority to read.
            std::erase_if(sorted, [](const engine::Ref<TService>& service) { return !service; });
            if (sorted.empty()) break;
            const int priority = sorted.front()->InitPriority();
            const auto groupEnd = std::find_if(sorted.begin(), sorted.end(), [priority](const auto& service) {
                return service->InitPriority() != priority;
            });
            std::vector<Waiting> waiting;
            for (auto it = sorted.begin(); it != groupEnd; ++it) {
                TService* service = it->get();
                waiting.push_back({*it, service->name(), host->StartRoutine((service->*start)())});
            }
            sorted.erase(sorted.begin(), groupEnd);
            const float started = engine::Time::unscaledTime();
            float nextWarning = started + kPendingWarningSeconds;
            while (host && !TakeFinished(*host, waiting, finished, announce)) {
                if (engine::Time::unscaledTime() >= nextWarning) {
                    WarnPending(waiting, engine::Time::unscaledTime() - started);
                    nextWarning += kPendingWarningSeconds;
                }
                co_yield engine::Wait::NextFrame;
            }
        }
    }

private:
    struct Waiting {
        engine::Ref<TService> service;
        std::string name;  // for the warning once it is gone
        engine::RoutineHandle routine;
    };

    static void WarnPending(const std::vector<Waiting>& waiting, float seconds) {
        std::string names;
        for (const Waiting& service : waiting)
            names += (names.empty() ? "'" : ", '") + service.name + "'";
        engine::Log::Warning("start-up still waits after ", static_cast<int>(seconds), " seconds for ",
                             names);
    }

    // One pass over the wait list from the front; true once it is empty.
    static bool TakeFinished(engine::Behaviour& host, std::vector<Waiting>& waiting, Finished finished,
                             const Announce& announce) {
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (!it->service) {
                // Its step sequence runs on the host and would resume on a destroyed service.
                host.StopRoutine(it->routine);
                engine::Log::Warning("service '", it->name, "' was destroyed during its start-up");
                it = waiting.erase(it);
            } else if ((it->service.get()->*finished)()) {
                if (announce) announce(*it->service);
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        return waiting.empty();
    }
};

}  // namespace KelvoGame
