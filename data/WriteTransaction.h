#pragma once

class TDbConnection;

// Several statements that change the data as one: either all of them stay or,
// when the transaction goes without Commit (an error was raised), none.
class TWriteTransaction final {
public:
    // Raises DbError when the transaction cannot begin.
    explicit TWriteTransaction(TDbConnection& connection);
    ~TWriteTransaction();
    TWriteTransaction(const TWriteTransaction&) = delete;
    TWriteTransaction& operator=(const TWriteTransaction&) = delete;

    // Raises DbError; the changes are then undone.
    void Commit();

private:
    TDbConnection& connection_;
    bool open_ = true;
};
