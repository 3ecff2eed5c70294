#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TDbConnection;
class TDbRows;
class TStatementHandle;

// A reusable query object: its statement text is a list of lines that the
// engine receives joined by line breaks. Opening a query runs it and keeps all
// of its rows (a static cursor, TDbRows), so the caller may walk them while the
// engine runs other statements. Values from the user or from page script are bound
// to the statement's "?" or ":name" parameters, never spliced into the text.
class TDbQuery final {
public:
    explicit TDbQuery(TDbConnection& connection);
    TDbConnection& Connection() const { return connection_; }

    void Close();
    void ClearSql();
    void AddLine(const QString& line);
    // Closes the query and replaces its text with these lines.
    void SetLines(const QStringList& lines);
    // SetLines, then Open.
    void OpenLines(const QStringList& lines);
    // Opens `sql` and returns the first column of every row as text.
    QStringList OpenColumn(const QString& sql);
    QString Text() const { return lines_.join(QLatin1Char('\n')); }

    // Binds a value to a parameter: index from 1, or a name such as ":key".
    // The text must hold one statement; a second one raises DbError.
    void Bind(int index, const QVariant& value);
    void Bind(const QString& name, const QVariant& value);

    // Runs a statement that returns rows and positions on the first one.
    void Open();
    // Runs a statement that returns no rows.
    void ExecSQL();

    bool Active() const { return active_; }
    bool Eof() const;
    void Next();
    void First();
    int RecordCount() const;
    qint64 LastInsertId() const { return lastInsertId_; }

    // Reads a column of the current row by name; NULL reads as "", 0 or 0.0.
    QString FieldAsString(const QString& name) const;
    int FieldAsInteger(const QString& name) const;
    double FieldAsFloat(const QString& name) const;
    QStringList FieldNames() const;

    // The rows of the open result set and the current one's position (from 0),
    // for a reader that keeps them after the query moves on. Empty when the
    // query is closed.
    std::shared_ptr<const TDbRows> Rows() const { return rows_; }
    size_t Position() const { return row_; }

private:
    // The current row's cell of a column: DbError when there is none.
    int column(const QString& name) const;
    TStatementHandle prepareOne(const QByteArray& sql) const;
    void run(bool wantRows);

    // A value for a parameter position (from 1) or, when name is set, a ":name".
    struct Binding {
        int index = 0;
        QString name;
        QVariant value;
    };

    TDbConnection& connection_;
    QStringList lines_;
    std::vector<Binding> bindings_;
    std::shared_ptr<const TDbRows> rows_;
    size_t row_ = 0;
    bool active_ = false;
    qint64 lastInsertId_ = 0;
};
