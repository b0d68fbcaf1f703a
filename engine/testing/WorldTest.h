#pragma once
#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"

namespace engine::testing {

// The headless world as a GoogleTest fixture: each test gets a fresh one. The world ends in
// TearDown, while the fields of a derived fixture (logs its behaviours write to) still exist; a
// fixture that overrides TearDown calls this one. Inside namespace engine, write ::testing.
class WorldTest : public ::testing::Test, public HeadlessWorld {
protected:
    void TearDown() override { Shutdown(); }
};

}  // namespace engine::testing
