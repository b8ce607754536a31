/*
 * Runs HTTP requests on one worker thread through a curl multi handle and brings the answers back
 * to the main thread. HttpClient::send stores the completion under a new id, queues the request
 * under a lock and wakes the worker. The worker turns the request into a Transfer, drives it and
 * posts the response to the main thread's queue, where the id leads back to the completion, which
 * is called if its owner still lives.
 */
#include "engine/services/Http.h"

#include "engine/services/Scheduler.h"

#include <curl/curl.h>

#include <condition_variable>
#include <map>
#include <thread>

namespace engine {

namespace {

constexpr long kTimeoutSeconds = 12;
constexpr long kMaxRedirects = 5;
constexpr std::size_t kMaxBodyBytes = 8 << 20;
constexpr int kPollMilliseconds = 60'000;

/// One request on its way. Lives on the worker thread.
class Transfer final {
public:
    Transfer(int id, HttpRequest request) : m_id(id), m_request(std::move(request))
    {
        for (const auto& header : m_request.headers)
            m_headers.reset(curl_slist_append(m_headers.release(), header.c_str()));
        set(CURLOPT_URL, m_request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_TIMEOUT, kTimeoutSeconds);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_HTTPHEADER, m_headers.get());
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, &m_body);
        // curl keeps this pointer without copying the bytes, so m_request must hold the body until
        // the transfer ends.
        if (m_request.body) {
            set(CURLOPT_POSTFIELDS, m_request.body->data());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(m_request.body->size()));
        }
    }

    int id() const { return m_id; }
    CURL* handle() const { return m_handle.get(); }

    // Moves the body out, so it can be called once. A 404 is still CURLE_OK and keeps its status
    // and body; a failed transfer leaves the status at 0.
    HttpResponse finish(CURLcode result)
    {
        if (result != CURLE_OK)
            return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(m_body)};
    }

private:
    template <class T>
    void set(CURLoption option, T value)
    {
        curl_easy_setopt(handle(), option, value);
    }

    // The third parameter is the byte count, as curl passes 1 for the second. Returning less than
    // it got makes curl abort, so an oversized body becomes an error, not a truncated answer. With
    // 8,388,000 bytes held, 608 more just fit the cap of 8,388,608, while 609 are refused.
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* target)
    {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + size > kMaxBodyBytes)
            return 0;
        body.append(data, size);
        return size;
    }

    int m_id;
    HttpRequest m_request;
    std::string m_body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), &curl_easy_cleanup};
};

} // namespace

class HttpClient::Worker final : public Owner {
public:
    // m_thread is declared last, so all that run uses exists before the thread starts.
    Worker() : m_thread([this](const std::stop_token& stop) { run(stop); }) {}

    // The stop is requested before the wake-up, so the woken loop sees it and need not sleep out
    // its poll of up to 60 seconds. Then m_thread is destroyed first and joins while the other
    // members still exist.
    ~Worker()
    {
        m_thread.request_stop();
        curl_multi_wakeup(m_multi.get());
    }

    // Belongs on the main thread: m_completions and m_lastId are used outside the lock.
    void send(const Owner& owner, HttpRequest request, Completion completion)
    {
        m_completions[++m_lastId] = {owner.watch(), std::move(completion)};
        const std::lock_guard lock(m_mutex);
        m_waiting.emplace_back(m_lastId, std::move(request));
        ++m_unfinished;
        // curl allows this call from another thread. If no poll is under way, the next one returns
        // at once, so a request queued just before the poll is not left waiting.
        curl_multi_wakeup(m_multi.get());
    }

    void waitUntilIdle()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_unfinished == 0; });
    }

private:
    void run(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            startWaiting();
            int running = 0;
            curl_multi_perform(m_multi.get(), &running);
            collectFinished();
            curl_multi_poll(m_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        // The easy handles must leave the multi handle before m_transfers frees them. Requests cut
        // off here never complete.
        for (const auto& [handle, transfer] : m_transfers)
            curl_multi_remove_handle(m_multi.get(), handle);
    }

    void startWaiting()
    {
        const std::lock_guard lock(m_mutex);
        for (auto& [id, request] : std::exchange(m_waiting, {})) {
            auto transfer = std::make_unique<Transfer>(id, std::move(request));
            curl_multi_add_handle(m_multi.get(), transfer->handle());
            m_transfers[transfer->handle()] = std::move(transfer);
        }
    }

    void collectFinished()
    {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &left)) {
            const auto transfer = std::move(m_transfers.extract(message->easy_handle).mapped());
            // finish must come before curl_multi_remove_handle, which invalidates message.
            m_queue->post(m_watch, [this, id = transfer->id(), response = transfer->finish(message->data.result)] {
                complete(id, response);
            });
            curl_multi_remove_handle(m_multi.get(), transfer->handle());

            const std::lock_guard lock(m_mutex);
            // Lowered only after the post, so that waitUntilIdle returns with the response already
            // in the queue.
            --m_unfinished;
            m_idle.notify_all();
        }
    }

    void complete(int id, const HttpResponse& response)
    {
        // The entry is taken out even when the owner has gone, so it does not linger in the map.
        const auto [owner, completion] = std::move(m_completions.extract(id).mapped());
        if (owner)
            completion(response);
    }

    // The main thread's. Completions stay here, because what they capture is not thread-safe.
    std::map<int, std::pair<Watch, Completion>> m_completions;
    int m_lastId = 0;

    // Shared
    const std::shared_ptr<MainThreadQueue> m_queue = mainThreadQueue();
    const Watch m_watch = watch();
    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::vector<std::pair<int, HttpRequest>> m_waiting;
    // Counts requests from send until their response is posted, whether waiting or under way;
    // guarded by m_mutex.
    int m_unfinished = 0;

    // The worker's
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), &curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> m_transfers;
    std::jthread m_thread;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(const Owner& owner, HttpRequest request, Completion completion)
{
    if (!m_worker) {
        // A static, so curl is set up once however many clients there are, and before the first
        // worker creates its multi handle.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_worker = std::make_unique<Worker>();
    }
    m_worker->send(owner, std::move(request), std::move(completion));
}

void HttpClient::waitUntilIdle()
{
    if (m_worker)
        m_worker->waitUntilIdle();
}

} // namespace engine
