/*
 * Copies the packaged string database to the writable path, then reads one language column into a
 * map from number to text. The copy has to come before the opening, because its result decides
 * which of the two files is opened. Lookups afterwards use only the map.
 */
#include "data/DBManager.h"

#include "data/CommData.h"
#include "data/WritablePath.h"
#include "data/strings/SqlManager.h"

namespace pomo {
namespace {

constexpr char kDatabase[] = "LocalizedString.sqlite";

std::string packaged(std::string_view fileName)
{
    return "Table/" + std::string(fileName);
}

} // namespace

bool DBManager::loadTexts()
{
    InitStringDB(kDatabase);
    return OpenStringDB(kDatabase, CommData::sharedObject().isKorean() ? "Text_KOR" : "Text_ENG");
}

void DBManager::CopyStringDB(std::string_view fileName)
{
    logDebug("From : {}", files().fullPath(packaged(fileName)));
    const auto bytes = files().read(packaged(fileName));
    if (!bytes) {
        logWarning("File Not Exist");
        reportMissing("string database", packaged(fileName));
        return;
    }
    logDebug("Target : {}", writable(fileName));
    // After a failed write, OpenStringDB reads the packaged file instead.
    m_copyFailed = !files().write(writable(fileName), *bytes);
}

bool DBManager::OpenStringDB(std::string_view fileName, std::string_view column)
{
    SqlManager database;
    if (!(m_copyFailed ? database.dbOpenPackaged(packaged(fileName)) : database.dbOpen(fileName))) {
        logWarning("dbOpen Error : {}", fileName);
        return false;
    }
    const std::string query = fmt::format("Select `Idx`, `{}` From TB_LocalizedStr", column);
    // A column name cannot be bound as a query parameter, so it is put into the text and must pass
    // as a plain identifier before the query is prepared.
    if (!isPlainIdentifier(column) || !database.prepareQuery(query)) {
        logWarning("Query Error : {}", query);
        return false;
    }

    bool anyRow = false;
    // Rows are merged into the map without clearing it; a number already present takes the new
    // wording.
    for (; database.getRowData(); anyRow = true) {
        logDebug("dbData : {} - {}", database.getInt(0), database.getText(1));
        AddStringDB(database.getInt(0), database.getText(1));
    }
    return anyRow;
}

void DBManager::AddStringDB(int number, std::string wording)
{
    m_texts[number] = std::move(wording);
}

const std::string& DBManager::GetStringDB(int number) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string kNoText;
    const auto found = m_texts.find(number);
    return found == m_texts.end() ? kNoText : found->second;
}

bool DBManager::IsFileExist(std::string_view fileName)
{
    // Looks only in the writable path, not among the packaged files.
    const bool exists = !fileName.empty() && files().exists(writable(fileName));
    logDebug("{} : {}", exists ? "Exist" : "Not Exist", writable(fileName));
    return exists;
}

} // namespace pomo
