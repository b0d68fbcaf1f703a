/*
 * Stores a material's property values in three small lists, one each for floats, colours and
 * textures, keyed by shader property id. All getters go through Find and all setters through Set,
 * which keeps at most one entry per id in a list. The lists are independent, so one id may hold a
 * value of more than one kind.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

// The id is looked up once, on first use, and then reused, which spares colour reads and writes a
// lookup by name.
int ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// GetTexture returns a reference, so an unset texture needs a null pointer that outlives the call.
const std::shared_ptr<Texture>& NoTexture() {
    static const std::shared_ptr<Texture> none;
    return none;
}

}  // namespace

Material::Material(const Shader& shader, std::string name) : m_shader(&shader), m_name(std::move(name)) {}

// One shared instance: a property set on it shows in everything that uses the default material.
// Copy it first to change it for one user.
const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material =
        std::make_shared<Material>(Shader::Get(ShaderEffect::Default), "Default");
    return material;
}

// The pointer leads into the vector, so a later Set that adds a property can invalidate it. The
// same holds for the reference GetTexture returns.
template <typename T>
const T* Material::Find(const std::vector<Property<T>>& properties, int id) {
    const auto it =
        std::find_if(properties.begin(), properties.end(), [id](const auto& p) { return p.id == id; });
    return it == properties.end() ? nullptr : &it->value;
}

template <typename T>
void Material::Set(std::vector<Property<T>>& properties, int id, T value) {
    const auto it =
        std::find_if(properties.begin(), properties.end(), [id](const auto& p) { return p.id == id; });
    if (it != properties.end()) {
        it->value = std::move(value);
    } else {
        properties.push_back({id, std::move(value)});
    }
}

Color Material::color() const {
    return GetColor(ColorId());
}
void Material::SetColor(Color color) {
    SetColor(ColorId(), color);
}
const std::shared_ptr<Texture>& Material::mainTexture() const {
    return GetTexture(MainTexId());
}
void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    SetTexture(MainTexId(), std::move(texture));
}

float Material::GetFloat(int id) const {
    const float* value = Find(m_floats, id);
    return value ? *value : 0.0f;
}

void Material::SetFloat(int id, float value) {
    Set(m_floats, id, value);
}

Color Material::GetColor(int id) const {
    const Color* value = Find(m_colors, id);
    return value ? *value : Color::white();
}

void Material::SetColor(int id, Color value) {
    Set(m_colors, id, value);
}

const std::shared_ptr<Texture>& Material::GetTexture(int id) const {
    const std::shared_ptr<Texture>* value = Find(m_textures, id);
    return value ? *value : NoTexture();
}

void Material::SetTexture(int id, std::shared_ptr<Texture> value) {
    Set(m_textures, id, std::move(value));
}

// Tests for an entry, not its value: a float set to 0 or a texture set to null still counts.
bool Material::HasProperty(int id) const {
    return Find(m_floats, id) || Find(m_colors, id) || Find(m_textures, id);
}

}  // namespace engine
