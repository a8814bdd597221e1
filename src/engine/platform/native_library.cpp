/*
 * Finds functions in shared libraries through SDL, with one table entry per library name. An entry
 * holds the file and, once Find has needed it, the handle; nothing here unloads it.
 */
#include "engine/platform/native_library.h"

#include <map>
#include <stdexcept>

#include <SDL_error.h>
#include <SDL_loadso.h>
#include <fmt/format.h>

#include "engine/platform/application.h"

namespace engine {
namespace {

struct Library {
    std::filesystem::path file;
    void* handle = nullptr;
};

std::map<std::string, Library> libraries;

}  // namespace

void NativeLibrary::Locate(const std::string& library, const std::filesystem::path& file) {
    // An absolute path replaces the folder in front of it. The new entry has no handle, so the
    // next Find loads this file.
    libraries[library] = {Application::DataFolder() / "lib" / file};
}

void* NativeLibrary::Find(const std::string& library, const std::string& function) {
    if (!libraries.contains(library)) Locate(library, "lib" + library + ".so");
    auto& [file, handle] = libraries[library];
    // A failed load leaves the handle null, so the next call tries again.
    if (!handle) handle = SDL_LoadObject(file.c_str());
    void* address = handle ? SDL_LoadFunction(handle, function.c_str()) : nullptr;
    if (!address)
        throw std::runtime_error(fmt::format("cannot bind {} of {}: {}", function, library, SDL_GetError()));
    return address;
}

}  // namespace engine
