/*
 * Turns one GLSL file into a GL program and sets its uniforms. Load reads the text, with includes
 * filled in, and keeps one shader per name; nothing is compiled until Use or Reads finds no
 * program and calls Link. Link compiles the same text once per stage, each time under a different
 * macro. Use has to come before Set, because glUniform writes to the program in use.
 */
#include "engine/render/gpu/shader.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/resources.h"

namespace engine {
namespace {

// The text of a file in Shaders/, with the files that it includes put in.
std::string ReadSource(std::string_view fileName) {
    constexpr std::string_view include = "#include \"";
    std::ifstream file(Resources::Folder() / "Shaders" / fileName);
    if (!file) throw std::runtime_error(fmt::format("there is no shader file \"{}\"", fileName));

    std::string source;
    for (std::string line; std::getline(file, line); source += '\n') {
        const bool includes = line.starts_with(include);
        // In `#include "Include/light"` the name starts at 10 and the closing quote is at 23, so
        // 13 characters are cut out. The name is looked up from Shaders/ again, not from the
        // folder of the including file. An indented directive is not recognised and stays as it
        // is.
        source += includes ? ReadSource(line.substr(include.size(), line.rfind('"') - include.size())) : line;
    }
    return source;
}

// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum kind, std::string_view macro, std::string_view source) {
    std::string_view version = "#version 300 es";
    // GLSL wants the version ahead of other directives, so the file's own line is taken off here
    // and put back above the macro.
    if (source.starts_with("#version")) {
        version = source.substr(0, source.find('\n'));
        source.remove_prefix(version.size());
    }
    const auto text = fmt::format("{}\n#define {}\nprecision highp float;\n{}", version, macro, source);
    const char* start = text.c_str();
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, 1, &start, nullptr);
    glCompileShader(stage);
    glAttachShader(program, stage);

    std::array<char, 1024> complaints{};
    // The array starts zeroed, so an empty log gives an empty string; a long one is cut at 1023
    // characters.
    glGetShaderInfoLog(stage, complaints.size(), nullptr, complaints.data());
    // While attached, the stage is just marked for deletion and lives as long as the program needs
    // it.
    glDeleteShader(stage);
    return complaints.data();
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    auto shader = std::make_shared<Shader>(std::string(name), ReadSource(fmt::format("{}.glsl", name)));
    return loaded[shader->name] = shader;
}

Shader::Shader(std::string name, std::string source) : name(std::move(name)), source(std::move(source)) {}

void Shader::Use() {
    if (!program.Exists()) Link();
    glUseProgram(program.Id());
}

bool Shader::Reads(std::string_view uniform) {
    if (!program.Exists()) Link();
    return Location(uniform) >= 0;
}

void Shader::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, const Vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, const glm::mat3& value) {
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

// glm stores a matrix column after column, as GL expects, so nothing is transposed.
void Shader::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Link() {
    // Locations belong to one linked program; another may number its uniforms differently.
    locations.clear();
    auto complaints = AttachStage(program.Id(), GL_VERTEX_SHADER, "VERTEX", source);
    complaints += AttachStage(program.Id(), GL_FRAGMENT_SHADER, "FRAGMENT", source);
    glLinkProgram(program.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    // Otherwise the next Use would find a program and skip Link; this way it tries again.
    program.Release();
    throw std::runtime_error(fmt::format("the shader \"{}\" does not compile or link: {}", name, complaints));
}

int Shader::Location(std::string_view uniform) {
    if (const auto found = locations.find(uniform); found != locations.end()) return found->second;
    // GL needs a terminated string, which a view does not promise. An answer of -1 is remembered
    // too, so a missing uniform is looked up once.
    const std::string key(uniform);
    return locations[key] = glGetUniformLocation(program.Id(), key.c_str());
}

}  // namespace engine
