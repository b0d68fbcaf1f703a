/*
 * A probe that turns the engine's hooks into lines of text for the scene tests. Recorders that
 * share one list show the order of hooks across objects, and an action stored under a hook's name
 * lets a test act from inside that hook.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace scenetest {

// Writes every hook it receives as "<label>.<Hook>" into a shared list, then runs the action
// given for that hook, if any.
class HookRecorder : public engine::Behaviour {
public:
    // The list is borrowed and must live as long as hooks can arrive, OnDestroy included.
    HookRecorder(std::vector<std::string>* log, std::string label) : m_log(log), m_label(std::move(label)) {}

    // Keys are the recorded names without the label, so a pause notice is found under "Pause" or
    // "Resume".
    std::map<std::string, std::function<void()>> actions;

private:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }

    void Record(const std::string& hook) {
        m_log->push_back(m_label + "." + hook);
        // The hook is recorded before its action runs, so hooks caused by the action come after it
        // in the list. The action stays in place and runs at each later call too.
        if (auto it = actions.find(hook); it != actions.end()) it->second();
    }

    std::vector<std::string>* m_log;
    std::string m_label;
};

}  // namespace scenetest
