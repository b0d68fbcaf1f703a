/*
 * Pairs each operation with the future of its worker's read and polls the pairs in OnHostMessages.
 * A worker only produces a Result; the polling thread finishes the operation, so the pending list
 * needs no lock as long as reads are requested on that same thread.
 */
#include "engine/storage/FileReadSystem.h"

#include <chrono>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {

FileReadSystem* FileReadSystem::s_current = nullptr;

FileReadSystem::FileReadSystem(bool waitForReads) : m_waitForReads(waitForReads) {
    s_current = this;
}

FileReadSystem::~FileReadSystem() {
    // Destroying an older system must not unregister a newer one that has taken its place.
    if (s_current == this) s_current = nullptr;
}

std::shared_ptr<FileReadOperation> FileReadSystem::Read(std::filesystem::path path) {
    // Copies the path, because the lambda's capture below moves from it.
    auto operation = std::make_shared<FileReadOperation>(path);
    m_pending.push_back({operation, std::async(std::launch::async, [file = std::move(path)] {
                             return FileReadOperation::ReadAll(file);
                         })});
    return operation;
}

std::shared_ptr<FileReadOperation> FileReadSystem::Start(std::filesystem::path path) {
    if (s_current) return s_current->Read(std::move(path));
    Log::Warning("FileRead: no file read system in the world; reading ", path.string(), " at once");
    auto operation = std::make_shared<FileReadOperation>(path);
    operation->Finish(FileReadOperation::ReadAll(path));
    return operation;
}

void FileReadSystem::OnHostMessages() {
    // Completion handlers may start new reads; those wait for the next frame.
    std::vector<Pending> polled = std::exchange(m_pending, {});
    for (Pending& pending : polled) {
        // With m_waitForReads set this check is skipped and get() below blocks until the worker is
        // done. Otherwise an unfinished read returns to m_pending for the next call.
        if (!m_waitForReads &&
            pending.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            m_pending.push_back(std::move(pending));
            continue;
        }
        pending.operation->Finish(pending.result.get());
    }
}

}  // namespace engine
