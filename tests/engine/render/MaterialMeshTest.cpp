/*
 * Checks what renderers draw with: materials that keep values under a property name or its id, the
 * split between a shared material and a renderer's own, and meshes that check their lists before
 * accepting them.
 */
#include <memory>

#include "RenderFixture.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

TEST_F(RenderTest, AMaterialKeepsPropertiesByNameOrId) {
    Material blend(*Shader::Find("Custom/TwoTextureBlend"));
    const int t = Shader::PropertyToID("_T");
    EXPECT_EQ(Shader::PropertyToID("_T"), t);
    EXPECT_NE(Shader::PropertyToID("_Tex2"), t);
    blend.SetFloat(t, 0.25f);
    blend.SetTexture("_Tex2", texture);
    EXPECT_FLOAT_EQ(blend.GetFloat("_T"), 0.25f);
    EXPECT_EQ(blend.GetTexture(Shader::PropertyToID("_Tex2")), texture);
    // Unset properties read as 0, and the color as white; HasProperty tells such a default from a
    // stored value.
    EXPECT_FLOAT_EQ(blend.GetFloat("_Unset"), 0.0f);
    EXPECT_EQ(blend.color(), Color::white());
    EXPECT_FALSE(blend.HasProperty("_Unset"));
    EXPECT_EQ(blend.shader().effect(), ShaderEffect::TwoTextureBlend);
    EXPECT_EQ(Shader::Find("Legacy/Unknown"), nullptr);
}

TEST_F(RenderTest, ARenderersOwnMaterialIsACopyAndTheSharedOneIsShared) {
    auto grey = std::make_shared<Material>(Shader::Get(ShaderEffect::GreyScale));
    SpriteRenderer* a = AddSprite("A");
    SpriteRenderer* b = AddSprite("B");
    a->SetSharedMaterial(grey);
    b->SetSharedMaterial(grey);
    grey->SetFloat("_EffectAmount", 1.0f);
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_EffectAmount"), 1.0f);

    // The first material() call copies grey and puts the copy in A's shared slot, so A no longer
    // follows grey. Later calls return that same copy.
    a->material()->SetFloat("_EffectAmount", 0.5f);
    EXPECT_FLOAT_EQ(grey->GetFloat("_EffectAmount"), 1.0f);
    EXPECT_NE(a->sharedMaterial(), grey);
    EXPECT_EQ(a->material(), a->material());

    // With no material set the default one is used. material() has to copy that too, or the red
    // would reach every renderer drawing with the default.
    b->SetMaterial(nullptr);
    b->material()->SetColor(Color::red());
    EXPECT_EQ(Material::Default()->color(), Color::white());
}

TEST_F(RenderTest, AMeshRendererDrawsItsFiltersMeshInTheWorld) {
    GameObject* lava = GameObject::Create("Lava");
    lava->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-0.5f, -1.0f, 0.0f}, {-0.5f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.0f}, {0.5f, -1.0f, 0.0f}});
    // Four vertices allow indices 0 to 3, and a UV list needs one entry for each vertex, so both
    // calls are refused.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 4}));
    EXPECT_FALSE(mesh->SetUV({{0, 0}}));
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2, 0, 2, 3}));
    mesh->RecalculateNormals();
    // Vertices 0, 1, 2 run clockwise as seen from negative z, so the normal points that way,
    // toward the viewer.
    EXPECT_EQ(mesh->normals()[1], Vector3(0, 0, -1));
    lava->AddComponent<MeshFilter>()->mesh = mesh;
    auto* renderer = lava->AddComponent<MeshRenderer>();
    // The mesh spans -0.5 to 0.5 by -1 to 1, and the position adds 1 and 2.
    EXPECT_EQ(Vector2(renderer->bounds().min()), Vector2(0.5f, 1.0f));
    EXPECT_EQ(Vector2(renderer->bounds().max()), Vector2(1.5f, 3.0f));
    StepFrames(1);
    EXPECT_EQ(drawn().lastFrame().meshes, 1);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "refuses 3 triangle indices for 4 vertices"));
}

}  // namespace
}  // namespace engine
