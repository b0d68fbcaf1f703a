#pragma once
#include <filesystem>
#include <string>

#include "engine/runtime/AsyncOperation.h"

namespace engine {

// A whole-file read that runs on a worker thread and completes on the main thread, in a later frame
// (FileReadSystem polls it). Routines wait on it as on any operation.
class FileReadOperation : public AsyncOperation {
public:
    // What a worker hands back: the bytes, or why there are none.
    struct Result {
        bool ok = false;
        std::string bytes;
        std::string error;
    };

    explicit FileReadOperation(std::filesystem::path path) : m_path(std::move(path)) {}

    const std::filesystem::path& path() const { return m_path; }
    // Meaningful once done.
    bool succeeded() const { return m_result.ok; }
    const std::string& bytes() const { return m_result.bytes; }
    const std::string& error() const { return m_result.error; }

    // Reads the file at once and logs nothing, so worker threads may call it.
    static Result ReadAll(const std::filesystem::path& path);

private:
    friend class FileReadSystem;
    // On the main thread: keeps the result, logs a failure, then completes.
    void Finish(Result result);

    std::filesystem::path m_path;
    Result m_result;
};

}  // namespace engine
