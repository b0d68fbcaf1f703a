#pragma once
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "engine/runtime/WorldSystem.h"
#include "engine/storage/FileReadOperation.h"

namespace engine {

// Starts file reads on worker threads and completes them on the main thread, at the start of a
// frame (the host-message phase), so a read never completes inside the frame that asked for it.
class FileReadSystem : public WorldSystem {
public:
    // In a window a read completes in the first frame after its worker has finished. A headless world
    // waits for the worker instead, so every read completes in the next frame and runs repeat exactly.
    explicit FileReadSystem(bool waitForReads = false);
    // Waits for the reads still running: their workers own nothing else.
    ~FileReadSystem() override;

    std::shared_ptr<FileReadOperation> Read(std::filesystem::path path);
    std::size_t pendingCount() const { return m_pending.size(); }

    // A read through the current world's system (the one added last that still lives). Without one
    // the file is read at once and the operation is done on return, with a warning.
    static std::shared_ptr<FileReadOperation> Start(std::filesystem::path path);

private:
    struct Pending {
        std::shared_ptr<FileReadOperation> operation;
        std::future<FileReadOperation::Result> result;
    };

    void OnHostMessages() override;

    // Files sit below the scene layer, so the system keeps track of itself instead of asking the world.
    static FileReadSystem* s_current;

    std::vector<Pending> m_pending;
    bool m_waitForReads;
};

}  // namespace engine
