#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace engine {

/// A mesh as the graphics driver holds it.
class MeshBuffers {
 public:
  explicit MeshBuffers(const Mesh& mesh);

  /// One call, with the program in use.
  void Draw(std::span<const MeshInstance> instances) const;

 private:
  gl::VertexArray inputs_;
  gl::Buffer vertices_;
  gl::Buffer indices_{GL_ELEMENT_ARRAY_BUFFER};
  gl::Buffer instances_;
  GLsizei indexCount_;
};

}  // namespace engine
