/*
 * Chains a file read to a picture decode and reports both as one operation. Get() starts the read,
 * and OnRead() runs when it is done, stores either a texture or an error, and then completes the
 * request.
 */
#include "engine/render/TextureRequest.h"

#include <filesystem>

#include "engine/render/ImageDecoder.h"
#include "engine/runtime/Log.h"
#include "engine/storage/FileReadSystem.h"

namespace engine {

std::string_view TextureRequest::PathOf(std::string_view url) {
    constexpr std::string_view kFileScheme = "file://";
    if (url.substr(0, kFileScheme.size()) == kFileScheme) url.remove_prefix(kFileScheme.size());
    return url;
}

std::shared_ptr<TextureRequest> TextureRequest::Get(std::string url) {
    std::shared_ptr<TextureRequest> request(new TextureRequest(std::move(url)));
    // Uses the member, since the parameter has been moved from and PathOf() returns a view into
    // its argument.
    request->m_read = FileReadSystem::Start(std::filesystem::path(PathOf(request->m_url)));
    // The request owns the read, so a strong pointer in the read's callback would tie the two in a
    // cycle. If the request is gone by then, the callback does nothing.
    std::weak_ptr<TextureRequest> weak = request;
    auto onRead = [weak](AsyncOperation& read) {
        if (std::shared_ptr<TextureRequest> alive = weak.lock()) alive->OnRead(read);
    };
    if (request->m_read->isDone()) {
        request->OnRead(*request->m_read);
    } else {
        request->m_read->completed.Subscribe(Delegate<void(AsyncOperation&)>::FromCallable(onRead));
    }
    return request;
}

void TextureRequest::OnRead(AsyncOperation&) {
    if (!m_read->succeeded()) {
        m_error = m_read->error();
    } else if (!(m_texture = ImageDecoder::Current().Decode(m_read->bytes(), m_url))) {
        m_error = "not a picture the decoder can read";
        Log::Error("TextureRequest: cannot decode ", m_url);
    }
    // The outcome is stored and the read let go before Complete(), so whoever waits finds the
    // result in place.
    m_read.reset();
    Complete();
}

}  // namespace engine
