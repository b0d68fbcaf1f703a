#pragma once
#include <string>
#include <utility>

namespace engine {

// A handle to an object of the host platform (a Java object on Android): its class and the host's
// number for it. A default handle names no object.
class HostObject {
public:
    HostObject() = default;
    HostObject(std::string className, int id) : m_className(std::move(className)), m_id(id) {}

    const std::string& className() const { return m_className; }
    int id() const { return m_id; }
    explicit operator bool() const { return m_id != 0; }
    bool operator==(const HostObject&) const = default;

private:
    std::string m_className;
    int m_id = 0;
};

}  // namespace engine
