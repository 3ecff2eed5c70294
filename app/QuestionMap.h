#pragma once

#include <QAbstractListModel>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QListView;
class QToolButton;
class TBrowserHost;
class TShiTi;

// The cells of the question map: one per question of the shown paper, in page order.
class TQuestionMapModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Grade : signed char { None, Right, Wrong };
    enum Roles { AnsweredRole = Qt::UserRole + 1, FlaggedRole, GradeRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // A new paper: its position numbers and question numbers (小题号), in page order.
    void SetQuestions(std::vector<int> numbers, std::vector<int> questions);
    // One digit per question as the page reports it: 1 answered, 2 flagged.
    void SetStates(const QString& states);
    // Right and wrong after a grading, by question number; the others stay ungraded.
    void SetGrades(const std::vector<std::unique_ptr<TShiTi>>& key);
    void ClearGrades();

    bool Answered(int row) const;
    bool Flagged(int row) const;
    Grade GradeOf(int row) const;

private:
    std::vector<int> numbers_;
    std::vector<int> questions_;
    std::vector<unsigned char> states_;
    std::vector<Grade> grades_;
};

// The question map beside the paper: a narrow panel of numbered cells that
// shows which questions are answered, flagged and, after grading, right or
// wrong. A click scrolls the paper to the question; a right click flags it.
// It watches the shown page without holding the program up: the page reports
// its states when asked, and is asked only when it says something changed.
class TQuestionMap final : public QWidget {
    Q_OBJECT
public:
    TQuestionMap(TBrowserHost& browser, QWidget* parent);

    TQuestionMapModel& Model() { return model_; }
    QListView* Cells() const { return cells_; }

    // Collapsed to a thin strip with only the button to open it again.
    void SetCollapsed(bool collapsed);
    bool Collapsed() const { return collapsed_; }

    // Reads the page's questions and states again now (after a page function
    // changed answers without the page noticing, e.g. answerAgain()).
    void Refresh();
    // Shows right and wrong of the last grading (the current paper's ShiTiList).
    void ShowGrades();
    void ClearGrades();
    // Scrolls the paper to the question of cell `row`.
    void GoTo(int row);
    // Flags or unflags the question of cell `row`.
    void ToggleFlag(int row);

signals:
    void collapsedChanged(bool collapsed);

private:
    void pageLeaving();
    void pageLoaded();
    void poll();
    void applyLayout(const QVariant& value);
    void applyStates(const QVariant& value);

    TBrowserHost& browser_;
    TQuestionMapModel model_;
    QWidget* body_;
    QLabel* summary_;
    QListView* cells_;
    QToolButton* collapse_;
    QTimer poll_;
    bool collapsed_ = false;
    bool waiting_ = false;
    int generation_ = 0; // counts page loads: late answers about an older page are dropped
};
