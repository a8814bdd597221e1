#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/render/gpu/gpu_object.h"

namespace engine {

// A GL program from "Shaders/<name>.glsl". The file holds both stages, told apart by `#ifdef VERTEX` and
// `#ifdef FRAGMENT`, may `#include "Include/<file>"`, and writes colours premultiplied by alpha.
class Shader {
public:
    // Each is read once. Throws when there is no such file.
    static std::shared_ptr<Shader> Load(std::string_view name);

    Shader(std::string name, std::string source);

    const std::string& Name() const { return name; }

    // Makes this the program to draw with. Throws when it does not compile.
    void Use();
    // Whether the program has a uniform of that name. Throws when it does not compile.
    bool Reads(std::string_view uniform);
    // Set a uniform of the program in use; one that it lacks is passed over.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const glm::mat3& value);
    void Set(std::string_view uniform, const Mat4& value);

private:
    void Link();
    int Location(std::string_view uniform);

    std::string name;
    std::string source;
    GpuObject program{GpuObject::Kind::Program};
    std::map<std::string, int, std::less<>> locations;
};

}  // namespace engine
