#pragma once

// Owners of OpenGL ES 3 objects. They are made and destroyed while the context is current.

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/math.h"

namespace engine::gl {

/// The name of one GL object, which is deleted with it.
template <auto Generate, auto Delete>
class Name {
 public:
  Name() { Generate(1, &id_); }
  ~Name() { Delete(1, &id_); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }

  GLuint Id() const { return id_; }

 private:
  GLuint id_ = 0;
};

using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders. The sources get the version line and high precision put before them.
class Program {
 public:
  /// Throws with the compiler's message. `prelude` goes before both sources.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = "");
  ~Program() { glDeleteProgram(id_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(id_); }
  // These set a uniform of the program in use.
  void Set(const char* name, int value) const { glUniform1i(Locate(name), value); }
  void Set(const char* name, float value) const { glUniform1f(Locate(name), value); }
  void Set(const char* name, Vec2 value) const { glUniform2fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) const { glUniform3fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) const { glUniform4fv(Locate(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

 private:
  GLint Locate(const char* name) const { return glGetUniformLocation(id_, name); }

  GLuint id_;
};

class Buffer : public Name<glGenBuffers, glDeleteBuffers> {
 public:
  explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}

  void Bind() const { glBindBuffer(target_, Id()); }
  /// Binds the buffer and replaces its contents with those of a vector, array or span.
  template <class Items>
  void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) const {
    Bind();
    const auto bytes = std::as_bytes(std::span(items));
    glBufferData(target_, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
  }

 private:
  GLenum target_;
};

/// Where one input of a vertex shader lies in a record. Bytes are read as 0 to 1.
struct Attribute {
  GLuint location;
  GLint count;
  size_t offset;
  GLenum type = GL_FLOAT;
};

class VertexArray : public Name<glGenVertexArrays, glDeleteVertexArrays> {
 public:
  void Bind() const { glBindVertexArray(Id()); }
  /// Binds the array and feeds inputs from `buffer`: a record per vertex or, with a divisor of 1, per instance.
  void Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
              GLuint divisor = 0) const;
};

/// A two-dimensional texture with linear filtering and clamped edges.
class Texture : public Name<glGenTextures, glDeleteTextures> {
 public:
  /// `format` is `GL_RGBA` or `GL_RED`, a byte to a channel. `pixels` may be null.
  Texture(int width, int height, const void* pixels, GLenum format = GL_RGBA);

  void Bind() const { glBindTexture(GL_TEXTURE_2D, Id()); }
  void Update(int x, int y, int width, int height, const void* pixels) const;

 private:
  GLenum format_;
};

}  // namespace engine::gl
