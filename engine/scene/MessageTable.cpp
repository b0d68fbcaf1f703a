/*
 * Finds a message's handler by name, searching the class's own table before those of its bases.
 */
#include "engine/scene/MessageTable.h"

#include <algorithm>

namespace engine {

MessageTable::MessageTable(std::initializer_list<Entry> entries, const MessageTable* base)
    : m_entries(entries), m_base(base) {}

MessageTable::Result MessageTable::Invoke(Component& target, std::string_view name,
                                          const MessageArg& arg) const {
    for (const MessageTable* table = this; table; table = table->m_base) {
        auto it = std::find_if(table->m_entries.begin(), table->m_entries.end(),
                               [&](const Entry& e) { return e.name == name; });
        // The first name match decides: if its argument does not fit, a base handler of the same
        // name is not tried.
        if (it != table->m_entries.end())
            return it->call(target, arg) ? Result::Handled : Result::WrongArgument;
    }
    return Result::NoHandler;
}

}  // namespace engine
