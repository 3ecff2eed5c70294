#pragma once

#include "MemorySettings.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

// "练习设置": the daily paper's settings of the bank (desired retention, new
// questions a day, most reviews a day, an optional exam date). "确定" writes
// them (WriteMemorySettings) and closes the dialog; a refusal or a failed
// write is told and the dialog stays open.
class TFrmPracticeSettings final : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPracticeSettings(QWidget* parent = nullptr);

    // The settings as the fields show them.
    MemorySettings Values() const;
    void Show(const MemorySettings& settings);
    // "确定": true when the settings were written.
    bool Save();

    QDoubleSpinBox* Retention = nullptr; // 期望记忆率, in per cent
    QSpinBox* NewPerDay = nullptr;
    QSpinBox* ReviewsPerDay = nullptr;
    QCheckBox* HasExamDate = nullptr;
    QDateEdit* ExamDate = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void buildForm();
    MemorySettings read_; // as read, so that what the dialog does not show is kept
};

// Opens the dialog on the bank's settings; true when new ones were written.
// Raises DbError when they cannot be read.
bool EditPracticeSettings(QWidget* parent);
