#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// A hash map from text keys that is walked in the order its keys were added.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    // Adds the key at the end, or replaces its value where it stands. True when the key is new.
    bool Set(std::string key, Value value) {
        const auto [position, added] = positions.try_emplace(key, entries.size());
        if (added) {
            entries.emplace_back(std::move(key), std::move(value));
        } else {
            entries[position->second].second = std::move(value);
        }
        return added;
    }

    void Remove(std::string_view key) {
        const auto removed = positions.extract(std::string(key));
        if (!removed) return;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (auto& [other, position] : positions) {
            if (position > removed.mapped()) --position;
        }
    }

    const Value* Find(std::string_view key) const {
        const auto position = positions.find(std::string(key));
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Value& At(std::size_t position) const { return entries.at(position).second; }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> positions;
};

}  // namespace game
