/*
 * Holds the fixed table of shaders, looked up by effect or by name, and hands out numeric ids for
 * property names.
 */
#include "engine/render/Shader.h"

#include <array>
#include <string>
#include <unordered_map>

#include "engine/runtime/Log.h"

namespace engine {
const Shader& Shader::Get(ShaderEffect effect) {
    // Indexed by the enum's value, so the entries must stay in the order of ShaderEffect, and a
    // new effect needs an entry here and in Find's list.
    static const std::array<Shader, 6> shaders{
        Shader("Sprites/Default", ShaderEffect::Default),
        Shader("UI/GreyScale", ShaderEffect::GreyScale),
        Shader("Particles/Additive", ShaderEffect::Additive),
        Shader("Custom/TwoTextureBlend", ShaderEffect::TwoTextureBlend),
        Shader("Custom/Alpha", ShaderEffect::Alpha),
        Shader("Custom/Fire", ShaderEffect::Fire),
    };
    return shaders[static_cast<std::size_t>(effect)];
}

const Shader* Shader::Find(std::string_view name) {
    for (ShaderEffect effect : {ShaderEffect::Default, ShaderEffect::GreyScale, ShaderEffect::Additive,
                                ShaderEffect::TwoTextureBlend, ShaderEffect::Alpha, ShaderEffect::Fire}) {
        if (Get(effect).name() == name) return &Get(effect);
    }
    Log::Warning("Shader: no shader named '", name, "'");
    return nullptr;
}

int Shader::PropertyToID(std::string_view name) {
    static std::unordered_map<std::string, int> ids;
    // The size is read before the insertion, so ids run 1, 2, 3; a known name keeps its first id.
    return ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1).first->second;
}

}  // namespace engine
