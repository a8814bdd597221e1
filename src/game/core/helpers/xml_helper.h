#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "game/core/helpers/bytes.h"
#include "game/core/helpers/numbers.h"

namespace game {

// Turns objects into XML text and back, and keeps texts in files that may be enciphered with AES.
// Every failure is thrown. A type takes part by naming its element and listing its fields, which may be
// texts, numbers, booleans, other such types and vectors of these:
//
//     struct Pilot {
//         static constexpr auto xmlName = "Pilot";
//         std::string name;
//         void XmlFields(auto field) { field("Name", name); }
//     };
class XmlHelper {
public:
    // The AES key, 32 bytes. The game holds none: whoever enciphers sets it first.
    static inline std::string key;

    // The text begins with a byte-order mark.
    template <class T>
    static std::string SerializeObject(T pObject) {
        pugi::xml_document document;
        Write(document.append_child(T::xmlName), pObject);
        return Print(document);
    }

    template <class T>
    static T DeserializeObject(std::string_view pXmlizedString) {
        T object{};
        Read(Parse(pXmlizedString, T::xmlName).document_element(), object);
        return object;
    }

    static std::string UTF8ByteArrayToString(ByteView characters);
    static Bytes StringToUTF8ByteArray(std::string_view pXmlString);

    static void CreateTextFile(const std::string& fileName, std::string_view strFileData, bool isEncryption);
    static std::string LoadTextFile(const std::string& fileName, bool isEncryption);

    // AES-256 in ECB mode, as Base64 text.
    static std::string Encrypt(std::string_view toE);
    static std::string Decrypt(std::string_view toD);

private:
    static constexpr auto listEntry = "Item";

    template <class T>
    static void Write(pugi::xml_node element, T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            element.text().set(fmt::format("{}", value).c_str());
        } else if constexpr (requires { value.begin(); }) {
            for (typename T::value_type entry : value) Write(element.append_child(listEntry), entry);
        } else {
            value.XmlFields([&](const char* name, auto& field) { Write(element.append_child(name), field); });
        }
    }

    // A field without an element keeps its default.
    template <class T>
    static void Read(pugi::xml_node element, T& value) {
        if (!element) return;
        if constexpr (std::is_same_v<T, std::string>) {
            value = element.text().get();
        } else if constexpr (std::is_same_v<T, bool>) {
            value = ParseBool(element.text().get());
        } else if constexpr (std::is_same_v<T, int>) {
            value = ParseInt(element.text().get());
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(ParseNumber(element.text().get()));
        } else if constexpr (requires { value.begin(); }) {
            value.clear();
            for (const pugi::xml_node child : element.children(listEntry)) {
                typename T::value_type entry{};
                Read(child, entry);
                value.push_back(std::move(entry));
            }
        } else {
            value.XmlFields([&](const char* name, auto& field) { Read(element.child(name), field); });
        }
    }

    static std::string Print(pugi::xml_document& document);
    static pugi::xml_document Parse(std::string_view text, std::string_view rootName);
};

}  // namespace game
