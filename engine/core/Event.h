#pragma once
// Multicast callbacks for wiring the scene together. Raised synchronously, in the order the
// handlers were added. A handler may add or remove handlers while the event is raised: new
// ones first hear the next raise, removed ones are skipped at once.
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void Remove(int id) {
        for (auto& h : handlers_)
            if (h.id == id) h.fn = nullptr;
        if (raising_ == 0) Compact();
    }
    void Clear() {
        for (auto& h : handlers_) h.fn = nullptr;
        if (raising_ == 0) handlers_.clear();
    }
    bool Empty() const {
        for (auto& h : handlers_)
            if (h.fn) return false;
        return true;
    }
    void Invoke(Args... args) {
        ++raising_;
        const size_t count = handlers_.size();  // handlers added while raising wait for the next raise
        for (size_t i = 0; i < count; ++i) {
            if (handlers_[i].fn) {
                Handler fn = handlers_[i].fn;  // the handler may remove itself
                fn(args...);
            }
        }
        if (--raising_ == 0) Compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        int id;
        Handler fn;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> handlers_;
    int nextId_ = 1;
    int raising_ = 0;
};

}  // namespace eng
