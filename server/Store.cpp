/*
 * Keeps the accounts, the ids of deleted accounts and the server's secrets in one SQLite file. An
 * account is stored whole as JSON, with its id, name and provider copied into columns that can be
 * searched and kept unique. Changes that belong together go inside one Transact. Nothing here
 * takes a mutex, so callers must keep threads apart, as Service does with its lock.
 */
#include "server/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

#include <filesystem>

#include "client/Scripts/Data/Model/Crypto.h"
#include "client/Scripts/Data/Model/Json.h"

namespace server {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyMilliseconds = 5000;
constexpr std::size_t kSecretBytes = 32;

// FULL syncs the log at each commit, so a committed purchase outlives a power cut, and
// secure_delete overwrites deleted data with zeros. NOCASE makes "Luma" and "luma" the same name,
// for ASCII letters only. These statements run at every start, but IF NOT EXISTS leaves an
// existing table as it is, so a new column here would not reach an old database.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    PRAGMA secure_delete = ON;
    CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS deleted_accounts (id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        provider TEXT UNIQUE,
        record TEXT NOT NULL);
)";

template <class... Values>
SQLite::Statement Prepare(SQLite::Database& database, const std::string& sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement;
}

}  // namespace

Store::Store(const std::string& dataDir) {
    namespace fs = std::filesystem;
    fs::create_directories(dataDir);
    const fs::path file = fs::path(dataDir) / "server.db";
    database_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   kBusyMilliseconds);
    // Before the first write, since the journal takes its permissions from this file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    database_->exec(kSchema);
}

Store::~Store() = default;

void Store::Transact(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, so work that reads first cannot be refused the
    // lock at its first write. If the work throws, the transaction is rolled back as it goes out
    // of scope.
    SQLite::Transaction transaction(*database_, SQLite::TransactionBehavior::IMMEDIATE);
    work();
    transaction.commit();
}

std::string Store::Secret(const std::string& name) {
    const std::string fresh = Crypto::ToBase64(Crypto::RandomBytes(kSecretBytes));
    // Only the first call for a name stores its value; later ones are ignored, and the query below
    // returns the stored one. The secret thus stays the same across restarts.
    Prepare(*database_, "INSERT OR IGNORE INTO secrets VALUES (?, ?)", name, fresh).exec();
    SQLite::Statement query = Prepare(*database_, "SELECT value FROM secrets WHERE name = ?", name);
    query.executeStep();
    return query.getColumn(0).getString();
}

std::optional<Account> Store::Find(const std::string& id) { return FindBy("id", id); }

std::optional<Account> Store::FindByProvider(const std::string& provider) { return FindBy("provider", provider); }

std::optional<Account> Store::FindByName(const std::string& name) { return FindBy("name", name); }

std::optional<Account> Store::FindBy(const std::string& column, const std::string& value) {
    // A column name cannot be bound, so it is joined into the SQL. Pass only fixed names, as the
    // three callers above do.
    SQLite::Statement query = Prepare(*database_, "SELECT record FROM accounts WHERE " + column + " = ?", value);
    if (!query.executeStep()) return std::nullopt;
    // A damaged record must not pass for a missing one, which would make the client forget its account.
    std::optional<Account> account = FromJson<Account>(query.getColumn(0).getString());
    if (!account) throw std::runtime_error("an account's record is damaged");
    return account;
}

// The last WHERE skips the write when the JSON is unchanged; name and provider are in the JSON
// too, so a change to either still counts. An empty provider becomes NULL, which UNIQUE allows
// many times over. A name or provider held by another account is not covered by the conflict on
// id, and throws.
void Store::Save(const Account& account) {
    Prepare(*database_,
            "INSERT INTO accounts VALUES (?1, ?2, NULLIF(?3, ''), ?4) ON CONFLICT (id) "
            "DO UPDATE SET name = ?2, provider = NULLIF(?3, ''), record = ?4 WHERE record <> ?4",
            account.id, account.name, account.provider, ToJson(account))
        .exec();
}

// Both statements belong in one Transact. An endpoint that deletes its call's account must also
// clear the id there, or Service::Run would insert the account again.
void Store::Delete(const std::string& id) {
    Prepare(*database_, "DELETE FROM accounts WHERE id = ?", id).exec();
    Prepare(*database_, "INSERT OR IGNORE INTO deleted_accounts VALUES (?)", id).exec();
}

bool Store::WasDeleted(const std::string& id) {
    return Prepare(*database_, "SELECT 1 FROM deleted_accounts WHERE id = ?", id).executeStep();
}

}  // namespace server
