#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pomo::server {

/// An SQLite connection. Values reach a statement only as bound arguments. A failure throws `std::runtime_error`.
class Database final {
public:
    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::vector<Value> columns;

        std::int64_t wide(std::size_t column) const { return std::get<std::int64_t>(columns[column]); }
        int number(std::size_t column) const { return static_cast<int>(wide(column)); }
        const std::string& text(std::size_t column) const { return std::get<std::string>(columns[column]); }
    };

    /// An empty path gives a database in memory.
    explicit Database(const std::string& path);

    void runScript(const char* sql);
    std::vector<Row> run(const char* sql, std::initializer_list<Value> arguments = {});
    /// The first column of the first row; 0 when there is none.
    std::int64_t scalar(const char* sql, std::initializer_list<Value> arguments = {});

    /// Undoes everything when `work` throws.
    void transaction(const std::function<void()>& work);

private:
    [[noreturn]] void fail() const;

    std::string m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    /// Each statement is prepared once. They go before the handle that they belong to.
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> m_statements;
};

} // namespace pomo::server
