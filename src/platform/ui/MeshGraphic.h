#pragma once

#include <optional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::ui {

// A corner of a mesh triangle. The position is in the graphic's local space (its rectangle's
// space, pivot at the origin); the colour has straight alpha and already holds the graphic's own;
// the texture coordinate spans the sprite's whole picture, (0, 0) at its lower-left corner. The
// second coordinate is for the effects' shaders (a shine running across the graphic); the backend
// samples the picture by the first alone.
struct MeshVertex {
    engine::Vector3 position;
    Color color;
    Vector2 uv;
    Vector2 uv1;
};

// Triangles as triples of vertex indices.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
};

// A component beside a mesh graphic that has the last word on its vertices, each time the graphic
// builds its mesh anew.
class IMeshModifier {
public:
    virtual void ModifyMesh(std::vector<MeshVertex>& vertices) const = 0;

protected:
    ~IMeshModifier() = default;
};

// A graphic that builds its own triangles rather than being drawn as a plain, sliced or filled
// image: the backend draws its mesh where its rectangle is, with its canvas's scaling, masks
// and fades, in the same order as any other graphic.
class MeshGraphic : public Graphic {
public:
    // The triangles for the current settings and rectangle; empty draws nothing.
    virtual const Mesh& GetMesh() const = 0;
    // The picture the texture coordinates sample; nothing, or an empty key, draws the vertex
    // colours alone.
    virtual const std::optional<assets::Sprite>& ActiveSprite() const = 0;

protected:
    MeshGraphic() = default;
    // Hands a mesh just built to the modifiers on the graphic's object, in their order.
    void ApplyMeshModifiers(Mesh& mesh) const;
};

}  // namespace tobrins::platform::ui
