#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pomo::server {

/// What keeps a database from being used, in the terms that whoever keeps the file can act on.
enum class DataFault {
    /// Another program holds it for writing, for longer than a query waits.
    Held,
    /// Its pages are not those of a database, or not consistent.
    Damaged,
    DiskFull,
    /// The file or its folder cannot be written.
    ReadOnly,
    Other,
};

class DatabaseError final : public std::runtime_error {
public:
    DatabaseError(DataFault fault, const std::string& path, const std::string& what)
        : std::runtime_error(what), m_fault(fault), m_path(path)
    {
    }

    DataFault fault() const { return m_fault; }
    const std::string& path() const { return m_path; }

private:
    DataFault m_fault;
    std::string m_path;
};

/// An SQLite connection. Values reach a statement only as bound arguments. A failure throws `DatabaseError`.
class Database final {
public:
    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::vector<Value> columns;

        std::int64_t wide(std::size_t column) const { return std::get<std::int64_t>(columns[column]); }
        int number(std::size_t column) const { return static_cast<int>(wide(column)); }
        const std::string& text(std::size_t column) const { return std::get<std::string>(columns[column]); }
    };

    /// An empty path gives a database in memory. A file is checked for damage, as a damaged page would otherwise fail
    /// only the queries that reach it, long after. A file of no bytes is a new database.
    explicit Database(const std::string& path);

    void runScript(const char* sql);
    std::vector<Row> run(const char* sql, std::initializer_list<Value> arguments = {});
    /// The first column of the first row; 0 when there is none.
    std::int64_t scalar(const char* sql, std::initializer_list<Value> arguments = {});

    /// Undoes everything when `work` throws.
    void transaction(const std::function<void()>& work);

private:
    [[noreturn]] void fail() const;
    [[noreturn]] void fail(DataFault fault, const std::string& why) const;
    void checkPages();

    std::string m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    /// Each statement is prepared once. They go before the handle that they belong to.
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_statements;
};

} // namespace pomo::server
