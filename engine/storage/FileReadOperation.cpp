/*
 * Does the blocking read and publishes its outcome. ReadAll touches no operation object and hands
 * back a Result, which Finish stores in the operation before completing it.
 */
#include "engine/storage/FileReadOperation.h"

#include <fstream>
#include <iterator>

#include "engine/runtime/Log.h"

namespace engine {

FileReadOperation::Result FileReadOperation::ReadAll(const std::filesystem::path& path) {
    Result result;
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        result.error = "no such file";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "cannot open the file";
        return result;
    }
    result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        result.bytes.clear();
        result.error = "cannot read the file";
        return result;
    }
    // Set last, so the early returns above leave it false; an empty file succeeds with empty
    // bytes.
    result.ok = true;
    return result;
}

void FileReadOperation::Finish(Result result) {
    // Stored before Complete(), so code that runs on completion finds the result in place.
    m_result = std::move(result);
    if (!m_result.ok) Log::Error("FileRead: cannot read ", m_path.string(), ": ", m_result.error);
    Complete();
}

}  // namespace engine
