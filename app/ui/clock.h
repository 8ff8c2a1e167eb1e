#pragma once

#include <chrono>
#include <cstdint>

namespace vantori::ui {

// The wall clock, a seam so that time-dependent behaviour can be tested with a fixed time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
    // Seconds since the Unix epoch.
    std::int64_t epoch_seconds() const
    {
        return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
    }
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until moved (tests).
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::chrono::system_clock::time_point at) : m_at(at) {}
    std::chrono::system_clock::time_point now() const override { return m_at; }
    void advance(std::chrono::system_clock::duration by) { m_at += by; }

private:
    std::chrono::system_clock::time_point m_at;
};

} // namespace vantori::ui
