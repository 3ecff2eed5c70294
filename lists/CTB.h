#pragma once

#include "AnswerHistory.h"
#include "PaperRequest.h"

#include <QDialog>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The wrong-answer book ("错题本"): every question ever answered wrong, how often,
// when last, and whether it is mastered. Mastered questions leave the list
// unless "显示已掌握的题目" is ticked; a chapter can be chosen. A paper is made of
// all listed questions, of a chosen number of them at random, or of the one
// double-clicked (Paper(), page mode 6 titled "错题本", with the last answers
// given beside the keys), and the dialog closes with QDialog::Accepted.
class TFrmCTB final : public QDialog {
    Q_OBJECT
public:
    // Reads the book (raises DbError).
    explicit TFrmCTB(QWidget* parent = nullptr);

    bool Empty() const { return book_.empty(); }
    // The questions listed now, in list order.
    const std::vector<TWrongQuestion>& Listed() const { return listed_; }
    // The paper made; empty until one is made.
    const TPaperRequest& Paper() const { return paper_; }

    // Picks `count` of `size` positions; tests replace the shuffle.
    using Picker = std::function<std::vector<size_t>(size_t size, size_t count)>;
    void SetPicker(Picker picker) { picker_ = std::move(picker); }

    void FillList();
    void MakeWholePaper();
    void MakeRandomPaper();

    QComboBox* ChapterBox = nullptr;
    QCheckBox* ShowMastered = nullptr;
    QTableWidget* Grid = nullptr;
    QPushButton* WholeButton = nullptr;
    QSpinBox* RandomCount = nullptr;
    QPushButton* RandomButton = nullptr;
    QPushButton* ExitButton = nullptr;

private:
    void buildForm();
    void fillChapters();
    void acceptPaper(const std::vector<int>& numbers);

    std::vector<TWrongQuestion> book_;
    std::vector<TWrongQuestion> listed_;
    Picker picker_;
    TPaperRequest paper_;
};
