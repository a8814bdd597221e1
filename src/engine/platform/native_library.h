#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Binds the plain functions of shared libraries by name. A library is loaded when the first of its
// functions is asked for, and stays loaded, since its threads may outlive any caller.
class NativeLibrary {
public:
    // Throws an error that names the function when the library or the function is missing.
    //     NativeLibrary::Bind<void(int)>("noise", "setVolume")(3);
    template <class Signature>
    static Signature* Bind(const std::string& library, const std::string& function) {
        return reinterpret_cast<Signature*>(Find(library, function));
    }

    // For the host: the file that stands for a library from now on, in place of lib/lib<library>.so in
    // the data folder. A relative path starts at that lib/.
    static void Locate(const std::string& library, const std::filesystem::path& file);

private:
    static void* Find(const std::string& library, const std::string& function);
};

}  // namespace engine
