/*
 * Turns the bytes of one connection into a request, and a reply back into bytes. RequestReader
 * gathers the head in m_pending until its empty line arrives, parses it in one go, then counts off
 * the body that Content-Length announced. Its state moves from Head to Body, Complete or Refused
 * and never goes back. Once it is Complete or Refused, further bytes are ignored, so a caller
 * feeds append and looks at complete and refusal after each piece.
 */
#include "server/network/HttpExchange.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace pomo::server {
namespace {

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kUriTooLong = 414;
constexpr int kNotImplemented = 501;

// Compared exactly, so "get" is refused with 400, like a method that is not listed.
constexpr std::array kMethods{"GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH"};

bool sameLetters(std::string_view left, std::string_view right)
{
    // The lengths must agree too, so a mere prefix does not match. The casts matter: tolower is
    // undefined for the negative values that a plain char may hold.
    return std::ranges::equal(left, right, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The next line of `text`, without its line end, which is taken off `text`.
std::string_view takeLine(std::string_view& text)
{
    // With no newline left, the whole text is the line and nothing remains; both min calls keep
    // npos and the step past the end within the size. "a\r\nb" gives "a" and leaves "b".
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

/// Where the empty line that ends the head ends, if it has arrived. `scanned` is where the first line not yet looked
/// at begins, so that a head that comes a byte at a time is read once.
std::optional<std::size_t> headEnd(std::string_view bytes, std::size_t& scanned)
{
    for (std::size_t end; (end = bytes.find('\n', scanned)) != std::string_view::npos;) {
        const std::string_view line = bytes.substr(scanned, end - scanned);
        // An empty first line does not end the head, since scanned is still 0 there; readHead
        // later refuses it as a request line without spaces. The position returned is one past the
        // newline, where the body begins.
        const bool ends = scanned > 0 && (line.empty() || line == "\r");
        scanned = end + 1;
        if (ends)
            return scanned;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> parseQuery(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> parameters;
    while (!query.empty()) {
        // Pairs are split before they are decoded, so an escaped & or = stays inside its name or
        // value. "a=1&&b" gives a with "1" and b with an empty value; the empty piece between is
        // skipped.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty())
            continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        parameters.emplace_back(decodeUrl(pair.substr(0, equals), true),
                                decodeUrl(pair.substr(std::min(equals + 1, pair.size())), true));
    }
    return parameters;
}

const char* reasonOf(int status)
{
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    // The game's own refusals, such as 901, have always gone out with this phrase.
    default: return "Internal Server Error";
    }
}

} // namespace

std::string HttpRequest::header(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(headers, [name](const auto& header) { return sameLetters(header.first, name); });
    return found == headers.end() ? std::string() : found->second;
}

std::string HttpRequest::parameter(std::string_view name) const
{
    // Unlike header names, these must match in case, and they are compared in their decoded form.
    const auto found = std::ranges::find(parameters, name, &std::pair<std::string, std::string>::first);
    return found == parameters.end() ? std::string() : found->second;
}

void RequestReader::append(std::string_view bytes)
{
    // Declared outside the block because bytes is made to view it, and the body step below still
    // reads through that view.
    std::string rest;
    if (m_state == State::Head) {
        m_pending += bytes;
        const auto end = headEnd(m_pending, m_scanned);
        // Catches a head that is unfinished and one that ended beyond the limit. While an
        // unfinished head is within 8192 bytes, the state stays Head and the next call goes on
        // from m_scanned.
        if (!end || *end > kLargestHead) {
            if (m_pending.size() > kLargestHead) {
                // If the first line alone exceeds the limit, the answer is 414; if the lines after
                // it made the head too long, it is 400.
                refuse(std::min(m_pending.find('\n'), m_pending.size()) > kLargestHead ? kUriTooLong : kBadRequest);
                m_pending.clear();
            }
            return;
        }
        // Bytes after the head may be the start of the body, so they are copied before m_pending
        // is cut.
        rest = m_pending.substr(*end);
        m_pending.resize(*end);
        readHead(m_pending);
        m_pending.clear();
        bytes = rest;
    }
    if (m_state == State::Body) {
        // Takes no more than is still owed: with a size of 10 and 7 bytes held, a piece of 5 gives
        // 3 and the other 2 are dropped.
        m_request.body.append(bytes.substr(0, m_bodySize - m_request.body.size()));
        if (m_request.body.size() == m_bodySize)
            m_state = State::Complete;
    }
}

bool RequestReader::takeContinue()
{
    // The flag is cleared whatever the result. If the body came along with the head, the state is
    // already Complete and nobody needs to be told to go on.
    return std::exchange(m_continue, false) && m_state == State::Body;
}

void RequestReader::readHead(std::string_view head)
{
    const std::string_view requestLine = takeLine(head);
    // The target is everything between the first and the last space, so it may hold spaces itself.
    // A line with a single space has no version and is refused.
    const std::size_t firstSpace = requestLine.find(' ');
    const std::size_t lastSpace = requestLine.rfind(' ');
    if (firstSpace == std::string_view::npos || lastSpace == firstSpace)
        return refuse(kBadRequest);
    m_request.method = requestLine.substr(0, firstSpace);
    m_request.target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = requestLine.substr(lastSpace + 1);
    if (std::ranges::find(kMethods, m_request.method) == kMethods.end() || m_request.target.empty() ||
        (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return refuse(kBadRequest);

    for (std::string_view line; !(line = takeLine(head)).empty();) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            return refuse(kBadRequest);
        m_request.headers.emplace_back(line.substr(0, colon), trimmed(line.substr(colon + 1)));
    }

    const std::string_view target = m_request.target;
    // The target is cut at the first '?' before decoding, so "/a%3Fb?x=1" has the path "/a?b" and
    // one parameter. Without a '?' the query is empty.
    const std::size_t query = std::min(target.find('?'), target.size());
    m_request.path = decodeUrl(target.substr(0, query), false);
    m_request.parameters = parseQuery(target.substr(std::min(query + 1, target.size())));

    // The body is measured by Content-Length alone, so a request with any transfer coding cannot
    // be read.
    if (const std::string coding = m_request.header("Transfer-Encoding"); !coding.empty())
        return refuse(kNotImplemented);
    if (const std::string length = m_request.header("Content-Length"); !length.empty()) {
        // The whole value must be digits: "12x" and "-1" give 400, while a number too large for
        // size_t gives 413. Without the header m_bodySize stays 0, and the request is complete
        // with its head.
        const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), m_bodySize);
        if (error != std::errc() || end != length.data() + length.size())
            return refuse(error == std::errc::result_out_of_range ? kTooLarge : kBadRequest);
        if (m_bodySize > kLargestBody)
            return refuse(kTooLarge);
    }
    m_continue = m_bodySize > 0 && sameLetters(m_request.header("Expect"), "100-continue");
    m_state = m_bodySize == 0 ? State::Complete : State::Body;
}

void RequestReader::refuse(int status)
{
    m_state = State::Refused;
    m_refusal = status;
}

std::string formatReply(const HttpReply& reply, bool withBody)
{
    // Content-Length states the full body size even when the body is left out, as HEAD expects.
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + ' ' + reasonOf(reply.status) +
                       "\r\nConnection: close\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.contentType.empty())
        text += "Content-Type: " + reply.contentType + "\r\n";
    text += "\r\n";
    if (withBody)
        text += reply.body;
    return text;
}

std::string decodeUrl(std::string_view text, bool plusIsSpace)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    };
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Both digits must lie inside the text, so a trailing "%4" is copied as it stands. "%41"
        // becomes 4 * 16 + 1 = 65, 'A'. The result is not decoded again: "%2541" ends as "%41".
        if (c == '%' && at + 2 < text.size() && digit(text[at + 1]) >= 0 && digit(text[at + 2]) >= 0) {
            decoded += static_cast<char>(digit(text[at + 1]) * 16 + digit(text[at + 2]));
            at += 2;
        } else {
            decoded += plusIsSpace && c == '+' ? ' ' : c;
        }
    }
    return decoded;
}

} // namespace pomo::server
