// OpenGL's objects, each deleted with its owner. They need the window's context for as long as they live.
#pragma once

#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <string>

#include "base/math.h"
#include "display/sdl.h"

namespace kest::display::gl {

template <auto kCreate, auto kDelete>
class Name {
 public:
  Name() { kCreate(1, &name_); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name() { kDelete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

// Filtered, and not repeated. The constructors leave it bound.
class Texture : public Name<glGenTextures, glDeleteTextures> {
 public:
  Texture(Size size, GLenum format);
  // The picture's top row lies at v = 0.
  explicit Texture(SDL_Surface& picture);
};

class Program {
 public:
  // GLSL ES 3.00, without the version line. An Error if either does not compile.
  Program(const std::string& vertex_source, const std::string& fragment_source);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name_); }

  void use() const { glUseProgram(name_); }
  // For the program in use.
  void set(const char* uniform, float value) const;
  void set(const char* uniform, glm::vec3 value) const;
  void set(const char* uniform, glm::vec4 value) const;
  void set(const char* uniform, const glm::mat4& value) const;

 private:
  GLuint name_;
};

// Declares `floats` numbers at byte `offset` of each vertex in the bound buffer.
void declare_attribute(GLuint location, int floats, std::size_t stride, std::size_t offset);

inline glm::vec3 vec(Vector3 v) { return {v.x, v.y, v.z}; }
inline glm::vec4 vec(Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace kest::display::gl
