#pragma once

#include <QString>
#include <memory>

class TDbConnection;

// A connection to the bank file `bank`: the program's own when it is the open
// bank (so that no second connection holds its locks), else one opened through
// the opening sequence for as long as this lives. Raises DbError.
class TBankConnection final {
public:
    explicit TBankConnection(const QString& bank);
    ~TBankConnection();
    TBankConnection(const TBankConnection&) = delete;
    TBankConnection& operator=(const TBankConnection&) = delete;

    TDbConnection& Connection() const { return *connection_; }
    bool IsOpenBank() const { return !own_; }

private:
    std::unique_ptr<TDbConnection> own_;
    TDbConnection* connection_ = nullptr;
};
