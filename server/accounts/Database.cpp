#include "server/accounts/Database.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <sqlite3.h>

namespace pomo::server {
namespace {

constexpr int kBusyMilliseconds = 2000;

DataFault faultOf(sqlite3* handle)
{
    switch (sqlite3_errcode(handle)) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DataFault::Held;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return DataFault::Damaged;
    case SQLITE_FULL: return DataFault::DiskFull;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM: break;
    default: return DataFault::Other;
    }
    // The system's own word tells a full disk, which SQLite reports as a failed write when it finds it in the shared
    // memory or the journal, from a folder that cannot be written.
    switch (sqlite3_system_errno(handle)) {
    case ENOSPC:
    case EDQUOT: return DataFault::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return DataFault::ReadOnly;
    default: return sqlite3_errcode(handle) == SQLITE_IOERR ? DataFault::Other : DataFault::ReadOnly;
    }
}

void bind(sqlite3_stmt* statement, int place, const Database::Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(statement, place, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_int64(statement, place, std::get<std::int64_t>(value));
}

Database::Row currentRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
        } else {
            row.columns.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
        }
    }
    return row;
}

} // namespace

Database::Database(const std::string& path) : m_path(path.empty() ? ":memory:" : path), m_handle(nullptr, sqlite3_close)
{
    std::error_code reportedByOpen;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedByOpen);

    sqlite3* handle = nullptr;
    const int result = sqlite3_open(m_path.c_str(), &handle);
    m_handle.reset(handle);
    if (result != SQLITE_OK)
        fail();
    // SQLite would carry on for reading, and every sign-in would fail with no word of why.
    if (sqlite3_db_readonly(handle, "main") == 1)
        fail(DataFault::ReadOnly, "cannot write to the database " + m_path);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    if (!path.empty())
        checkPages();
}

// The quick check reads every page and every record but leaves the indexes unmatched against their tables, which would
// take several times as long on a large file; what it misses, queries still find, and report as damage.
void Database::checkPages()
{
    const auto rows = run("PRAGMA quick_check(3)");
    if (rows.size() == 1 && rows.front().text(0) == "ok")
        return;
    // One line of the log: the answer names the database on a line of its own before the faults.
    std::string faults;
    for (const Row& row : rows)
        faults += (faults.empty() ? "" : "\n") + row.text(0);
    std::ranges::replace(faults, '\n', ' ');
    fail(DataFault::Damaged, "the database " + m_path + " is damaged: " + (faults.empty() ? "no answer" : faults));
}

void Database::runScript(const char* sql)
{
    if (sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail();
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Value> arguments)
{
    auto cached = m_statements.find(sql);
    if (cached == m_statements.end()) {
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v2(m_handle.get(), sql, -1, &made, nullptr) != SQLITE_OK)
            fail();
        cached = m_statements.try_emplace(sql, made, sqlite3_finalize).first;
    }
    sqlite3_stmt* prepared = cached->second.get();
    // Ready for the next use however this one ends; the bound texts are gone by then.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> rewind(prepared, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });

    int place = 0;
    for (const Value& argument : arguments)
        bind(prepared, ++place, argument);

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(currentRow(prepared));
    if (result != SQLITE_DONE)
        fail();
    return rows;
}

std::int64_t Database::scalar(const char* sql, std::initializer_list<Value> arguments)
{
    const auto rows = run(sql, arguments);
    return rows.empty() ? 0 : rows.front().wide(0);
}

void Database::transaction(const std::function<void()>& work)
{
    runScript("BEGIN IMMEDIATE");
    try {
        work();
        runScript("COMMIT");
    } catch (...) {
        sqlite3_exec(m_handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::fail() const
{
    fail(faultOf(m_handle.get()), "cannot use the database " + m_path + ": " + sqlite3_errmsg(m_handle.get()));
}

void Database::fail(DataFault fault, const std::string& why) const
{
    throw DatabaseError(fault, m_path, why);
}

} // namespace pomo::server
