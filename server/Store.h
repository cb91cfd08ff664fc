#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/Account.h"

namespace SQLite {
class Database;
}

namespace server {

// The server's SQLite database: a row for each account, and the server's own secrets. It takes no lock itself, and
// throws when the database fails.
class Store {
public:
    // Makes the folder and the database where they are missing, readable by their owner only.
    explicit Store(const std::string& dataDir);
    ~Store();

    // What the work wrote is on disk when this returns. If the work throws, nothing has changed.
    void Transact(const std::function<void()>& work);

    // 32 random bytes in Base64, drawn when the name is first asked for.
    std::string Secret(const std::string& name);

    std::optional<Account> Find(const std::string& id);
    std::optional<Account> FindByProvider(const std::string& provider);
    // Names that differ only in case count as the same.
    std::optional<Account> FindByName(const std::string& name);
    void Save(const Account& account);

    // Keeps nothing but the id, so that the account's other devices can be told.
    void Delete(const std::string& id);
    bool WasDeleted(const std::string& id);

private:
    std::optional<Account> FindBy(const std::string& column, const std::string& value);

    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace server
