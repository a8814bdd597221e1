#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Something loaded from a file and shared by all who use it: a template, a texture, a sound.
class Resource {
public:
    virtual ~Resource() = default;
};

// A load that finishes in a later frame; a routine waits for it with `co_await Finished(request)`.
class ResourceRequest {
public:
    bool IsDone() const { return done; }

    // Null when nothing was there.
    const std::shared_ptr<Resource>& Result() const { return result; }

private:
    friend class Resources;

    std::string path;
    std::shared_ptr<Resource> result;
    bool done = false;
};

// Loads resources by their path below the asset folder, without extension, and keeps them for the next
// request. A file that is malformed is logged with its line and gives null.
class Resources {
public:
    using Loader = std::shared_ptr<Resource> (*)(const std::filesystem::path& file);

    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    // A missing file is logged too.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(typeid(T), path, true));
    }

    // These three leave it to the caller to report a missing file.
    template <class T>
    static std::shared_ptr<T> TryLoad(std::string_view path) {
        return std::static_pointer_cast<T>(Load(typeid(T), path, false));
    }
    static std::shared_ptr<Resource> TryLoadAny(std::string_view path);
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);

    // Lets go of one resource, or of all that nobody else holds.
    static void Forget(const Resource& resource);
    static void UnloadUnused();

    static void Register(std::type_index type, std::string_view extension, Loader loader);

private:
    struct Store;

    static std::shared_ptr<Resource> Load(std::type_index type, std::string_view path, bool mustExist);
};

// Registers `T`, which has `static std::shared_ptr<T> FromFile(const std::filesystem::path&)` and throws
// from there when the file is malformed. One line in its source file does it:
//
//     const ResourceType<Texture> textureType(".png");
template <class T>
struct ResourceType {
    explicit ResourceType(std::string_view extension) {
        Resources::Register(typeid(T), extension, [](const std::filesystem::path& file) {
            return std::static_pointer_cast<Resource>(T::FromFile(file));
        });
    }
};

}  // namespace engine
