#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace pomo {

/// Whether a name may be written into a statement: letters, digits and "_", not starting with a digit.
bool isPlainIdentifier(std::string_view name);

/// One SQLite connection and its current statement. Failures are logged with SQLite's own words.
class SqlManager final {
public:
    /// A file in the writable path.
    bool dbOpen(std::string_view name);
    /// A file of the package, for reading only.
    bool dbOpenPackaged(std::string_view path);
    void dbClose();
    bool dbAttach(std::string_view name, std::string_view schema);
    bool dbDettach(std::string_view schema);

    bool execute(const std::string& statement);
    bool beginTran() { return execute("BEGIN"); }
    bool endTran() { return execute("COMMIT"); }

    bool prepareQuery(std::string_view statement);
    /// Steps to the next row; false when there is none.
    bool getRowData();
    /// Steps, and gives SQLite's result code.
    int applyQuery();
    bool resetQuery();
    void endQuery() { m_statement.reset(); }

    // The current row. Columns count from 0; a NULL cell reads as 0 or empty.
    int getInt(int column) const;
    std::int64_t getInt64(int column) const;
    double getDouble(int column) const;
    float getFloat(int column) const { return static_cast<float>(getDouble(column)); }
    std::string getText(int column) const { return getBlob(column); }
    std::string getBlob(int column) const;
    int getTextLength(int column) const { return getBlobLength(column); }
    int getBlobLength(int column) const;
    int getColumnCount() const;
    int getColumnTYPE(int column) const;
    std::string getColumnName(int column) const;
    /// The number of values in the current row.
    int getRowCount() const;

    // Parameters count from 1.
    bool bindInt(int parameter, int value) { return bindInt64(parameter, value); }
    bool bindInt64(int parameter, std::int64_t value);
    bool bindDouble(int parameter, double value);
    bool bindText(int parameter, const std::string& value);
    bool bindBlob(int parameter, const std::string& bytes);
    bool bindNull(int parameter);
    bool bindZeroBlob(int parameter, int length);

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    bool open(const std::string& path, int flags);
    Statement prepare(std::string_view statement) const;
    bool succeeded(int result) const;

    std::unique_ptr<sqlite3, Release> m_connection;
    Statement m_statement;
};

} // namespace pomo
