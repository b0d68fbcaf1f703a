/*
 * Collects a frame's UI into flat arrays, where batches refer to ranges of commands and commands
 * to ranges of indices or text runs. Neighbouring graphics with the same state share a command.
 * The order of calls is BeginBatch(), then triangles or text, then EndBatch(), with Clear() before
 * the list is filled again.
 */
#include "engine/render/UiDrawList.h"

namespace engine {

void UiDrawList::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_textRuns.clear();
    m_commands.clear();
    m_batches.clear();
}

void UiDrawList::BeginBatch(const Batch& header) {
    Batch batch = header;
    batch.firstCommand = m_commands.size();
    batch.commandCount = 0;
    m_batches.push_back(batch);
}

void UiDrawList::EndBatch() {
    // The count stays 0 until this call; it is whatever was added since the batch began.
    if (!m_batches.empty()) m_batches.back().commandCount = m_commands.size() - m_batches.back().firstCommand;
}

bool UiDrawList::Continues(Command::Kind kind, const Texture* texture, const Material* material,
                           const std::optional<Rect>& clip) const {
    // A batch with no command of its own yet must not extend the previous batch's last one: with
    // firstCommand 3 and 3 commands, a new one is started.
    if (m_commands.empty() || (!m_batches.empty() && m_commands.size() <= m_batches.back().firstCommand))
        return false;
    const Command& last = m_commands.back();
    return last.kind == kind && last.texture == texture && last.material == material && last.clip == clip;
}

std::uint32_t UiDrawList::BeginTriangles(const Texture* texture, const Material* material,
                                         const std::optional<Rect>& clip) {
    if (!Continues(Command::Kind::Triangles, texture, material, clip)) {
        Command command;
        command.texture = texture;
        command.material = material;
        command.clip = clip;
        command.first = m_indices.size();
        m_commands.push_back(command);
    }
    // Indices count from the start of the whole list: after 4 vertices this returns 4, and a
    // quad's triangles can be 4, 5, 6 and 4, 6, 7.
    return static_cast<std::uint32_t>(m_vertices.size());
}

void UiDrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m_indices.insert(m_indices.end(), {a, b, c});
    // Adds to the last command, so BeginTriangles() must have come first, with no text in between.
    m_commands.back().count += 3;
}

void UiDrawList::AddText(TextRun run, const std::optional<Rect>& clip) {
    if (!Continues(Command::Kind::Text, nullptr, nullptr, clip)) {
        Command command;
        command.kind = Command::Kind::Text;
        command.clip = clip;
        // Taken before the run is added, so it is that run's own index.
        command.first = m_textRuns.size();
        m_commands.push_back(command);
    }
    m_textRuns.push_back(std::move(run));
    ++m_commands.back().count;
}

}  // namespace engine
