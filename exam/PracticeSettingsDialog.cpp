/*
 * Builds and runs the practice settings dialog, which shows one MemorySettings value and writes
 * the edited one back. Show keeps the settings it is given in read_. Values starts from that copy,
 * so the settings the form does not show pass through unchanged. EditPracticeSettings reads the
 * bank's settings, shows them and runs the dialog modally. Save keeps the dialog open when the
 * write is refused or fails.
 */
#include "PracticeSettingsDialog.h"

#include "DataError.h"
#include "DataModule.h"
#include "DialogLook.h"
#include "MessageBox.h"
#include "ModalRunner.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

TFrmPracticeSettings::TFrmPracticeSettings(QWidget* parent)
    : QDialog(parent) {
    buildForm();
    // Default settings fill the fields at once; EditPracticeSettings then shows the bank's own
    // settings over them.
    Show(MemorySettings());
}

void TFrmPracticeSettings::buildForm() {
    setWindowTitle(QStringLiteral("练习设置"));
    setFont(DialogFont(font()));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);

    Retention = new QDoubleSpinBox(this);
    Retention->setObjectName(QStringLiteral("Retention"));
    // The bounds are fractions, so they are scaled to the per-cent values the box shows.
    Retention->setRange(MemorySettings::LowestRetention * 100,
                        MemorySettings::HighestRetention * 100);
    Retention->setDecimals(0);
    Retention->setSuffix(QStringLiteral(" %"));
    form->addRow(QStringLiteral("期望记忆率："), Retention);

    NewPerDay = new QSpinBox(this);
    NewPerDay->setObjectName(QStringLiteral("NewPerDay"));
    // Zero new questions a day is allowed, but the review limit starts at 1.
    NewPerDay->setRange(0, 10000);
    form->addRow(QStringLiteral("每日新题数："), NewPerDay);

    ReviewsPerDay = new QSpinBox(this);
    ReviewsPerDay->setObjectName(QStringLiteral("ReviewsPerDay"));
    ReviewsPerDay->setRange(1, 10000);
    form->addRow(QStringLiteral("每日复习上限："), ReviewsPerDay);

    HasExamDate = new QCheckBox(QStringLiteral("考试日期："), this);
    HasExamDate->setObjectName(QStringLiteral("HasExamDate"));
    ExamDate = new QDateEdit(this);
    ExamDate->setObjectName(QStringLiteral("ExamDate"));
    ExamDate->setCalendarPopup(true);
    ExamDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    form->addRow(HasExamDate, ExamDate);
    // The date is editable only while the box is ticked. Show also sets this directly, because
    // setChecked emits toggled only on a change.
    connect(HasExamDate, &QCheckBox::toggled, ExamDate, &QWidget::setEnabled);

    auto* note = new QLabel(QStringLiteral("期望记忆率越高，复习越频繁。有考试日期时，"
                                           "到期日在考试之后的复习都提前到考试当天。"),
                            this);
    note->setWordWrap(true);
    column->addWidget(note);

    auto* buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    column->addWidget(buttons);
    // accept() runs only after a successful write, so a refusal leaves the user's values in the
    // fields.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmPracticeSettings::Show(const MemorySettings& settings) {
    read_ = settings;
    // Rounding keeps 0.9 from landing just below 90 in the spin box; with no decimals, 0.905 shows
    // as 91.
    Retention->setValue(std::round(settings.desiredRetention * 100));
    NewPerDay->setValue(settings.newPerDay);
    ReviewsPerDay->setValue(settings.reviewsPerDay);
    HasExamDate->setChecked(settings.examDate.has_value());
    ExamDate->setEnabled(settings.examDate.has_value());
    // Without an exam date, the picker proposes a date 30 days ahead; Values ignores it while the
    // box is unticked.
    ExamDate->setDate(settings.examDate.value_or(QDate::currentDate().addDays(30)));
}

MemorySettings TFrmPracticeSettings::Values() const {
    MemorySettings settings = read_;
    // The box holds a double, so 90 becomes 0.9 with no integer division.
    settings.desiredRetention = Retention->value() / 100;
    settings.newPerDay = NewPerDay->value();
    settings.reviewsPerDay = ReviewsPerDay->value();
    settings.examDate = HasExamDate->isChecked() ? std::optional(ExamDate->date()) : std::nullopt;
    return settings;
}

bool TFrmPracticeSettings::Save() {
    try {
        // A MemorySettingsError is shown as a warning with its own text, and a DbError as an error
        // after a prefix; any other exception leaves Save.
        WriteMemorySettings(DataModule1->ADOConnection1, Values());
    } catch (const MemorySettingsError& refused) {
        ShowMessage(QString::fromStdString(refused.what()), QStringLiteral("练习设置"),
                    MsgIcon::Warning);
        return false;
    } catch (const DbError& failed) {
        ShowMessage(QStringLiteral("练习设置没有保存：") + failed.Message(),
                    QStringLiteral("练习设置"), MsgIcon::Error);
        return false;
    }
    return true;
}

bool EditPracticeSettings(QWidget* parent) {
    TFrmPracticeSettings dialog(parent);
    // A DbError from the read leaves before the dialog is shown.
    dialog.Show(ReadMemorySettings(DataModule1->ADOConnection1));
    return RunModal(dialog) == QDialog::Accepted;
}
