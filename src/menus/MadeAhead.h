#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace fs::menus {

// Pictures made ahead on the thread pool during the start-up and handed once to whoever shows
// them (an image provider, on the GUI thread or Qt Quick's loader). Each is made for one ask (a
// size); asked for at another, it was made for a layout that did not last and is dropped. A
// picture not begun when it is asked for is made by the taker, and the worker then finds
// nothing left to do.
//   Waiting: held for a step before its making (a cache read);
//   Queued:  a worker may begin it;
//   Running: being made;
//   Done:    made, kept for its taker.
template <class Key, class Ask, class Made>
class MadeAhead
{
public:
    enum class State { Waiting, Queued, Running, Done };
    struct Entry
    {
        Ask ask;
        State state = State::Queued;
        bool dropped = false;  // asked for at another size meanwhile: no one will take it
        Made made;
    };

    std::mutex mutex;  // guards entries
    std::condition_variable changed;
    std::map<Key, Entry> entries;

    // A worker's part: makes the entry if it is still queued, with make(ask) outside the lock,
    // and keeps it for the taker. onMade(key, ask, made) runs under the lock first.
    template <class Make, class OnMade>
    void makeQueued(const Key& key, Make make, OnMade onMade)
    {
        Ask ask;
        {
            const std::lock_guard lock(mutex);
            const auto it = entries.find(key);
            if (it == entries.end() || it->second.state != State::Queued)
                return;
            it->second.state = State::Running;
            ask = it->second.ask;
        }
        Made made = make(ask);
        {
            const std::lock_guard lock(mutex);
            onMade(key, ask, made);
            const auto it = entries.find(key);
            if (it == entries.end())
                return;
            if (it->second.dropped) {
                entries.erase(it);
            } else {
                it->second.made = std::move(made);
                it->second.state = State::Done;
            }
        }
        changed.notify_all();
    }
    template <class Make>
    void makeQueued(const Key& key, Make make)
    {
        makeQueued(key, make, [](const Key&, const Ask&, const Made&) {});
    }

    // The taker's part, with `lock` held on `mutex`: the picture made for `ask`, waited for while
    // it waits or is being made; nothing when the taker must make it itself.
    std::optional<Made> take(std::unique_lock<std::mutex>& lock, const Key& key, const Ask& ask)
    {
        auto it = entries.find(key);
        if (it == entries.end() || it->second.dropped)
            return std::nullopt;
        if (!(it->second.ask == ask)) {
            if (it->second.state == State::Running || it->second.state == State::Waiting)
                it->second.dropped = true;
            else
                entries.erase(it);
            return std::nullopt;
        }
        changed.wait(lock, [this, &key] {
            const auto f = entries.find(key);
            return f == entries.end() || f->second.state == State::Done || f->second.state == State::Queued;
        });
        it = entries.find(key);
        if (it == entries.end())
            return std::nullopt;
        std::optional<Made> made;
        if (it->second.state == State::Done)
            made = std::move(it->second.made);
        entries.erase(it);  // taken, or not begun: made by the taker
        return made;
    }
};

}  // namespace fs::menus
