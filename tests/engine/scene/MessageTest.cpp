/*
 * Checks which components a message sent by name reaches, with what argument, and what the send
 * returns. Handlers are listed in a per-class table that may chain to the base class's table, and
 * each handler appends a line with its object's name to one shared list. The tests send or
 * broadcast from Root, then compare that list and the returned flag, so a wrong receiver, order or
 * argument shows up as a different line.
 */
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/MessageTable.h"
#include "engine/testing/WorldTest.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::MessageArg;

// Handlers have no link to the fixture, so they record here. The list outlives each test, which is
// why SetUp clears it before building the objects.
std::vector<std::string> g_calls;

// It declares no message table. On Root it is added before Receiver, so a send has to get past it,
// and it also serves as the argument type that From accepts.
class Deaf : public engine::Behaviour {};

class Receiver : public engine::Behaviour {
public:
    const engine::MessageTable* messageTable() const override {
        // Being static, the table is built on the first call, shared by all Receivers, and still
        // valid after the pointer is returned.
        static const engine::MessageTable table{{
            {"Ping", &Receiver::Ping},
            {"Score", &Receiver::Score},
            {"Callback", &Receiver::Callback},
            {"From", &Receiver::From},
        }};
        return &table;
    }

private:
    void Ping() { g_calls.push_back(name() + ".Ping"); }
    void Score(int points) { g_calls.push_back(name() + ".Score " + std::to_string(points)); }
    void Callback(const std::string& text) { g_calls.push_back(name() + ".Callback " + text); }
    void From(Deaf* sender) { g_calls.push_back(name() + ".From " + (sender ? sender->name() : "null")); }
};

// Inherits Ping and adds one of its own.
class LoudReceiver : public Receiver {
public:
    const engine::MessageTable* messageTable() const override {
        // The qualified call fetches the base table without virtual dispatch. An unqualified one
        // would enter this same function again while the static is still being initialised.
        static const engine::MessageTable table{{{"Shout", &LoudReceiver::Shout}}, Receiver::messageTable()};
        return &table;
    }

private:
    void Shout() { g_calls.push_back(name() + ".Shout"); }
};

class Messages : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        g_calls.clear();
        root = GameObject::Create("Root");
        root->AddComponent<Deaf>();
        root->AddComponent<Receiver>();
        child = GameObject::Create("Child", root->transform());
        child->AddComponent<LoudReceiver>();
        GameObject* off = GameObject::Create("Off", root->transform());
        // A broadcast that wrongly reached inactive objects would add a line such as "Off.Ping".
        off->AddComponent<Receiver>();
        off->SetActive(false);
    }
    GameObject* root = nullptr;
    GameObject* child = nullptr;
};

struct MessageCase {
    const char* name;
    bool broadcast;
    const char* message;
    MessageArg arg;
    std::vector<std::string> calls;
    bool handled;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MessageCase.
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageCases : public Messages, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageCases, ReachOnlyTheComponentsThatHandleThem) {
    const MessageCase& c = GetParam();
    bool handled =
        c.broadcast ? root->BroadcastMessage(c.message, c.arg) : root->SendMessage(c.message, c.arg);
    // Comparing whole lists also catches a handler that ran twice or in the wrong order.
    EXPECT_EQ(g_calls, c.calls) << c.name;
    EXPECT_EQ(handled, c.handled) << c.name;
}

// Each case is a separate test with a fresh tree, and an empty argument means none is passed. Only
// LoudReceiver on Child handles "Shout", so sending it to Root returns false with no calls, while
// broadcasting it gives "Child.Shout" and true.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageCases,
    ::testing::Values(
        MessageCase{"send without an argument, skipping a class without handlers",
                    false,
                    "Ping",
                    {},
                    {"Root.Ping"},
                    true},
        MessageCase{"send with an int", false, "Score", 5, {"Root.Score 5"}, true},
        MessageCase{"send with a text", false, "Callback", std::string("ok"), {"Root.Callback ok"}, true},
        MessageCase{"send stays on the object", false, "Shout", {}, {}, false},
        MessageCase{"broadcast reaches active descendants and inherited handlers",
                    true,
                    "Ping",
                    {},
                    {"Root.Ping", "Child.Ping"},
                    true},
        MessageCase{"broadcast of a handler only a child has", true, "Shout", {}, {"Child.Shout"}, true},
        MessageCase{"a name nobody handles is silent", true, "Nothing", {}, {}, false}));

TEST_F(Messages, AComponentArgumentReachesAHandlerOfItsClassOnly) {
    EXPECT_TRUE(root->SendMessage("From", root->GetComponent<Deaf>()));
    // A null component still counts as a component argument: the handler runs with null and the
    // send reports true.
    EXPECT_TRUE(root->SendMessage("From", static_cast<engine::Component*>(nullptr)));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Root.From Root", "Root.From null"}));
    g_calls.clear();
    // A Receiver is a component but not a Deaf, so From is not called, just as for the int below.
    EXPECT_FALSE(root->SendMessage("From", root->GetComponent<Receiver>()));
    EXPECT_FALSE(root->SendMessage("From", 3));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Messages, AnArgumentOfTheWrongKindIsLoggedAndNotDelivered) {
    EXPECT_FALSE(root->SendMessage("Score", std::string("five")));
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "SendMessage 'Score' to 'Root'"));
}

}  // namespace
}  // namespace scenetest
