#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class Texture;

// The UI of one frame as the renderer draws it: triangles and text runs in screen pixels (from the
// bottom-left corner), in draw order, in one batch per canvas. Commands carry their texture (null:
// plain colour), material (null: the default) and clip rect in screen pixels (none: unclipped); the
// renderer draws a batch's commands in order, and orders the batches by their keys among the
// other things its views draw (an overlay batch goes over every camera).
class UiDrawList {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color color;
    };
    // One style of text on one line. The renderer lays the glyphs out from `origin`, the run's
    // top-left corner; one font pixel is `right` across and `up` up, in screen pixels.
    struct TextRun {
        std::string text;  // UTF-8, no line breaks
        Vector2 origin;
        Vector2 right;
        Vector2 up;
        int fontSize = 14;
        bool bold = false;
        Color color;
    };
    struct Command {
        enum class Kind { Triangles, Text };
        Kind kind = Kind::Triangles;
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        std::optional<Rect> clip;
        std::size_t first = 0;  // into indices() for triangles (3 per triangle), into textRuns() for text
        std::size_t count = 0;
    };
    struct Batch {
        const Canvas* canvas = nullptr;
        const Camera* camera = nullptr;  // null for a screen overlay
        int sortingLayerValue = 0;
        int sortingOrder = 0;
        float planeDistance = 0.0f;
        std::size_t firstCommand = 0;
        std::size_t commandCount = 0;
    };
    // How a graphic is drawn: through which camera (null: world units are screen pixels), with
    // the alpha of its canvas groups, cut to which screen rect.
    struct Context {
        const Camera* camera = nullptr;
        float alpha = 1.0f;
        std::optional<Rect> clip;
    };

    void Clear();
    // Starts a batch with the canvas, camera and sorting of `header`; its commands follow until EndBatch.
    void BeginBatch(const Batch& header);
    void EndBatch();
    // Triangles that follow, until the next Begin, use these; returns the index the next vertex gets.
    // Follows on from the last command when it draws the same way, so that one command draws many graphics.
    std::uint32_t BeginTriangles(const Texture* texture, const Material* material,
                                 const std::optional<Rect>& clip);
    void AddVertex(const Vertex& vertex) { m_vertices.push_back(vertex); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddText(TextRun run, const std::optional<Rect>& clip);

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }
    const std::vector<TextRun>& textRuns() const { return m_textRuns; }
    const std::vector<Command>& commands() const { return m_commands; }
    const std::vector<Batch>& batches() const { return m_batches; }

private:
    bool Continues(Command::Kind kind, const Texture* texture, const Material* material,
                   const std::optional<Rect>& clip) const;

    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<TextRun> m_textRuns;
    std::vector<Command> m_commands;
    std::vector<Batch> m_batches;
};

}  // namespace engine
