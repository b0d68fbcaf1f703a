#include "core/GameServiceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "core/CurrentEventManager.h"
#include "core/event/OnSystemServiceLoadedEvent.h"
#include "engine/runtime/Time.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame {
namespace {

using Bubble::Event::OnSystemServiceLoadedEvent;
using engine::GameObject;

using Journal = std::vector<std::string>;

void Note(Journal& journal, const std::string& what) {
    journal.push_back(std::to_string(engine::Time::frameCount()) + " " + what);
}

// A service whose phases last a given number of frames (0: done in the first step); it notes with the
// frame number when it is initialised and when each phase starts.
class TimedService : public SystemService {
public:
    Journal* journal = nullptr;
    int priority = 0;
    int preSetupFrames = 0;
    int setupFrames = -1;  // below 0: never finishes

    int InitPriority() const override { return priority; }
    void Init(KelvoGame::EventDispatcher& e) override {
        SystemService::Init(e);
        Note(*journal, name() + " init");
    }
    engine::Routine PreSetupAsync() override {
        Note(*journal, name() + " pre-set-up");
        co_yield Frames(preSetupFrames);
        OnFinishPreSetup();
    }
    engine::Routine SetupAsync() override {
        Note(*journal, name() + " set-up");
        co_yield Frames(setupFrames);
        OnFinishSetup();
    }

private:
    // Counted by frame number, so it ends `frames` frames after the one it started in, whatever
    // phase started it.
    static engine::Routine Frames(int frames) {
        if (frames < 0) co_yield engine::Wait::Until(&Never);
        const int end = engine::Time::frameCount() + frames;
        while (engine::Time::frameCount() < end)
            co_yield engine::Wait::NextFrame;
    }
    static bool Never() { return false; }
};

// The app's part: on its first frame it runs the manager's start-up and waits for its end.
class Boot : public engine::Behaviour {
public:
    engine::Ref<GameServiceManager> manager;
    engine::Ref<Bubble::GameApp> app;
    Journal* journal = nullptr;

private:
    void Start() override { StartRoutine(Run()); }
    engine::Routine Run() {
        co_yield manager->StartRoutine(manager->StartLoadServices(app));
        Note(*journal, "all loaded");
    }
};

struct ServicePlan {
    const char* name;
    int priority = 0;
    int preSetupFrames = 0;
    int setupFrames = 0;
    bool enabled = true;
    bool active = true;
};

class ServiceStartup : public engine::testing::WorldTest {
protected:
    void SetUp() override { CurrentEventManager::Subscribe(this, &ServiceStartup::OnLoaded); }
    void TearDown() override {
        CurrentEventManager::Unsubscribe(this, &ServiceStartup::OnLoaded);
        WorldTest::TearDown();
    }

    // The kernel's service object with the manager, one child object per service in the given order,
    // and the app beside it.
    void Build(const std::vector<ServicePlan>& plans) {
        GameObject* root = GameObject::Create("Services");
        manager = root->AddComponent<GameServiceManager>();
        for (const ServicePlan& plan : plans) {
            GameObject* child = GameObject::Create(plan.name, root->transform());
            auto* service = child->AddComponent<TimedService>();
            service->journal = &journal;
            service->priority = plan.priority;
            service->preSetupFrames = plan.preSetupFrames;
            service->setupFrames = plan.setupFrames;
            service->SetEnabled(plan.enabled);
            child->SetActive(plan.active);
            services.push_back(service);
        }
        app = GameObject::Create("GameApp")->AddComponent<Bubble::GameApp>();
        // Read as already started, so the app's own start-up stays out and Boot drives the services.
        app->m_isKernelLoaded = true;
        auto* boot = app->gameObject()->AddComponent<Boot>();
        boot->manager = manager;
        boot->app = app;
        boot->journal = &journal;
    }

    void OnLoaded(const OnSystemServiceLoadedEvent& e) { Note(journal, "loaded " + e.service->name()); }

    Journal journal;
    GameServiceManager* manager = nullptr;
    Bubble::GameApp* app = nullptr;
    std::vector<TimedService*> services;
};

struct StartupCase {
    const char* name;
    std::vector<ServicePlan> services;  // in hierarchy order
    Journal expected;
};

std::ostream& operator<<(std::ostream& os, const StartupCase& c) {
    return os << c.name;
}

class StartupOrder : public ServiceStartup, public testing::WithParamInterface<StartupCase> {};

// The app starts the services in its first frame, so frame 1 is the frame the start-up begins in.
TEST_P(StartupOrder, RunsPhasesGroupByGroup) {
    Build(GetParam().services);
    StepFrames(10);

    EXPECT_EQ(journal, GetParam().expected);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Info, "all service is loaded"));
    EXPECT_EQ(logs().ErrorCount(), 0);
    EXPECT_EQ(manager->GameApplication(), app);
    EXPECT_TRUE(manager->PreSetupIsComplete());
    EXPECT_FALSE(manager->SetupIsComplete()) << "the manager never runs its own set-up";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupOrder,
    testing::Values(StartupCase{"priorities 0, 0 and 5, all done in their first step, cost no frame",
                                {{"Late", 5}, {"A"}, {"B"}},
                                {"1 A init", "1 B init", "1 Late init", "1 A pre-set-up", "1 B pre-set-up",
                                 "1 Late pre-set-up", "1 A set-up", "1 B set-up", "1 loaded A", "1 loaded B",
                                 "1 Late set-up", "1 loaded Late", "1 all loaded"}},
                    StartupCase{"a three-frame pre-set-up holds the later group and every set-up",
                                {{"A", 0, 3}, {"B"}, {"Late", 5}},
                                {"1 A init", "1 B init", "1 Late init", "1 A pre-set-up", "1 B pre-set-up",
                                 "4 Late pre-set-up", "4 A set-up", "4 B set-up", "4 loaded A", "4 loaded B",
                                 "4 Late set-up", "4 loaded Late", "4 all loaded"}},
                    StartupCase{"a two-frame set-up: its neighbour is announced at once, it when done",
                                {{"A", 0, 0, 2}, {"B"}},
                                {"1 A init", "1 B init", "1 A pre-set-up", "1 B pre-set-up", "1 A set-up",
                                 "1 B set-up", "1 loaded B", "3 loaded A", "3 all loaded"}},
                    StartupCase{"no services: both phases end at once", {}, {"1 all loaded"}},
                    StartupCase{"a disabled service and one on an inactive object take no part",
                                {{"Off", 0, 0, 0, false}, {"A"}, {"Hidden", 0, 0, 0, true, false}},
                                {"1 A init", "1 A pre-set-up", "1 A set-up", "1 loaded A", "1 all loaded"}}));

TEST_F(ServiceStartup, ServiceThatNeverFinishesHoldsTheStartUpUntilDestroyed) {
    Build({{"Stuck", 0, 0, -1}, {"A"}, {"Late", 5}});
    StepFrames(30);
    EXPECT_EQ(journal.back(), "1 loaded A");
    EXPECT_FALSE(logs().Contains("all service is loaded"));

    engine::Object::Destroy(services[0]->gameObject());
    StepFrames(2);
    EXPECT_EQ(journal, (Journal{"1 Stuck init", "1 A init", "1 Late init", "1 Stuck pre-set-up",
                                "1 A pre-set-up", "1 Late pre-set-up", "1 Stuck set-up", "1 A set-up",
                                "1 loaded A", "32 Late set-up", "32 loaded Late", "32 all loaded"}));
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Warning, "service 'Stuck' was destroyed during its start-up"));
}

// A start that stalls says which services it waits for, every few seconds, never the ones that are done.
TEST_F(ServiceStartup, ServiceThatNeverFinishesIsNamedEveryFewSeconds) {
    Build({{"Stuck", 0, 0, -1}, {"A"}, {"AlsoStuck", 0, 0, -1}});
    const auto warnings = [this] {
        return std::count_if(logs().lines().begin(), logs().lines().end(), [](const auto& line) {
            return line.text.find("start-up still waits") != std::string::npos;
        });
    };
    StepFrames(299);  // 1/60 s frames: not yet 5 seconds
    EXPECT_EQ(warnings(), 0);
    StepFrames(2);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "start-up still waits after 5 seconds for 'Stuck', 'AlsoStuck'"));
    EXPECT_FALSE(logs().Contains(engine::LogLevel::Warning, "'A'"));
    StepFrames(300);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "after 10 seconds"));
    EXPECT_EQ(warnings(), 2);
}

}  // namespace
}  // namespace KelvoGame
