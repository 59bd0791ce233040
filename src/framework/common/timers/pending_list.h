// The pending work of a timer host, which callbacks may add to and remove from while it is being walked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ranges>
#include <vector>

namespace Quendel {

template <class T>
class PendingList {
public:
    // One registration of an event. Registering the event again makes another.
    struct Entry {
        std::shared_ptr<T> event;
        // Time that passed while no frame ran, and is still to be counted.
        float missedSeconds = 0;
        bool pending = true;
    };

    bool IsEmpty() const { return _entries.empty(); }
    bool Contains(const std::shared_ptr<T>& event) const { return Find(event) != _entries.end(); }

    // Takes the place of the first event that `replaces` accepts, or else goes last.
    template <class Predicate>
    void Put(std::shared_ptr<T> event, Predicate replaces) {
        const auto place = std::ranges::find_if(_entries, [&](const auto& entry) { return replaces(*entry->event); });
        auto entry = std::make_shared<Entry>(std::move(event));
        if (place == _entries.end()) return _entries.push_back(std::move(entry));
        std::exchange(*place, std::move(entry))->pending = false;
    }
    // Replaces the event that has the same id, unless that is 0.
    void PutById(std::shared_ptr<T> event) {
        const int32_t id = event->id;
        Put(std::move(event), [id](const T& other) { return id != 0 && other.id == id; });
    }

    void RemoveById(int32_t id) {
        RemoveIf([id](const Entry& entry) { return entry.event->id == id; });
    }
    void RemoveFirst(const std::shared_ptr<T>& event) {
        if (const auto found = Find(event); found != _entries.end()) Remove(**found);
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    // Visits, from last to first, the entries that were there at the start and still are. An entry goes when `visit`
    // returns true; whatever was registered meanwhile stays, and waits for the next walk.
    template <class Visit>
    void Walk(Visit visit) {
        const auto snapshot = _entries;
        for (const auto& entry : snapshot | std::views::reverse) {
            if (entry->pending && visit(*entry)) Remove(*entry);
        }
    }

private:
    auto Find(const std::shared_ptr<T>& event) const { return std::ranges::find(_entries, event, &Entry::event); }

    void Remove(const Entry& target) {
        RemoveIf([address = &target](const Entry& entry) { return &entry == address; });
    }
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (const auto& entry : _entries) {
            entry->pending = !matches(*entry);
        }
        std::erase_if(_entries, [](const auto& entry) { return !entry->pending; });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace Quendel
