#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader effect with its property values: floats, colours and textures by name (or by the id
// Shader::PropertyToID gives). Renderers share materials; copying one makes an independent material.
class Material {
public:
    explicit Material(const Shader& shader = Shader::Get(ShaderEffect::Default), std::string name = {});
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // The material renderers start with: the default effect, white.
    static const std::shared_ptr<Material>& Default();

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const Shader& shader() const { return *m_shader; }
    void SetShader(const Shader& shader) { m_shader = &shader; }

    // "_Color", white unless set.
    Color color() const;
    void SetColor(Color color);
    // "_MainTex".
    const std::shared_ptr<Texture>& mainTexture() const;
    void SetMainTexture(std::shared_ptr<Texture> texture);

    // An unset float reads 0, an unset colour white, an unset texture null.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetColor(int id, Color value);
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    const std::shared_ptr<Texture>& GetTexture(int id) const;
    const std::shared_ptr<Texture>& GetTexture(std::string_view name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    void SetTexture(int id, std::shared_ptr<Texture> value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }
    // True once a value was set under that name, of any kind.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

private:
    template <typename T>
    struct Property {
        int id;
        T value;
    };
    template <typename T>
    static const T* Find(const std::vector<Property<T>>& properties, int id);
    template <typename T>
    static void Set(std::vector<Property<T>>& properties, int id, T value);

    const Shader* m_shader;
    std::string m_name;
    std::vector<Property<float>> m_floats;
    std::vector<Property<Color>> m_colors;
    std::vector<Property<std::shared_ptr<Texture>>> m_textures;
};

}  // namespace engine
