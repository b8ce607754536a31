/*
 * Reads a text table from the first argument's file and writes it as a single table in a new
 * SQLite database at the second argument's path. The table is parsed in full before the old
 * database is removed, so an exception while reading leaves the old file in place. Any exception
 * ends in one message on the error stream and exit code 1.
 */
#include "TextTable.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE TB_LocalizedStr (Idx INTEGER PRIMARY KEY, Text_KOR TEXT NOT NULL, Text_ENG TEXT NOT NULL)";
constexpr const char* kInsertRow = "INSERT INTO TB_LocalizedStr VALUES (?, ?, ?)";

void writeDatabase(const texts::TextTable& table, const std::filesystem::path& file)
{
    // Starting from nothing keeps SQLite's change counter, and so the bytes, the same in every build.
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);

    sqlite3* database = nullptr;
    // Captures the handle by reference, so it sees the value that sqlite3_open stores later.
    const auto check = [&](int result) {
        if (result != SQLITE_OK && result != SQLITE_DONE)
            throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(database));
    };
    const auto execute = [&](const char* sql) { check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr)); };

    const int opened = sqlite3_open(file.c_str(), &database);
    // sqlite3_open can hand back a handle even when it fails, so ownership comes before the check.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> closer(database, sqlite3_close);
    check(opened);
    execute("BEGIN");
    execute(kCreateTable);

    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(database, kInsertRow, -1, &insert, nullptr));
    // Declared after the closer and so destroyed before it: sqlite3_close refuses while a
    // statement is still open.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(insert, sqlite3_finalize);
    for (const auto& [number, wording] : table) {
        check(sqlite3_bind_int(insert, 1, number));
        // SQLITE_STATIC makes SQLite keep the pointer without copying; the strings belong to the
        // table, which outlives the step.
        check(sqlite3_bind_text(insert, 2, wording.korean.c_str(), -1, SQLITE_STATIC));
        check(sqlite3_bind_text(insert, 3, wording.english.c_str(), -1, SQLITE_STATIC));
        check(sqlite3_step(insert));
        // Binding the next row to a statement that has been stepped but not reset is an error.
        check(sqlite3_reset(insert));
    }
    execute("COMMIT");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " TEXTS.tsv DATABASE.sqlite\n";
        return 2;
    }
    try {
        std::ifstream source(argv[1]);
        if (!source)
            throw std::runtime_error("cannot be read");
        writeDatabase(texts::readTextTable(source), argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
