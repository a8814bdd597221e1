/*
 * Finds, reads and keeps resources. Each type registers an extension and a loader in one table;
 * Load joins path and extension to a name, looks it up in the Store and reads the file only when
 * the name is new. LoadAsync just queues a request, which the Store answers at the beginning of a
 * frame. SetFolder has to come before the first load.
 */
#include "engine/assets/resources.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Kind {
    std::string extension;
    Resources::Loader load;
};

// A static inside a function is made at its first use, so static objects in other source files can
// register types whatever order they are initialised in.
std::map<std::type_index, Kind>& Kinds() {
    static std::map<std::type_index, Kind> kinds;
    return kinds;
}

std::filesystem::path assetFolder;

// No standard exception gets past this point; the caller sees null. ContentError is caught first
// because it is a std::exception too, and its text already names the file.
std::shared_ptr<Resource> ReadFile(const Kind& kind, const std::filesystem::path& file) {
    try {
        return kind.load(file);
    } catch (const ContentError& error) {
        Log::Error(error.what());
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}: {}", file.string(), error.what()));
    }
    return nullptr;
}

}  // namespace

struct Resources::Store : System {
    void BeginFrame() override {
        // The list is emptied before the work starts, so a LoadAsync made by a loader joins the
        // next frame's list and does not disturb this loop.
        for (const auto& request : std::exchange(requests, {})) {
            request->result = TryLoadAny(request->path);
            // Set even when the result is null, or a waiting routine would wait forever.
            request->done = true;
        }
    }

    std::map<std::string, std::shared_ptr<Resource>> loaded;  // by path with extension
    std::vector<std::shared_ptr<ResourceRequest>> requests;
};

void Resources::SetFolder(const std::filesystem::path& folder) {
    assetFolder = std::filesystem::absolute(folder);
}

const std::filesystem::path& Resources::Folder() {
    return assetFolder;
}

void Resources::Register(std::type_index type, std::string_view extension, Loader loader) {
    // insert keeps the first entry when a type is registered twice.
    Kinds().insert({type, {std::string(extension), loader}});
}

std::shared_ptr<Resource> Resources::Load(std::type_index type, std::string_view path, bool mustExist) {
    // Throws std::out_of_range for a type that was not registered.
    const Kind& kind = Kinds().at(type);
    const std::string name = std::string(path) + kind.extension;
    auto& loaded = World::Get<Store>().loaded;
    // The extension in the name keeps a texture "Door" and a template "Door" apart.
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

    const std::filesystem::path file = assetFolder / name;
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored)) {
        if (mustExist) Log::Error(fmt::format("{}: there is no such file", file.string()));
        return nullptr;
    }
    std::shared_ptr<Resource> resource = ReadFile(kind, file);
    // Failures are not kept, so the next request tries the file again.
    if (resource) loaded[name] = resource;
    return resource;
}

std::shared_ptr<Resource> Resources::TryLoadAny(std::string_view path) {
    // If a path exists with several extensions, the order of type_index decides, which differs
    // between compilers.
    for (const auto& [type, kind] : Kinds()) {
        if (auto resource = Load(type, path, false)) return resource;
    }
    return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>();
    request->path = path;
    World::Get<Store>().requests.push_back(request);
    return request;
}

// Others who hold the resource keep it; without any, it is destroyed here.
void Resources::Forget(const Resource& resource) {
    std::erase_if(World::Get<Store>().loaded,
                  [&](const auto& entry) { return entry.second.get() == &resource; });
}

// A use count of 1 means that only the Store holds the entry. One pass may drop a template, the
// next its texture; the first pass that drops nothing ends the loop.
void Resources::UnloadUnused() {
    // Dropping a template may leave its textures unused in turn.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    while (std::erase_if(World::Get<Store>().loaded, isUnused) > 0) continue;
}

}  // namespace engine
