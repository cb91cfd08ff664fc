#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string_view>

namespace engine::gl {

// Owns the name of one GL object. Its context must be current when it is made and when it goes.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name_); }
    ~Name() { Delete(1, &name_); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

// Feeds an input of the vertex shader from the bound array buffer.
void SetAttribute(GLuint location, int size, GLenum type, bool normalized, int stride, std::size_t offset);

// A linked pair of shaders.
class Program {
public:
    // `defines` goes before both sources. Throws std::runtime_error with the compiler's message.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

// A picture with a depth buffer to draw into, multisampled when `samples` is above 0.
class Target {
public:
    Target(int width, int height, int samples);

    bool HasSize(int width, int height) const { return width == width_ && height == height_; }
    GLuint Framebuffer() const { return framebuffer_; }
    // Copies the picture to a framebuffer of the same size, which is left bound.
    void CopyTo(GLuint framebuffer) const;

private:
    int width_;
    int height_;
    FramebufferName framebuffer_;
    RenderbufferName color_;
    RenderbufferName depth_;
};

}  // namespace engine::gl
