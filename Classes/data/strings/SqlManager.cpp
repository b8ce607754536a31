/*
 * Runs SQL over one SQLite connection and one prepared statement, each owned by a smart pointer. A
 * query goes through prepareQuery(), the bind calls, then getRowData() or applyQuery() for each
 * row, with the column getters reading the row just reached; resetQuery() readies it for another
 * run. The statement belongs to the connection, so opening and closing both end it first. Most
 * result codes pass through succeeded(), while those of applyQuery() go to the caller unlogged.
 */
#include "data/strings/SqlManager.h"

#include "data/WritablePath.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

namespace pomo {

bool isPlainIdentifier(std::string_view name)
{
    // "a_1" passes, while "1a", "a b" and the empty name fail. The backquote is not in the list,
    // so a name that passes cannot end the quotes that dbAttach() and dbDettach() put round it.
    constexpr char kAllowed[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    return !name.empty() && name.find_first_not_of(kAllowed) == name.npos && name.find_first_of("0123456789") != 0;
}

void SqlManager::Release::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has statements, so these have to be
    // finalized before this runs.
    sqlite3_close(connection);
}

void SqlManager::Release::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

bool SqlManager::succeeded(int result) const
{
    // Anything but SQLITE_OK counts as a failure, even SQLITE_ROW and SQLITE_DONE, so the result
    // of a step must not be passed in as it is.
    if (result != SQLITE_OK)
        engine::logWarning("SQLite: {}", m_connection ? sqlite3_errmsg(m_connection.get()) : "no open database");
    return result == SQLITE_OK;
}

bool SqlManager::open(const std::string& path, int flags)
{
    dbClose();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is taken over before the
    // check, so that its message can be logged and dbClose() can release it.
    m_connection.reset(connection);
    if (!succeeded(result))
        dbClose();
    return m_connection != nullptr;
}

bool SqlManager::dbOpen(std::string_view name)
{
    return open(writable(name), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

bool SqlManager::dbOpenPackaged(std::string_view path)
{
    return open(engine::files().fullPath(path), SQLITE_OPEN_READONLY);
}

void SqlManager::dbClose()
{
    endQuery();
    m_connection.reset();
}

bool SqlManager::dbAttach(std::string_view name, std::string_view schema)
{
    if (!isPlainIdentifier(schema))
        return false;
    const std::string path = writable(name);
    // A schema name is written into the text, which is why it has to be a plain identifier; the
    // path is bound as a value and may hold any characters.
    const Statement attach = prepare(fmt::format("ATTACH ? AS `{}`", schema));
    if (!attach || !succeeded(sqlite3_bind_text(attach.get(), 1, path.c_str(), -1, SQLITE_TRANSIENT)))
        return false;
    const int result = sqlite3_step(attach.get());
    // A step that succeeds ends in SQLITE_DONE, which succeeded() would report as a failure, hence
    // the translation.
    return succeeded(result == SQLITE_DONE ? SQLITE_OK : result);
}

bool SqlManager::dbDettach(std::string_view schema)
{
    return isPlainIdentifier(schema) && execute(fmt::format("DETACH `{}`", schema));
}

bool SqlManager::execute(const std::string& statement)
{
    // Runs every statement in the text and drops any rows. Without a connection, SQLITE_MISUSE
    // stands in as the result, so the call fails and is logged.
    return succeeded(m_connection ? sqlite3_exec(m_connection.get(), statement.c_str(), nullptr, nullptr, nullptr)
                                  : SQLITE_MISUSE);
}

SqlManager::Statement SqlManager::prepare(std::string_view statement) const
{
    sqlite3_stmt* prepared = nullptr;
    // The length is passed on because a string_view need not end in a zero.
    const int length = static_cast<int>(statement.size());
    succeeded(m_connection ? sqlite3_prepare_v2(m_connection.get(), statement.data(), length, &prepared, nullptr)
                           : SQLITE_MISUSE);
    // After a failure the pointer is still null, and callers tell by the empty Statement.
    return Statement(prepared);
}

bool SqlManager::prepareQuery(std::string_view statement)
{
    m_statement = prepare(statement);
    return m_statement != nullptr;
}

bool SqlManager::getRowData()
{
    // An error also gives false, just like the end of the rows; a caller that must tell them apart
    // uses applyQuery().
    return applyQuery() == SQLITE_ROW;
}

int SqlManager::applyQuery()
{
    return sqlite3_step(m_statement.get());
}

bool SqlManager::resetQuery()
{
    // SQLite repeats the error of the last step here, so false may mean that the run before
    // failed. Bound values survive a reset.
    return succeeded(sqlite3_reset(m_statement.get()));
}

std::string SqlManager::getBlob(int column) const
{
    // The pointer is fetched before the length because fetching may convert the cell: the integer
    // 42 becomes the text "42", with length 2. A NULL cell or an empty blob gives a null pointer.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
    return bytes ? std::string(bytes, getBlobLength(column)) : std::string();
}

std::string SqlManager::getColumnName(int column) const
{
    const char* name = sqlite3_column_name(m_statement.get(), column);
    return name ? name : "";
}

int SqlManager::getInt(int column) const
{
    // A value beyond 32 bits loses its upper bits here; getInt64() keeps them.
    return sqlite3_column_int(m_statement.get(), column);
}

std::int64_t SqlManager::getInt64(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

double SqlManager::getDouble(int column) const
{
    return sqlite3_column_double(m_statement.get(), column);
}

int SqlManager::getBlobLength(int column) const
{
    return sqlite3_column_bytes(m_statement.get(), column);
}

int SqlManager::getColumnTYPE(int column) const
{
    return sqlite3_column_type(m_statement.get(), column);
}

int SqlManager::getColumnCount() const
{
    return sqlite3_column_count(m_statement.get());
}

int SqlManager::getRowCount() const
{
    // This is 0 when no row is current, whereas getColumnCount() gives the width of the result
    // even before the first step.
    return sqlite3_data_count(m_statement.get());
}

bool SqlManager::bindInt64(int parameter, std::int64_t value)
{
    // A statement that has been stepped takes new values only after resetQuery().
    return succeeded(sqlite3_bind_int64(m_statement.get(), parameter, value));
}

bool SqlManager::bindDouble(int parameter, double value)
{
    return succeeded(sqlite3_bind_double(m_statement.get(), parameter, value));
}

bool SqlManager::bindText(int parameter, const std::string& value)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may go right after the call. The
    // explicit size keeps zeros inside the text.
    return succeeded(
        sqlite3_bind_text64(m_statement.get(), parameter, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SqlManager::bindBlob(int parameter, const std::string& bytes)
{
    return succeeded(sqlite3_bind_blob64(m_statement.get(), parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

bool SqlManager::bindNull(int parameter)
{
    return succeeded(sqlite3_bind_null(m_statement.get(), parameter));
}

bool SqlManager::bindZeroBlob(int parameter, int length)
{
    return succeeded(sqlite3_bind_zeroblob(m_statement.get(), parameter, length));
}

} // namespace pomo
