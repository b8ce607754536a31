#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, otherwise a GET.
    std::optional<std::string> body;
    /// Whole lines, such as "Content-Type: text/plain".
    std::vector<std::string> headers;
};

struct HttpResponse {
    /// 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// http and https only, with a time-out and a size cap.
class HttpClient final {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// Always completes, on the main thread, unless the owner has ended by then.
    void send(const Owner& owner, HttpRequest request, Completion completion);
    /// Blocks until every completion is waiting in the main thread's queue.
    void waitUntilIdle();

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

HttpClient& http();

} // namespace engine
