/*
 * Checks that a read started through FileReadSystem completes one frame later, for a waiting
 * routine as well as for a plain caller. Loader starts the read in its first frame and yields on
 * the operation; the next step completes it, and the routine goes on in that same frame.
 */
#include <fstream>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/FileReadSystem.h"
#include "engine/testing/WorldTest.h"

namespace engine {
namespace {

// Waits on a read in a routine, as a loader would.
class Loader : public Behaviour {
public:
    std::filesystem::path path;
    int doneFrame = -1;
    std::string bytes;

private:
    void Start() override { StartRoutine(Load()); }
    Routine Load() {
        // Held by the routine across the wait, so the bytes can still be taken from the operation
        // afterwards.
        std::shared_ptr<FileReadOperation> read = FileReadSystem::Start(path);
        co_yield AsyncOperationPtr(read);
        doneFrame = Time::frameCount();
        bytes = read->bytes();
    }
};

class FileRead : public testing::WorldTest {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = dataFolder() / name;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(FileRead, CompletesInTheNextFrameAndResumesTheWaitingRoutine) {
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    // Has to be set before the first step, because Start hands the path to the read. The explicit
    // length keeps the zero byte.
    loader->path = Write("level.txt", std::string("rows\0cells", 10));
    StepFrames(1);  // Start: the read begins
    EXPECT_EQ(loader->doneFrame, -1);
    StepFrames(1);
    EXPECT_EQ(loader->doneFrame, Time::frameCount());
    EXPECT_EQ(loader->bytes, std::string("rows\0cells", 10));
    EXPECT_EQ(world().GetSystem<FileReadSystem>()->pendingCount(), 0u);
}

TEST_F(FileRead, AMissingFileCompletesWithAnErrorLogged) {
    std::shared_ptr<FileReadOperation> read = FileReadSystem::Start(dataFolder() / "none.png");
    EXPECT_FALSE(read->isDone());
    StepFrames(1);
    EXPECT_TRUE(read->isDone());
    // A failed read is done as well, so a waiting caller has to ask succeeded to tell the two
    // apart.
    EXPECT_FALSE(read->succeeded());
    EXPECT_TRUE(read->bytes().empty());
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "cannot read"));
}

}  // namespace
}  // namespace engine
