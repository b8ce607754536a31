#include "server/network/HttpDoor.h"

#include "server/network/ListenError.h"

#include <array>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fcntl.h>
#include <sys/resource.h>

namespace pomo::server {

using asio::ip::tcp;

namespace {

constexpr std::chrono::milliseconds kAcceptPause(100);
constexpr std::size_t kFewestInAll = 64;
constexpr int kFailed = 500;

std::size_t halfOfDescriptors()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kFewestInAll * 16;
    return std::max<std::size_t>(kFewestInAll, limit.rlim_cur / 2);
}

// A browser that the game starts must not inherit the sockets.
void keepFromChildren(int descriptor)
{
    fcntl(descriptor, F_SETFD, FD_CLOEXEC);
}

/// Lets other threads hand work to the door's thread for as long as the door is open.
struct Gate {
    void post(std::function<void()> work)
    {
        const std::lock_guard lock(mutex);
        if (io)
            asio::post(*io, std::move(work));
    }
    void close()
    {
        const std::lock_guard lock(mutex);
        io = nullptr;
    }

    std::mutex mutex;
    asio::io_context* io;
};

} // namespace

struct HttpDoor::Crowd {
    /// Oldest first.
    using Arrivals = std::list<std::shared_ptr<Connection>>;

    /// Whose requests are still arriving, in the order in which they give way.
    Arrivals reading;
    /// Whose requests have arrived, and are answered whatever comes.
    Arrivals answering;

    std::size_t size() const { return reading.size() + answering.size(); }
};

struct HttpDoor::Inside {
    Inside(const std::string& address, int port, const Limits& given);

    void accept();
    void admit(tcp::socket socket);
    /// Hands the request on now, or when an earlier one has been answered.
    void ready(const std::shared_ptr<Connection>& connection);
    void answered();
    void closeAll();

    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer pause{io};
    Limits limits;
    Handler handler;
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    Crowd all;
    std::unordered_map<std::string, Crowd> byAddress;
    std::deque<std::weak_ptr<Connection>> waiting;
    std::size_t beingAnswered = 0;
    std::thread thread;
};

class HttpDoor::Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(Inside& door, tcp::socket socket, std::string address)
        : m_door(door), m_socket(std::move(socket)), m_deadline(door.io), m_address(std::move(address))
    {
        asio::error_code ignored;
        m_socket.set_option(tcp::no_delay(true), ignored);
        keepFromChildren(m_socket.native_handle());
    }

    /// Joins the crowds, and waits for the request.
    void start(Crowd& own)
    {
        m_inAll = m_door.all.reading.insert(m_door.all.reading.end(), shared_from_this());
        m_inOwn = own.reading.insert(own.reading.end(), shared_from_this());
        giveUntil(m_door.limits.patience);
        read();
    }

    bool closed() const { return m_closed; }

    /// Hands the request on, which has waited within its patience until now.
    void dispatch()
    {
        m_deadline.expires_at(asio::steady_timer::time_point::max());
        ++m_door.beingAnswered;
        const Reply reply = [gate = m_door.gate, &door = m_door, self = weak_from_this()](HttpReply made) {
            gate->post([&door, self, made = std::move(made)] {
                door.answered();
                if (const auto connection = self.lock())
                    connection->answer(made);
            });
        };
        try {
            m_door.handler(m_reader.request(), reply);
        } catch (const std::exception&) {
            reply({.status = kFailed});
        }
    }

    /// Leaves the crowds at once; the operations under way end on their own.
    void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        // The crowds may hold the last references: one whose answer is still being made has no operation under way.
        const auto self = shared_from_this();
        asio::error_code ignored;
        m_socket.shutdown(tcp::socket::shutdown_both, ignored);
        m_socket.close(ignored);
        m_deadline.cancel();
        Crowd& own = m_door.byAddress[m_address];
        (m_reading ? m_door.all.reading : m_door.all.answering).erase(m_inAll);
        (m_reading ? own.reading : own.answering).erase(m_inOwn);
        if (own.size() == 0)
            m_door.byAddress.erase(m_address);
    }

private:
    void giveUntil(std::chrono::milliseconds patience)
    {
        m_deadline.expires_after(patience);
        m_deadline.async_wait([self = shared_from_this()](asio::error_code error) {
            // A wait that ended just before a new deadline was set still comes here.
            if (!error && self->m_deadline.expiry() <= std::chrono::steady_clock::now())
                self->close();
        });
    }

    void read()
    {
        m_socket.async_read_some(asio::buffer(m_chunk),
                                 [self = shared_from_this()](asio::error_code error, std::size_t size) {
                                     if (self->m_closed)
                                         return;
                                     if (error)
                                         return self->close();
                                     self->receive({self->m_chunk.data(), size});
                                 });
    }

    void receive(std::string_view bytes)
    {
        m_reader.append(bytes);
        if (const auto refusal = m_reader.refusal()) {
            finishReading();
            return send(formatReply({.status = *refusal}));
        }
        if (m_reader.complete()) {
            finishReading();
            return m_door.ready(shared_from_this());
        }
        // So short that the system takes it at once; written now, it never meets the answer on its way.
        if (m_reader.takeContinue()) {
            asio::error_code ignored;
            asio::write(m_socket, asio::buffer(kContinue), ignored);
        }
        read();
    }

    /// From a connection that may give way to a newcomer to one that has been served.
    void finishReading()
    {
        Crowd& own = m_door.byAddress[m_address];
        m_door.all.answering.splice(m_door.all.answering.end(), m_door.all.reading, m_inAll);
        own.answering.splice(own.answering.end(), own.reading, m_inOwn);
        m_reading = false;
    }

    void answer(const HttpReply& reply)
    {
        if (!m_closed)
            send(formatReply(reply, m_reader.request().method != "HEAD"));
    }

    void send(std::string bytes)
    {
        m_unsent = std::move(bytes);
        giveUntil(m_door.limits.patience);
        asio::async_write(m_socket, asio::buffer(m_unsent),
                          [self = shared_from_this()](asio::error_code, std::size_t) { self->close(); });
    }

    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

    Inside& m_door;
    tcp::socket m_socket;
    asio::steady_timer m_deadline;
    std::string m_address;
    Crowd::Arrivals::iterator m_inAll;
    Crowd::Arrivals::iterator m_inOwn;
    bool m_reading = true;
    bool m_closed = false;
    std::array<char, 4096> m_chunk{};
    RequestReader m_reader;
    std::string m_unsent;
};

HttpDoor::Inside::Inside(const std::string& address, int port, const Limits& given) : limits(given)
{
    if (limits.total == 0)
        limits.total = halfOfDescriptors();
    gate->io = &io;
    try {
        const tcp::endpoint endpoint(asio::ip::make_address_v4(address), static_cast<unsigned short>(port));
        acceptor.open(endpoint.protocol());
        keepFromChildren(acceptor.native_handle());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        // A burst of callers waits in the system's queue only as long as it takes to accept them.
        acceptor.listen(asio::socket_base::max_listen_connections);
    } catch (const std::system_error& error) {
        throw ListenError("cannot listen on " + address + " port " + std::to_string(port) +
                          " for HTTP: " + error.code().message());
    }
}

void HttpDoor::Inside::accept()
{
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
        if (!acceptor.is_open())
            return;
        if (error) {
            // Most likely out of descriptors, which trying again at once would not cure.
            pause.expires_after(kAcceptPause);
            return pause.async_wait([this](asio::error_code cancelled) {
                if (!cancelled)
                    accept();
            });
        }
        admit(std::move(socket));
        accept();
    });
}

void HttpDoor::Inside::admit(tcp::socket socket)
{
    asio::error_code error;
    const tcp::endpoint caller = socket.remote_endpoint(error);
    if (error)
        return;
    std::string address = caller.address().to_string();
    // The one that has waited longest has had the most time; a request that has arrived is answered, whatever comes.
    const auto makeRoom = [](Crowd& crowd, std::size_t most) {
        if (crowd.size() < most)
            return true;
        if (crowd.reading.empty())
            return false;
        const std::shared_ptr<Connection> oldest = crowd.reading.front();
        oldest->close();
        return true;
    };
    if (!makeRoom(byAddress[address], limits.perAddress) || !makeRoom(all, limits.total)) {
        if (const auto own = byAddress.find(address); own != byAddress.end() && own->second.size() == 0)
            byAddress.erase(own);
        return;
    }
    // Making room may have emptied and dropped the newcomer's own crowd.
    const auto connection = std::make_shared<Connection>(*this, std::move(socket), address);
    connection->start(byAddress[address]);
}

void HttpDoor::Inside::ready(const std::shared_ptr<Connection>& connection)
{
    if (beingAnswered < limits.answering)
        connection->dispatch();
    else
        waiting.push_back(connection);
}

void HttpDoor::Inside::answered()
{
    --beingAnswered;
    while (!waiting.empty() && beingAnswered < limits.answering) {
        const auto next = waiting.front().lock();
        waiting.pop_front();
        if (next && !next->closed())
            next->dispatch();
    }
}

void HttpDoor::Inside::closeAll()
{
    asio::error_code ignored;
    acceptor.close(ignored);
    pause.cancel();
    for (Crowd::Arrivals* crowd : {&all.reading, &all.answering}) {
        while (!crowd->empty())
            crowd->front()->close();
    }
    waiting.clear();
}

HttpDoor::HttpDoor(const std::string& address, int port, const Limits& limits)
    : m_inside(std::make_unique<Inside>(address, port, limits))
{
}

HttpDoor::~HttpDoor()
{
    Inside& inside = *m_inside;
    inside.gate->close();
    if (!inside.thread.joinable())
        return;
    // What is under way ends as cancelled, and the thread with it.
    asio::post(inside.io, [&inside] { inside.closeAll(); });
    inside.thread.join();
}

int HttpDoor::port() const
{
    return m_inside->acceptor.local_endpoint().port();
}

void HttpDoor::open(Handler handler)
{
    m_inside->handler = std::move(handler);
    m_inside->accept();
    m_inside->thread = std::thread([this] { m_inside->io.run(); });
}

} // namespace pomo::server
