#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A mistake in a content file. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One element of a content file with its attributes and child elements. Reading a malformed value throws a
// ContentError; an attribute that nobody reads is reported too, which catches misspellings.
//
//     number   12   -0.5   3*40+20   title          a bare word is looked up in the theme
//     vector   1,2,3   2                            one number stands for all; Vec3 "x,y" leaves z as it was
//     colour   #12b7f5   0,0,0,0.5   cyan   cyan 0.4    a number after a name or hex code is the alpha
//     flag     true   false
class Properties {
public:
    // The element's name, such as "Image".
    const std::string& Element() const { return element; }
    const std::vector<Properties>& Children() const { return children; }

    bool Has(std::string_view name) const;

    // Sets `field` when the attribute is present, and says whether it was.
    template <class T>
    bool Read(std::string_view name, T& field) const {
        const Attribute* attribute = Take(name);
        if (attribute) Parse(*attribute, field);
        return attribute != nullptr;
    }

    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        Read(name, fallback);
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const {
        T value{};
        if (!Read(name, value)) Fail("the attribute \"" + std::string(name) + "\" is missing");
        return value;
    }

    // Reads one of several words: ReadChoice("align", align, {{"left", Align::Left}, ...}).
    template <class T>
    bool ReadChoice(std::string_view name, T& field,
                    std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string word;
        if (!Read(name, word)) return false;
        for (const auto& [choiceWord, choice] : choices) {
            if (choiceWord != word) continue;
            field = choice;
            return true;
        }
        Fail("\"" + word + "\" is no choice for \"" + std::string(name) + "\"");
    }

    // Throws a ContentError that points at this element.
    [[noreturn]] void Fail(std::string_view message) const;

    // Fails at the first attribute, here or below, that was never read.
    void ExpectAllRead() const;

private:
    friend class Markup;

    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;

        [[noreturn]] void Fail(std::string_view message) const;
    };

    struct Attribute {
        std::string name;
        std::string value;
        Place place;
        mutable bool wasRead = false;
    };

    const Attribute* Take(std::string_view name) const;

    static void Parse(const Attribute& attribute, std::string& value);
    static void Parse(const Attribute& attribute, bool& value);
    static void Parse(const Attribute& attribute, int& value);
    static void Parse(const Attribute& attribute, float& value);
    static void Parse(const Attribute& attribute, Vec2& value);
    static void Parse(const Attribute& attribute, Vec3& value);
    static void Parse(const Attribute& attribute, Vec4& value);
    static void Parse(const Attribute& attribute, Color& value);
    static void Parse(const Attribute& attribute, std::vector<float>& values);  // "1,2,3"
    static void Parse(const Attribute& attribute, std::vector<Vec2>& points);   // "1,2; 3,4"
    static void Parse(const Attribute& attribute, std::vector<Vec3>& points);
    static void Parse(const Attribute& attribute, std::vector<Color>& colors);  // "red; cyan 0.5"

    template <class Vector>
    static void ParseVector(const Attribute& attribute, Vector& value);
    template <class T>
    static void ParseList(const Attribute& attribute, char separator, std::vector<T>& values);

    std::string element;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Properties> children;
};

}  // namespace engine
