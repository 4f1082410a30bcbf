#include "display/gl/objects.h"

#include <array>

#include "base/errors.h"

namespace kest::display::gl {
namespace {

void attach_shader(GLuint program, GLenum stage, const std::string& source) {
  const std::array parts = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  std::array<char, 512> complaint{};
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  if (!compiled) throw Error(std::string("a shader does not compile: ") + complaint.data());
}

}  // namespace

Texture::Texture(Size size, GLenum format) {
  glBindTexture(GL_TEXTURE_2D, *this);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.width, size.height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(SDL_Surface& picture) : Texture({picture.w, picture.h}, GL_RGBA8) {
  const Surface rgba(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture.w, picture.h, GL_RGBA, GL_UNSIGNED_BYTE, require(rgba).pixels);
}

Program::Program(const std::string& vertex_source, const std::string& fragment_source) : name_(glCreateProgram()) {
  attach_shader(name_, GL_VERTEX_SHADER, vertex_source);
  attach_shader(name_, GL_FRAGMENT_SHADER, fragment_source);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) throw Error("a shader program does not link");
}

void Program::set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(name_, uniform), value); }

void Program::set(const char* uniform, glm::vec3 value) const {
  glUniform3fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::set(const char* uniform, glm::vec4 value) const {
  glUniform4fv(glGetUniformLocation(name_, uniform), 1, &value.x);
}

void Program::set(const char* uniform, const glm::mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

void declare_attribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace kest::display::gl
