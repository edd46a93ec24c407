/*
 * Lets the modifier components beside a mesh graphic edit its vertex list in place; the triangle
 * indices stay out of their reach.
 */
#include "platform/ui/MeshGraphic.h"

#include "platform/engine/GameObject.h"

namespace tobrins::platform::ui {

void MeshGraphic::ApplyMeshModifiers(Mesh& mesh) const {
    for (const IMeshModifier* modifier : Owner().GetComponents<IMeshModifier>()) {
        modifier->ModifyMesh(mesh.vertices);
    }
}

}  // namespace tobrins::platform::ui
