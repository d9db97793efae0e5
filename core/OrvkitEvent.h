#pragma once

#include <orvkit/core/OrvkitExport.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

ORVKIT_EXPORT_BEGIN
namespace orv {

template <typename Signature>
class TOrvEvent;

/// An event of a control: a handler set by the program, or none. It reads like a
/// std::function but is the size of a pointer until a handler is set, because a control has
/// dozens of events, nearly all of them unset, and forms have hundreds of controls.
template <typename R, typename... Args>
class TOrvEvent<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    TOrvEvent() noexcept = default;
    TOrvEvent(std::nullptr_t) noexcept {}
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TOrvEvent> && std::is_constructible_v<Function, F>)
    TOrvEvent(F&& handler)
    {
        Set(Function(std::forward<F>(handler)));
    }
    TOrvEvent(const TOrvEvent& other) { *this = other; }
    TOrvEvent(TOrvEvent&&) noexcept = default;
    ~TOrvEvent() = default;

    TOrvEvent& operator=(const TOrvEvent& other)
    {
        if (this != &other)
            fHandler = other.fHandler ? std::make_unique<Function>(*other.fHandler) : nullptr;
        return *this;
    }
    TOrvEvent& operator=(TOrvEvent&&) noexcept = default;
    TOrvEvent& operator=(std::nullptr_t) noexcept
    {
        fHandler.reset();
        return *this;
    }
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TOrvEvent> && std::is_constructible_v<Function, F>)
    TOrvEvent& operator=(F&& handler)
    {
        Set(Function(std::forward<F>(handler)));
        return *this;
    }

    explicit operator bool() const noexcept { return fHandler != nullptr; }
    friend bool operator==(const TOrvEvent& event, std::nullptr_t) noexcept { return !event; }

    /// Calls the handler; without one it throws std::bad_function_call, as a std::function does.
    R operator()(Args... args) const
    {
        if (!fHandler)
            throw std::bad_function_call();
        return (*fHandler)(std::forward<Args>(args)...);
    }

private:
    void Set(Function handler)
    {
        // An empty function sets no handler, so that testing the event stays true to it.
        fHandler = handler ? std::make_unique<Function>(std::move(handler)) : nullptr;
    }

    std::unique_ptr<Function> fHandler;
};

} // namespace orv
ORVKIT_EXPORT_END
