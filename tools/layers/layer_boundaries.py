#!/usr/bin/env python3
"""Fails when an #include crosses a boundary of the source tree's layers.

- The engine knows nothing of the game: no file in engine/ includes a game folder or apps/.
- SDL is included in engine/backend/sdl only.
- scenes/ wires the game together and apps/ holds the executable: only apps/, tests/ and scenes/
  itself include them.
- The engine's folders stand in layers: a folder includes its own headers and those of lower layers.

Prints one line per crossing (file:line: what) and exits 1 when there is any.
Usage: layer_boundaries.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

GAME_FOLDERS = ("core", "app", "board", "rules", "goals", "presentation", "ui", "scenes")

# Lowest first. A folder may include only folders of its own layer's index or lower, and never a
# sibling of its own layer.
ENGINE_LAYERS = (
    ("math",),
    ("runtime",),
    ("geometry", "storage"),
    ("scene",),
    ("physics", "pool", "tween", "audio", "host", "debug", "render"),
    ("input", "skeleton"),
    ("ui",),
    ("backend", "testing"),
)
LAYER_OF = {folder: index for index, layer in enumerate(ENGINE_LAYERS) for folder in layer}

QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SDL = re.compile(r'^\s*#\s*include\s*[<"](SDL2/)?SDL[A-Za-z0-9_]*\.h[>"]')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inl"}
SKIPPED = {"build", ".git"}


def sources(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if relative.parts[0] in SKIPPED or relative.parts[0].startswith("build"):
            continue
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield relative


def crossings(relative, line):
    parts = relative.parts
    top = parts[0]
    if SDL.match(line) and parts[:3] != ("engine", "backend", "sdl"):
        yield "SDL is included outside engine/backend/sdl"
    match = QUOTED.match(line)
    if not match:
        return
    included = match.group(1).split("/")
    if top == "engine":
        if included[0] in GAME_FOLDERS + ("apps",):
            yield f"the engine includes the game header {match.group(1)}"
        elif included[0] == "engine" and len(included) > 2 and len(parts) > 2:
            here, there = parts[1], included[1]
            if here != there:
                if here not in LAYER_OF or there not in LAYER_OF:
                    yield f"engine/{here if here not in LAYER_OF else there} has no place in the engine's layers"
                elif LAYER_OF[there] >= LAYER_OF[here]:
                    yield f"engine/{here} includes engine/{there}, which is not in a lower layer"
    if included[0] in ("scenes", "apps") and top not in ("apps", "tests", "scenes"):
        yield f"{top}/ includes {match.group(1)} (only apps/, tests/ and scenes/ include scenes/ and apps/)"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2]).resolve()
    found = 0
    for relative in sources(root):
        text = (root / relative).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            for crossing in crossings(relative, line):
                print(f"{relative}:{number}: {crossing}")
                found += 1
    if found:
        print(f"layer_boundaries: {found} include(s) cross a layer boundary")
        return 1
    print("layer_boundaries: every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
