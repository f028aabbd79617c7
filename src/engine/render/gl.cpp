/*
 * Compiles and links shader programs, describes vertex layouts and fills textures. Compile errors
 * are not checked on their own: their logs are gathered until linking fails, and then go into one
 * exception. Attaching and texture calls leave their objects bound.
 */
#include "engine/render/gl.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace engine::gl {
namespace {

std::string LogOf(GLuint object, decltype(glGetShaderInfoLog) read) {
  // Starts out zeroed, so the text ends properly even if nothing is written. Longer logs are cut
  // off at 2047 characters.
  std::array<char, 2048> text{};
  read(object, text.size(), nullptr, text.data());
  return text.data();
}

/// Returns what the compiler has to say.
std::string AttachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
  // The version has to be the first line of a shader, so the prelude can only follow it. The copy
  // also gives the null-terminated text that glShaderSource needs when it gets no lengths.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  std::string log = LogOf(shader, glGetShaderInfoLog);
  // An attached shader is only marked here, and goes once the program lets go of it.
  glDeleteShader(shader);
  return log;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : id_(glCreateProgram()) {
  std::string log = AttachShader(id_, GL_VERTEX_SHADER, prelude, vertexSource);
  log += AttachShader(id_, GL_FRAGMENT_SHADER, prelude, fragmentSource);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  log += LogOf(id_, glGetProgramInfoLog);
  // The destructor does not run when a constructor throws, so the program has to be deleted here.
  glDeleteProgram(id_);
  throw std::runtime_error("The graphics driver refused a shader: " + log);
}

void VertexArray::Attach(const Buffer& buffer, size_t stride, std::initializer_list<Attribute> attributes,
                         GLuint divisor) const {
  Bind();
  buffer.Bind();
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    // Types other than float are normalized. The offset counts from the start of the buffer bound
    // above, which the vertex array remembers for this input.
    glVertexAttribPointer(attribute.location, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                          static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
    glVertexAttribDivisor(attribute.location, divisor);
  }
}

Texture::Texture(int width, int height, const void* pixels, GLenum format) : format_(format) {
  Bind();
  // Rows are packed tightly. With the default alignment of 4, a one-channel picture 5 pixels wide
  // would be read as if its rows took 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) const {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format_, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace engine::gl
