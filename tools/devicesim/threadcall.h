#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include <QObject>

/// Runs f on the thread of context, behind the events already queued there, and waits for its
/// result. Unlike Qt's blocking queued call, which waits on a semaphore inside Qt and leaves its
/// argument array on the caller's stack for the other thread to read after the call, the work
/// and its result change threads under a mutex, which the thread sanitizer sees. context must
/// outlive the call and live on another thread whose event loop runs.
template<typename F>
auto callOnThreadOf(QObject *context, F f)
{
    using Result = std::invoke_result_t<F &>;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> result {};
    // Held while posting: the other thread starts only once this one waits, and then sees
    // everything this one did before.
    std::unique_lock lock(mutex);
    QMetaObject::invokeMethod(
            context,
            [&] {
                std::lock_guard held(mutex);
                if constexpr (std::is_void_v<Result>)
                    f();
                else
                    result.emplace(f());
                finished = true;
                done.notify_one();
            },
            Qt::QueuedConnection);
    done.wait(lock, [&] { return finished; });
    if constexpr (!std::is_void_v<Result>)
        return std::move(*result);
}
