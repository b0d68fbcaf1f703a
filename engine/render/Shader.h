#pragma once
#include <string>
#include <string_view>

namespace engine {

// The few looks a material can have. Each backend draws every one of them; the properties an
// effect reads are named beside it.
enum class ShaderEffect {
    Default,          // "_MainTex" tinted by "_Color" and the renderer's colour
    GreyScale,        // the default look turned towards grey by "_EffectAmount" (0 none, 1 fully grey)
    Additive,         // the default look added onto what is behind it
    TwoTextureBlend,  // "_MainTex" cross-faded into "_Tex2" by "_T" (0 the first, 1 the second)
    Alpha,            // the default look with its alpha multiplied by "_Alpha"
    Fire,             // the default look added onto what is behind it, brightened by "_Value2" (0 dark,
                      // 1 full), faded by "_Alpha", flickering at the speed "_Value1"
};

// A named effect; materials point at one. The engine has a fixed set, found by name.
class Shader {
public:
    // "Sprites/Default", "UI/GreyScale", "Particles/Additive", "Custom/TwoTextureBlend", "Custom/Alpha",
    // "Custom/Fire";
    // another name gives null, with a warning.
    static const Shader* Find(std::string_view name);
    static const Shader& Get(ShaderEffect effect);

    // The same id for the same property name for the whole run.
    static int PropertyToID(std::string_view name);

    const std::string& name() const { return m_name; }
    ShaderEffect effect() const { return m_effect; }

private:
    Shader(std::string name, ShaderEffect effect) : m_name(std::move(name)), m_effect(effect) {}

    std::string m_name;
    ShaderEffect m_effect;
};

}  // namespace engine
