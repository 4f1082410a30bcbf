/*
 * Copies stored vertex data into the meshes it belongs to.
 */
#include "resources/loading/authored_data.h"

#include <algorithm>

#include "base/describe.h"

namespace kest {

void FbxInfo::set_mesh_info() const {
  for (const MeshInfo& info : meshInfo) {
    // A missing optional leaves the mesh's data alone, while a present but empty list clears it.
    if (info.uv2) require(info.mesh).uv2 = *info.uv2;
    if (info.color32) require(info.mesh).colors32 = *info.color32;
  }
}

bool FbxInfo::is_valid() const {
  return std::ranges::all_of(meshInfo, [](const MeshInfo& info) { return info.mesh != nullptr; });
}

void FbxInfo::describe(Class<FbxInfo>& c) { KEST_OPERATIONS(c, set_mesh_info, is_valid); }

}  // namespace kest
