/*
 * Hands out consecutive integers from a shared counter that reset returns to 0.
 */
#include "core/ObjectID.h"

namespace KelvoGame::Core {

int ObjectID::nextNumber() {
    return number++;
}

void ObjectID::reset() {
    number = 0;
}

}  // namespace KelvoGame::Core
