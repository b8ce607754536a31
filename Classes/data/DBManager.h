#pragma once

#include "engine/core/Singleton.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace pomo {

/// The texts of one language by number, read whole from the string database.
class DBManager final {
public:
    static DBManager& Instance() { return engine::Singleton<DBManager>::get(); }
    static void releaseDBManager() { engine::Singleton<DBManager>::reset(); }

    /// Copies and reads the game's database, in the store's language.
    bool loadTexts();

    void InitStringDB(std::string_view fileName) { CopyStringDB(fileName); }
    void CopyStringDB(std::string_view fileName);
    /// True when there was at least one row.
    bool OpenStringDB(std::string_view fileName, std::string_view column = "Text");
    void AddStringDB(int number, std::string wording);
    /// Empty for an unknown number, and while nothing is loaded.
    const std::string& GetStringDB(int number) const;
    bool isLoaded() const { return !m_texts.empty(); }
    static bool IsFileExist(std::string_view fileName);

private:
    std::unordered_map<int, std::string> m_texts;
    bool m_copyFailed = false;
};

} // namespace pomo
