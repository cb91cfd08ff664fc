/*
 * Builds linked programs from shader text, describes vertex inputs and makes framebuffers to draw
 * into. A Program compiles both of its stages through Attach and links them, and either step
 * reports failure by an exception that carries the driver's log. A Target ties a colour and a
 * depth renderbuffer to one framebuffer, and CopyTo moves the colour on to another.
 */
#include "engine/render/gl/Objects.h"

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

constexpr int kLogLength = 1024;

// GLSL wants #version ahead of everything else, so the header goes before the defines and the
// body.
void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[kLogLength] = "";
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    glAttachShader(program, shader);
    // The shader is still attached, so this only marks it: GL frees it once the program lets go of
    // it.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("cannot compile a shader: {}", log));
}

}  // namespace

// The bound vertex array records the array buffer bound at this moment along with the format, so
// both must be bound before the call.
void SetAttribute(GLuint location, int size, GLenum type, bool normalized, int stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : name_(glCreateProgram()) {
    Attach(name_, GL_VERTEX_SHADER, defines, vertex);
    Attach(name_, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kLogLength] = "";
    glGetProgramInfoLog(name_, kLogLength, nullptr, log);
    throw std::runtime_error(fmt::format("cannot link a shader: {}", log));
}

Program::~Program() { glDeleteProgram(name_); }

// Leaves the new framebuffer bound.
Target::Target(int width, int height, int samples) : width_(width), height_(height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Target::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Averages the samples of a multisampled picture. GL then demands equal rectangles, hence the
    // same size on both sides.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine::gl
