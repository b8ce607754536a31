#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pomo::server {

struct HttpRequest {
    std::string method;
    /// As sent: the path and the query.
    std::string target;
    /// Decoded, without the query.
    std::string path;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::pair<std::string, std::string>> parameters;

    /// The first of that name, in any case; empty when there is none.
    std::string header(std::string_view name) const;
    /// The first of that name, decoded; empty when there is none.
    std::string parameter(std::string_view name) const;
};

struct HttpReply {
    int status = 200;
    std::string body;
    /// None for an empty refusal.
    std::string contentType;
};

/// Reads one HTTP/1.x request as its bytes arrive, and refuses it as soon as it cannot be served.
class RequestReader final {
public:
    static constexpr std::size_t kLargestHead = 8192;
    static constexpr std::size_t kLargestBody = 4096;

    void append(std::string_view bytes);

    bool complete() const { return m_state == State::Complete; }
    /// The status to refuse the request with, once it is known to be bad.
    std::optional<int> refusal() const { return m_refusal; }
    /// True once, when the head asks to be told to go on before it sends its body.
    bool takeContinue();

    const HttpRequest& request() const { return m_request; }

private:
    enum class State { Head, Body, Complete, Refused };

    void readHead(std::string_view head);
    void refuse(int status);

    State m_state = State::Head;
    std::string m_pending;
    std::size_t m_scanned = 0;
    std::size_t m_bodySize = 0;
    bool m_continue = false;
    std::optional<int> m_refusal;
    HttpRequest m_request;
};

/// The whole answer, after which the connection closes. `withBody` is false for HEAD.
std::string formatReply(const HttpReply& reply, bool withBody = true);

/// "%41" and, with `plusIsSpace`, "+" decoded; a broken escape stays as it is.
std::string decodeUrl(std::string_view text, bool plusIsSpace);

} // namespace pomo::server
