#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/storage/FileReadOperation.h"

namespace engine {

// A picture file read in the background and decoded on the main thread once read, for pictures
// streamed from the asset folder (backgrounds, the logo). Routines wait on it as on any operation;
// it completes in a later frame, with a texture or, for a missing or broken file, with an error (logged).
class TextureRequest : public AsyncOperation, public std::enable_shared_from_this<TextureRequest> {
public:
    // `url` is a file path or a "file://" address of one.
    static std::shared_ptr<TextureRequest> Get(std::string url);

    const std::string& url() const { return m_url; }
    // Null until done, and after a failure.
    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // Empty unless it failed.
    const std::string& error() const { return m_error; }

    // The file path of an address: "file://" taken off.
    static std::string_view PathOf(std::string_view url);

private:
    explicit TextureRequest(std::string url) : m_url(std::move(url)) {}
    void OnRead(AsyncOperation& read);

    std::string m_url;
    std::shared_ptr<FileReadOperation> m_read;
    std::shared_ptr<Texture> m_texture;
    std::string m_error;
};

}  // namespace engine
