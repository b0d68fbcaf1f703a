#pragma once
#include "core/List.h"
#include "core/ObjectPool.h"

namespace KelvoGame {

// One shared pool of lists per element type, for the work lists of turns and searches. A released list
// is cleared but keeps its capacity, so a warm pool hands out lists that do not allocate as they fill.
template <typename T>
class ListPool {
public:
    ListPool() = delete;

    static List<T>* Get() { return Pool().Get(); }
    // The list must not be used after this.
    static void Release(List<T>* list) { Pool().Release(list); }

private:
    static ObjectPool<List<T>>& Pool() {
        static ObjectPool<List<T>> pool(nullptr, [](List<T>* list) { list->clear(); });
        return pool;
    }
};

}  // namespace KelvoGame
